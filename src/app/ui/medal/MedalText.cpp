/*
 * Turns medal records and config rows into the plain values that the medal screens draw or send.
 * The usual path is from a medal id to its type through typeOf, from the type to its config row
 * through row, and from there to quality, kind and titles. Fields that are missing mostly end in a
 * default, so the callers can draw without checking first. The functions keep no state, and
 * confirm and openStore only build and show a dialog.
 */
#include "app/ui/medal/MedalText.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/medalCfg.h"
#include "app/config/gameConfig/medalShopCfg.h"
#include "app/models/Medal.h"
#include "app/models/OtherFormation.h"
#include "app/models/OtherMedal.h"
#include "app/models/Player.h"
#include "app/ui/camp/CampPartText.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/shop/ShopNewUiDialog.h"
#include "engine/core/JsonRead.h"

namespace MedalText {

namespace {

constexpr double kExpMedalType = 100;
// The remould attribute of a medal that has no remould bonus (the experience medals).
constexpr double kNoRemould = 0;
constexpr int kConfirmMode = 10;

// Zero and negative numbers count as missing here: with a fallback of 200, a table value of 0 or
// -5 gives 200, while 350 stays 350.
long long positiveOr(const nlohmann::json& value, long long fallback, const char* name) {
    const long long number = engine::wholeOr(value, fallback, name);
    return number > 0 ? number : fallback;
}

}  // namespace

const MedalRecord& medals(bool isOther) {
    if (isOther) return OtherMedal::instance();
    return Medal::instance();
}

std::string typeOf(const MedalRecord& medals, const std::string& medalId) {
    return idText(engine::member(medals.getMedalByMedalId(medalId), "t")).value_or("");
}

const nlohmann::json& row(const std::string& type) {
    // The function returns a reference, so the null row has to be static to outlive the call. A
    // medal that the model does not hold has the type "" and ends here without a table lookup.
    static const nlohmann::json none;
    if (type.empty()) return none;
    return medalCfg::get(type);
}

long long quality(const std::string& type) {
    return engine::wholeOr(engine::member(row(type), "quality"), 1, "quality");
}

std::string kind(const std::string& type) {
    return engine::valueText(engine::member(row(type), "type"));
}

bool isExpMedal(const std::string& type) {
    return engine::numberOf(engine::member(row(type), "upgradeType")) == kExpMedalType;
}

std::string levelTitle(const std::string& type) {
    if (isExpMedal(type)) return "";
    return getlocal("tank_add_type_" + engine::valueText(engine::member(row(type), "upgradeType")));
}

std::string remouldTitle(const std::string& type) {
    const nlohmann::json& attribute = engine::member(row(type), "remouldType");
    if (engine::numberOf(attribute) == kNoRemould) return "";
    return getlocal("tank_add_type_" + engine::valueText(attribute));
}

long long level(const nlohmann::json& medal) {
    return engine::wholeOr(engine::member(medal, "lv"), 1, "lv");
}

long long remould(const nlohmann::json& medal) {
    return engine::wholeOr(engine::member(medal, "clv"), 0, "clv");
}

void colourByQuality(engine::Label* label, long long quality) {
    CampPartText::setColour(label, CampPartText::qualityColour(quality));
}

std::optional<long long> slotOpenLevel(int slot) {
    const nlohmann::json& level = listAt(medalShopCfg::get("posUnlockNeedLv"), slot);
    // An entry that is no number gives none and not level 0, because a slot that opens at 0 would
    // count as open for every player.
    if (slot < 1 || slot > kSlots || !engine::numberOf(level)) return std::nullopt;
    return engine::wholeOr(level, 0, "posUnlockNeedLv");
}

long long playerLevel(bool isOther) {
    if (isOther) return OtherFormation::instance().getViewedLevel();
    return Player::instance().level();
}

long long restorePrice() {
    return positiveOr(medalShopCfg::get("restoreNeedGem"), kDefaultRestorePrice, "restoreNeedGem");
}

long long maxRemould() {
    return positiveOr(medalShopCfg::get("maxMedalChangeLevelFor"), kDefaultMaxRemould,
                      "maxMedalChangeLevelFor");
}

std::string remouldItem() {
    const auto item = idText(medalShopCfg::get("useHonorItemId"));
    // The default stands in both for a missing id and for one that isPlainId rejects, so the
    // result can be used to build text keys such as "item_1241".
    return item && isPlainId(*item) ? *item : kDefaultRemouldItem;
}

long long gems() {
    return Player::instance().gem();
}

bool validSlot(long long slot) {
    return slot >= 1 && slot <= kSlots;
}

bool validPosition(long long position) {
    return position >= 1 && position <= kPositions;
}

std::string medalIdAt(const nlohmann::json& entry, int slot) {
    const std::string id = idText(listAt(engine::member(entry, "medal"), slot)).value_or("");
    // An empty slot can be stored as "0" or have no entry at all. Both come back as "", so callers
    // need only one test for an empty slot.
    return id == "0" ? std::string() : id;
}

void confirm(const std::string& titleKey, const std::string& rewards, const std::string& confirmKey,
             std::function<void()> confirmed) {
    // The dialog hands itself to its callback, which `confirmed` has no use for, so this wrapper
    // drops the argument. It owns the moved function, since the tap comes after this call has
    // returned, and it accepts an empty one.
    CommonGetRewardDialog::Callback callback = [confirmed = std::move(confirmed)](CommonGetRewardDialog&) {
        if (confirmed) confirmed();
    };
    BaseUi::make<CommonGetRewardDialog>(getlocal(titleKey), rewards, kConfirmMode, callback,
                                        nlohmann::json{{"rightButtonTitle", getlocal(confirmKey)}})
        ->show();
}

void openStore() {
    BaseUi::make<ShopNewUiDialog>(std::string(kStoreMedalTab))->show();
}

}  // namespace MedalText
