#pragma once
// What the medal screens read of a medal alike: its type row, quality, kind, the titles of its two
// bonuses, the shop table's slot levels, remould item and prices, the level of the player whose medals
// they are, and the shared steps (the break-up and restore confirmation, the store's medal tab).

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

class MedalRecord;
namespace engine {
class Label;
}

namespace MedalText {

constexpr int kSlots = 6;
constexpr int kPositions = 8;
constexpr long long kDefaultRestorePrice = 200;
constexpr long long kDefaultMaxRemould = 10;
constexpr const char* kDefaultRemouldItem = "1241";
constexpr const char* kStoreMedalTab = "medalButton";

// The medals of the own player or, with `isOther`, of the viewed one.
const MedalRecord& medals(bool isOther);
// The medal's type id; "" for a medal the model does not hold.
std::string typeOf(const MedalRecord& medals, const std::string& medalId);
// The `medalCfg` row of a type; null for an unknown one.
const nlohmann::json& row(const std::string& type);
long long quality(const std::string& type);
// The row's `type`: the kind, shown as the text "medal_type_" + kind.
std::string kind(const std::string& type);
// An experience medal is upgrade material only (`upgradeType` 100).
bool isExpMedal(const std::string& type);
// The attribute names of the level bonus and the remould bonus; none for a medal without that bonus (an
// experience medal has neither).
std::string levelTitle(const std::string& type);
std::string remouldTitle(const std::string& type);
// The medal's level and remould level; 1 and 0 when the record lacks them.
long long level(const nlohmann::json& medal);
long long remould(const nlohmann::json& medal);
// Draws the label in the colour of the quality.
void colourByQuality(engine::Label* label, long long quality);

// The player level that opens slot 1 to 6 (`posUnlockNeedLv`); none for another slot or a missing entry.
std::optional<long long> slotOpenLevel(int slot);
// The level of the own player, or of the viewed one.
long long playerLevel(bool isOther);
// `restoreNeedGem`, `maxMedalChangeLevelFor`, `useHonorItemId`, each with its usual value when the table
// lacks a usable one.
long long restorePrice();
long long maxRemould();
std::string remouldItem();
long long gems();

// Whether the slot and the position can go into a request.
bool validSlot(long long slot);
bool validPosition(long long position);

// The ids of a position's `medal` list: the id at slot 1 to 6, "" where the slot is empty.
std::string medalIdAt(const nlohmann::json& entry, int slot);

// Asks with the reward preview first (the shared reward dialog's mode 10: cancel, and a confirm button of
// `confirmKey`'s text that runs `confirmed`).
void confirm(const std::string& titleKey, const std::string& rewards, const std::string& confirmKey,
             std::function<void()> confirmed);
// The store on its medal tab.
void openStore();

}  // namespace MedalText
