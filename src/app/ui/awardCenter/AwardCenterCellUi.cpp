/*
 * Builds one row from a positional record, an array counted from 1: the stamp, the type, the
 * rewards, the type's value, then the record's own title and description. bindUiNode makes the
 * icon strip, takes a copy of the record and fills texts and icons from it. titleOf and
 * descriptionOf are static and depend only on the record they are given. The button sends nothing
 * itself but runs the constructor's callback.
 */
#include "app/ui/awardCenter/AwardCenterCellUi.h"

#include <cmath>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/activeWarpointCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/SystemReward.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/storage/StorageBoxTenContentUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

namespace {

// Made by name with its position in the list; its button then does nothing.
const engine::ClassRegistrar<BaseUi, AwardCenterCellUi> registrar{
    "AwardCenterCellUi", [](const nlohmann::json& args) {
        // With no arguments the key is 1, the first record of the list.
        const long long key = args.is_array() && !args.empty() ? engine::wholeOr(args[0], 1, "keyId") : 1;
        return BaseUi::make<AwardCenterCellUi>(key, AwardCenterCellUi::Callback{});
    }};
const DevOpener devOpener{"AwardCenterCellUi", {.arguments = {{"keyId", DevOpener::Kind::Number, true}}}};

// The value at a record's position (from 1); null past its end.
const nlohmann::json& at(const nlohmann::json& record, std::size_t position) {
    // A static null lets the function return a reference even where the record has no such
    // position. Callers pass 1 or more, because position - 1 is unsigned and would wrap at 0.
    static const nlohmann::json kNothing;
    return record.is_array() && position <= record.size() ? record[position - 1] : kNothing;
}

// The two parts of a value "a_b"; a missing part is empty.
std::vector<LocalValue> twoParts(const std::string& value) {
    // The result has two entries whatever the input, so callers may read parts[1] unchecked:
    // "7_12" gives "7" and "12", and "7" gives "7" and an empty text.
    const std::vector<std::string> parts = Split(value, "_");
    return {parts.empty() ? std::string() : parts[0], parts.size() > 1 ? parts[1] : std::string()};
}

// Values 1 and 2 have texts of their own, and those above 2 up to 64 are put into the third text.
// Everything else, 0 included, goes into the fourth.
std::string seriesOf38(double v) {
    if (v == 1) return getlocal("systemRewardDesc38_1");
    if (v == 2) return getlocal("systemRewardDesc38_2");
    if (v > 2 && v <= 64) return getlocal("systemRewardDesc38_3", {v});
    return getlocal("systemRewardDesc38_4", {v});
}

}  // namespace

AwardCenterCellUi::AwardCenterCellUi(long long keyId, Callback callback)
    : BaseListViewCellUi(uiPath("awardCenter", "AwardCenterCellUi")),
      keyId_(keyId),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(AwardCenterCellUi, seeRewardButtonClick);
}

std::string AwardCenterCellUi::titleOf(const nlohmann::json& record) {
    const std::string own = engine::valueText(at(record, 5));
    if (!own.empty()) return own;
    return getlocal("systemRewardTitle" + engine::valueText(at(record, 2)));
}

std::string AwardCenterCellUi::descriptionOf(const nlohmann::json& record) {
    const std::string own = engine::valueText(at(record, 6));
    if (!own.empty()) return own;
    // A type that is no whole number becomes 0 and takes the default branch, while the text key is
    // still built from its raw value.
    const auto type = engine::wholeOf(at(record, 2), "type");
    const std::string key = "systemRewardDesc" + engine::valueText(at(record, 2));
    const nlohmann::json& value = at(record, 4);
    const std::string v = engine::valueText(value);
    const double number = engine::numberOrTextOf(value).value_or(0);
    switch (type.value_or(0)) {
        // The number first becomes a text of its own, which is then put into the type's
        // description. For type 39 and value 16, systemRewardDesc38_3 is filled with 16 and the
        // result goes into systemRewardDesc39.
        case 38:
        case 39:
            return getlocal(key, {seriesOf38(number)});
        case 37:
        case 20:
        case 35:
            return getlocal(key, twoParts(v));
        // Type 33 shares the value texts of type 32: its value 2 looks up systemRewardDesc32_2 and
        // puts that into systemRewardDesc33.
        case 32:
        case 33:
            return getlocal(key, {getlocal("systemRewardDesc32_" + engine::numberText(number))});
        case 28:
            return getlocal("systemRewardDesc28_" + v);
        // A value "3_5" looks up alliance_BossName3 and appends "LV5" to it.
        case 9: {
            const std::vector<LocalValue> parts = twoParts(v);
            return getlocal(key, {getlocal("alliance_BossName" + parts[0].text()) + "LV" + parts[1].text()});
        }
        case 12:
            // The figure comes from the configuration, not from the record's value.
            return getlocal(key, {engine::member(activeWarpointCfg::get("1"), "warPointRequire")});
        case 14:
            // Zero and negative values are shown without their sign and followed by a second text:
            // -5 puts 5 into systemRewardDesc14 and appends systemRewardDesc14_1.
            if (number <= 0) return getlocal(key, {std::fabs(number)}) + getlocal(key + "_1");
            return getlocal(key, {number});
        default:
            return v.empty() ? getlocal(key) : getlocal(key, {v});
    }
}

void AwardCenterCellUi::bindLocalString() {
    setLocalStringForButton("seeRewardButton", "awardCenter_SeeRward");
}

void AwardCenterCellUi::bindUiNode() {
    auto* panel = field("rewardPanel");
    if (panel) {
        const engine::Size icon =
            BaseUi::getStaticSize("CommonItemCellIconUi", uiPath("commonDialog", "CommonItemCellIconUi"));
        // The cell is one gap wider than the icon, which spaces the strip. Without a panel
        // listView_ stays null, and the row still gets its texts.
        listView_ = ListView::create(*panel, icon.width + kIconGap, icon.height, 2);
    }
    awardData_ = SystemReward::instance().getRewardData(keyId_);
    if (!awardData_.is_array()) return;
    initInfo();
    loadListView();
}

void AwardCenterCellUi::initInfo() {
    setStringForLabel("rewardTitleLabel", titleOf(awardData_));
    setStringForLabel("rewardInfoTitleLabel", descriptionOf(awardData_));
    setStringForLabel("rewardTimeLabel", awardAge::ageText(at(awardData_, 1)));
}

void AwardCenterCellUi::loadListView() {
    if (!listView_) return;
    const RewardList records = parseReward(engine::valueText(at(awardData_, 3)));
    for (const RewardRecord& record : records) {
        auto slot = std::make_shared<engine::Node>();
        slot->setContentSize({listView_->cellWidth(), listView_->cellHeight()});
        auto icon = BaseUi::make<CommonItemCellIconUi>();
        icon->setFromRewardData(record);
        // Gold and gems too show their count here.
        icon->setCount(record.count);
        // The record is captured by value, because the parsed list is local to this method and
        // gone by the time of a tap.
        icon->setItemClick(guarded([this, record] { onItemClick(record); }));
        slot->addChild(icon);
        listView_->addCell(slot);
    }
    if (records.size() <= kFixedIcons) listView_->setTouchEnabled(false);
}

void AwardCenterCellUi::seeRewardButtonClick() {
    if (callback_) callback_();
}

void AwardCenterCellUi::onItemClick(const RewardRecord& record) {
    StorageBoxTenContentUi::showDetail(record);
}
