#pragma once
// The crew rules that the crew screens share: who counts as the major member, a member's attribute value
// by quality, level and rank, its specialties in unlock order, the pieces held towards its next step, where
// it sits on the line-up, the head picture a crew id may name, and the unlock level of a crew slot.
//
// Every table read goes by index and reads a missing entry as 0, so a short or damaged row never stops a
// screen.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

class CrewRules {
  public:
    static constexpr const char* kEmptyHead = "ccs/UiImages/crew/MemberShadow.png";
    static constexpr int kSlots = 4;

    // The member that bears the player's nickname: an id number from 1 to 99 ("c100" is none).
    static bool isMajor(const std::string& id);
    // "ccs/UiImages/crewHeadIcon/crewHead_<id>.png" for an id that is "c" and digits and a `crewCfg` key;
    // the empty-slot picture for anything else.
    static std::string headPicture(const std::string& id);

    // Attribute type k (1 or 2) of the member; 0 where `addType` has no entry.
    static long long attributeType(const std::string& id, int k);
    // The flat bonus of rank `rank` for an attribute type (1 dm1, 3 dm2, 5 df1, 7 df2, 9 hp); 0 for any
    // other type or a rank without a row.
    static double rankBonus(long long type, long long rank);
    // Element k of row `quality` of `baseValue`, plus (level - 1) times that of `addValue`, plus the rank
    // bonus of attribute k.
    static double attributeValue(const std::string& id, int k, long long quality, long long level,
                                 long long rank);
    // A value as the panels show it: unrounded, up to 14 significant digits, no trailing zeros.
    static std::string valueText(double value);

    // The member's specialties (key, unlock quality), lowest unlock quality first, ties by key number.
    static std::vector<std::pair<std::string, long long>> specialties(const std::string& id);

    // The owned member's record in `Crew`, or null.
    static const nlohmann::json& owned(const std::string& id);
    // The major member's promotion items, else the member's pieces (0 when none).
    static long long piecesHeld(const std::string& id);
    // Entry `index` (from 1) of the member's `upNeed`, when it exists.
    static std::optional<long long> upNeed(const std::string& id, long long index);

    // The crew list of line-up position `position` (from 1): four entries; four empty slots (false) when the
    // position has none.
    static nlohmann::json crewListOf(int position);
    // The crew id in a slot entry; empty for an empty slot (false, "" or anything not a text).
    static std::string slotId(const nlohmann::json& entry);
    // (position, slot) of the member on the line-up, the last match counting; none when it is not placed.
    static std::optional<std::pair<int, int>> seatOf(const std::string& id);
    // The player level at which crew slot `slot` (1 to 4) opens; 0 when the table has no entry.
    static long long slotUnlockLevel(int slot);

    // getlocal(key) followed by the edition's colon ("symbol_Colon").
    static std::string caption(const std::string& key);
    // Puts `value` right after the end of `title` on its line (value anchored at its left).
    static void placeAfter(engine::Node* value, const engine::Node* title);
    // A named colour of `commonCfg`; the fallback when the table lacks it.
    static engine::Color3B colour(const std::string& name, engine::Color3B fallback);
    static engine::Color3B green();
    static engine::Color3B red();
};
