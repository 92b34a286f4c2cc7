#pragma once
// The reward string, the one text form of every reward, price, give-back and gift of the game: items
// joined by "|", each the reward type, the count and, for the kinds that need one, the reward id, joined
// by "_" ("1_5_1014|3_15000"). `parseReward` turns it into the records that reward cells, dialogs and
// texts show; each kind fills the presentation of its records through `RewardKinds`. All of it is
// stateless for its callers and reads only the game data tables and the language texts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

// One reward item as the screens show it.
struct RewardRecord {
    int rewardType = 0;
    // The third field as written; absent for items of two fields and for an empty third field.
    std::optional<std::string> rewardId;
    // Absent when the count field is not a whole number (the cost templates write "3_needGold_1").
    std::optional<long long> count;
    int quality = 1;
    // A sheet frame or picture path, for `loadTextureForSprite`; empty for no picture.
    std::string icon;
    std::string title;
    // The short name of a currency, which ranking lines write.
    std::string shortTitle;
    std::string desc;

    bool operator==(const RewardRecord&) const = default;
};

using RewardList = std::vector<RewardRecord>;

// One record per item of `text`, in item order; an empty text, and empty items, give none. Repeated texts
// come from a bounded cache that is dropped whenever the tables, the language texts or the kinds change,
// so the per-frame parses of cells and the parses of sort comparators cost a lookup.
RewardList parseReward(std::string_view text);

// True when one item can be shown as a reward: a type of a known kind other than the no-drop marker -1,
// a whole-number count, and an id for the kinds that need one.
bool is_valid_reward(std::string_view item);

// `text` with the items of equal type and id (type alone for kinds without an id) combined into one, at
// the place of the first, whose count is the sum of theirs. Items whose count is not a number stay as they
// are; empty items go.
std::string merge_rewards(std::string_view text);

// The reward types that cells and dialogs show in their own ways.
namespace RewardType {
inline constexpr int Part = 2;
inline constexpr int Gold = 3;
inline constexpr int Gems = 4;
inline constexpr int Blueprint = 6;
inline constexpr int BlueprintPiece = 7;
inline constexpr int PartPiece = 10;
inline constexpr int OfficerPiece = 23;
inline constexpr int Ship = 26;
inline constexpr int Painting = 28;
}  // namespace RewardType

// Ship qualities as `tankCfg` writes them, for sorting ships into colour groups.
inline constexpr int G_TANK_CLASS_WHITE = 1;
inline constexpr int G_TANK_CLASS_GREEN = 2;
inline constexpr int G_TANK_CLASS_BLUE = 3;
inline constexpr int G_TANK_CLASS_PURPLE = 4;
inline constexpr int G_TANK_CLASS_ORANGE = 5;

// The text colour of quality 1 (white) to 6 (red), `colorQuality<q>` of `commonCfg`; white for any other
// quality, so that quality 0 (no colour) leaves a name as it is.
engine::Color3B getQualityColor(int quality);
// The same colour as six hexadecimal digits ("8F54FE"), for the rich-text tag "[color=%s]".
std::string getQualityColor0x(int quality);
// The frame colour of the quality, `colorQualityBg<q>`; white for a quality outside 1 to 6.
engine::Color3B getQualityBgColor(int quality);

// The picture of the quality's frame in a frame style: "ccs/UiImages/qualityBg/qualityBg", the style, "_",
// the quality and ".png". Styles in use: 1 reward and item frames, 4 larger item frames, 11 the fleet
// screen's ship stand, 13 the ship detail background. A quality outside 1 to 6 takes the frame of 1. The
// flag that callers pass (always true) selects nothing.
std::string getQualityBg(int style, int quality, bool flag = true);
