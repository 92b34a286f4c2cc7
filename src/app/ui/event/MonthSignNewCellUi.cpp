/*
 * Shows one day in the sign-in grid and claims it through a confirmation box. `bindUiNode` draws
 * the reward, badge, tick and frame once from the record. `refresh` keeps only the count and the
 * status text current, on each `fastTick` and again at a tap. `monthButtonClick` turns the rules'
 * offer into the box's button, and a successful claim ends in `markClaimed`.
 */
#include "app/ui/event/MonthSignNewCellUi.h"

#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/event/MonthSignRules.h"
#include "app/ui/event/MothSignMsgBoxContentUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {
// The cell's stacking from the bottom: background, reward, corner badge, VIP label, tick.
enum Layer { kBackground = 1, kReward, kBadge, kVipText, kTick };
}  // namespace

MonthSignNewCellUi::MonthSignNewCellUi(long long index, nlohmann::json dayRow, Callback callBack)
    : BaseListViewCellUi(uiPath("event", "MonthSignNewCellUi")),
      index_(index),
      data_(std::move(dayRow)),
      callBack_(std::move(callBack)) {
    FLEET_HANDLERS(MonthSignNewCellUi, monthButtonClick);
}

void MonthSignNewCellUi::bindUiNode() {
    refresh();
    const auto record = monthSign::record();
    const auto day = monthSign::dayOf(index_, data_);
    auto* background = field("Sprite1");
    if (background) background->setLocalZOrder(kBackground);
    // The reward is added beside the background, under the same parent, so that the layer numbers
    // order the two against each other. Without `Sprite1` or its parent the cell has no reward.
    if (auto* root = background ? background->parent() : nullptr) {
        auto reward = BaseUi::make<CommonItemCellUi>(engine::textOr(engine::member(data_, "r")));
        const auto size = root->contentSize();
        reward->setAnchorPoint({0.5, 0.5});
        reward->setPosition({size.width / 2, size.height / 2});
        root->addChild(reward, kReward);
    }
    auto* badge = field("Sprite2");
    auto* vipLabel = field<engine::Label>("vipLabel");
    if (badge) badge->setLocalZOrder(kBadge);
    if (vipLabel) {
        vipLabel->setLocalZOrder(kVipText);
        vipLabel->setString(day.dayVip > 0
                                ? getlocal("monthsign_vipDouble", {static_cast<double>(day.dayVip)})
                                : std::string());
    }
    setShown(badge, day.dayVip > 0);
    setShown(vipLabel, day.dayVip > 0);
    auto* tick = field("haveSprite1");
    if (tick) tick->setLocalZOrder(kTick);
    setShown(tick, monthSign::isSigned(day, record));
    // The order matters, as the last matching frame wins. With `num` 5, `flag` set and the VIP
    // claim of day 5 open to the player, day 5 is both signed and open: it is set grey first and
    // ends bright. Testing for open before signed would leave it grey.
    setFrame(kNormalFrame);
    if (monthSign::isSigned(day, record)) setFrame(kGreyFrame);
    if (monthSign::isOpen(day, record)) setFrame(kBrightFrame);
}

void MonthSignNewCellUi::setFrame(const char* picture) {
    frame_ = picture;
    loadTextureForSprite(field<engine::Sprite>("Sprite1"), picture);
}

// Updates the values only; the tick and the frame are left alone.
void MonthSignNewCellUi::refresh() {
    const auto record = monthSign::record();
    count_ = record.num;
    strReceive_ = monthSign::strReceive(monthSign::dayOf(index_, data_), record);
}

void MonthSignNewCellUi::fastTick(double) {
    refresh();
}

void MonthSignNewCellUi::monthButtonClick() {
    if (buttonGlobalDisable || (isListViewCell() && !listViewGlobalTouchBegin)) return;
    if (BaseDialog::getDialogForName("CommonItemTipDialog")) return;
    // Brings `strReceive_` up to the live record before it is handed to the box.
    refresh();
    const auto day = monthSign::dayOf(index_, data_);
    const auto offer = monthSign::offerOf(day, monthSign::record());
    const std::string reward = engine::textOr(engine::member(data_, "r"));
    // The 0 is the `ShowType` that makes the content fill in the reward.
    auto content =
        BaseUi::make<MothSignMsgBoxContentUi>(reward, static_cast<int>(day.dayVip), 0, strReceive_);
    // `claims` is copied when the box opens, so a press does what the button's title announced,
    // even if the record changes while the box is open. For an offer that doesn't claim, the
    // handler returns without a request.
    auto claim = guarded([this, claims = offer.claims](engine::Button&, int) {
        if (!claims) return;
        // The tick and the grey frame wait for the success reply; sending the request changes
        // nothing in the cell.
        requests().Eventmonthsign(onSuccess([this](const nlohmann::json&) {
            CommonDialogTool::tips(getlocal("monthsign_getSuccess"));
            markClaimed();
        }));
    });
    BaseUi::make<CommonMsgBoxDialog>(getlocal("monthsign_title"),
                                     std::vector<CommonMsgBoxDialog::Button>{
                                         {.color = "red", .title = getlocal(offer.titleKey), .index = 1}},
                                     content, std::move(claim))
        ->show();
}

// Sets the pictures directly, because `refresh` doesn't touch them and a claim that leaves `num`
// unchanged brings no rebuild from the page's `fastTick`.
void MonthSignNewCellUi::markClaimed() {
    // The page always passes its rebuild; the cell marks itself only when it holds one.
    if (!callBack_) return;
    setShown(field("haveSprite1"), true);
    setFrame(kGreyFrame);
}

namespace {
// Made by name from (day, day row), without a rebuild to call.
const engine::ClassRegistrar<BaseUi, MonthSignNewCellUi> registrar{
    "MonthSignNewCellUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // A missing argument is read as null, so the index falls back to 1 and the row stays null.
        const auto at = [&args](std::size_t n) {
            return args.is_array() && args.size() > n ? args[n] : nullptr;
        };
        return BaseUi::make<MonthSignNewCellUi>(engine::wholeOr(at(0), 1, "index"), at(1),
                                                MonthSignNewCellUi::Callback{});
    }};
// The first day of the sign-in table's first month, whose second claim asks for VIP 1.
const DevOpener devOpener{
    "MonthSignNewCellUi",
    {.arguments = {{"index", DevOpener::Kind::Number}, {"dayRow", DevOpener::Kind::Json}},
     .sample = R"(1,{"r":"3_50000","vip":1})"}};
}  // namespace
