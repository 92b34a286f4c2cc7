/*
 * Shows the pieces of one of two item sets and lists the exchanges they pay for. firstSet decides
 * from the activity state which set runs, and itemSet and backdrop both go through it, so they
 * follow one rule. Binding loads the pictures and creates the list; buildList is tried there and
 * again on each frame until the configuration has arrived. After that the page itself refreshes
 * only the counts and the countdown, while the rows look up their own data.
 */
#include "app/ui/active/exchanges/TreasureUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Storage.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/exchanges/TreasureCellUi.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, TreasureUi);

namespace {

// A `code` of 1 or "1" picks the first set. An absent or unreadable code gives an empty optional,
// which does not equal 1.0, so it falls to the second set without a separate check.
bool firstSet() {
    return engine::numberOrTextOf(
               engine::member(Activity::instance().getActivityDataByKey(TreasureUi::kKey), "code")) == 1.0;
}

}  // namespace

std::array<std::string, TreasureUi::kSetSize> TreasureUi::itemSet() {
    if (firstSet()) return {"1401", "1402", "1403", "1404", "1405"};
    return {"1406", "1407", "1408", "1409", "1410"};
}

std::string TreasureUi::backdrop() {
    return firstSet() ? "ccs/BigImages/background/treasure1.jpg" : "ccs/BigImages/background/treasure.jpg";
}

TreasureUi::TreasureUi() : BaseUi(uiPath("active", "TreasureUi")) {
    FLEET_HANDLERS(TreasureUi, chargeButtonClick, infoButtonClick);
}

void TreasureUi::bindLocalString() {
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("activityDescLabel", "treasure_desc");
    setLocalStringForButton("chargeButton", "challengenpcButton");
    setLocalStringForButton("infoButton", "countryBattleTopUi_btn5");
}

void TreasureUi::bindUiNode() {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(kKey);
    if (state.is_object()) setStringForLabel("active_time", activityPage::windowText(state));
    const auto items = itemSet();
    // Array places start at 0 and field names at 1: in the first set place 0 is item 1401 and goes
    // to spriteicon1, place 4 is 1405 and goes to spriteicon5.
    for (std::size_t i = 0; i < kSetSize; ++i) {
        const std::string place = std::to_string(i + 1);
        loadTextureForSprite(field<engine::Sprite>("spriteicon" + place), Storage::getItemIcon(items[i]));
        loadTextureForSprite(field<engine::Sprite>("spritequality" + place),
                             getQualityBg(kFrameStyle, kFrameQuality));
    }
    loadTextureForSprite(field<engine::Sprite>("treasure"), backdrop());
    if (auto* panel = field("Listview")) {
        const engine::Size row = BaseUi::getStaticSize("TreasureCellUi", TreasureCellUi::filePath());
        list_ = ListView::create(*panel, row.width, row.height, 1);
    }
    // The title takes the plate's position, which is relative to the plate's parent, so it has to
    // be added to that parent.
    if (auto* plate = field("titleSprite"); plate && plate->parent())
        activityPage::addTitle(*plate->parent(), plate->position(), "limActivity_treasure");
    buildList();
}

void TreasureUi::buildList() {
    const nlohmann::json& rewards = engine::member(ActivityCfg::instance().getCfgByKey(kKey), "rewards");
    // A call that comes too early returns without setting built_, which leaves the work to a later
    // frame. After the first success this line stops the per-frame calls, which would otherwise
    // append the same rows again.
    if (built_ || !list_ || !rewards.is_object()) return;
    built_ = true;
    rowKeys_ = activityPage::sortedMarks(rewards);
    // The maker holds only its own copy of the key, so it depends neither on the loop variable nor
    // on the page.
    for (const std::string& key : rowKeys_)
        list_->addCell(
            [key]() -> std::shared_ptr<engine::Node> { return BaseUi::make<TreasureCellUi>(key); });
}

void TreasureUi::fastTick(double) {
    // A configuration that comes after the page makes the rows on its first frame.
    buildList();
    // The counts are read from Storage on each frame, so a finished exchange shows here without
    // the row having to notify the page.
    const auto items = itemSet();
    for (std::size_t i = 0; i < kSetSize; ++i)
        setStringForLabel("itemnum" + std::to_string(i + 1),
                          std::to_string(Storage::instance().getItemNumById(items[i])));
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(kKey);
    if (state.is_object()) setStringForLabel("alltimeLable", activityTime(activityPage::secondsLeft(state)));
}

void TreasureUi::chargeButtonClick() {
    BaseDialog::openDialogUi("ChallengeDialog");
}

void TreasureUi::infoButtonClick() {
    CommonDescDialog(getlocal("explainTitle_Treatrue"), getlocal("explainDesc_Treatrue"));
}
