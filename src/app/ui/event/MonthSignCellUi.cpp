/*
 * Builds one day's cell in code and lets a tap claim it. The constructor only stores the day's
 * row. `bindUiNode` then creates the pictures, the reward icon and the button, and sets the marks
 * from the record as it stands at that moment. A tap asks the rules again with the live record:
 * `iconButtonClick` either opens the reward's tooltip or sends the claim, whose success reply goes
 * through `onClaimed`. The mark and frame nodes exist only after `bindUiNode`, so the methods that
 * switch them must not run earlier.
 */
#include "app/ui/event/MonthSignCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/eventMonthSignCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "app/ui/commonDialog/CommonItemTipDialog.h"
#include "app/ui/event/MonthSignRules.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {
constexpr engine::Size kFallbackSize{188, 164};
constexpr int kGetRewardType = 3;

// Development form: a day of the current month, hosted.
std::shared_ptr<BaseUi> makeCell(const nlohmann::json& args) {
    // Arguments that are no array, or an empty one, stand for day 1, so the form opens without
    // input.
    const long long day = engine::wholeOr(args.is_array() && !args.empty() ? args[0] : nullptr, 1, "day");
    return BaseUi::make<MonthSignCellUi>(day, eventMonthSignCfg::day(monthSign::record().k, day),
                                         MonthSignCellUi::Callback{});
}
const engine::ClassRegistrar<BaseUi, MonthSignCellUi> registrar{"MonthSignCellUi", &makeCell};
const DevOpener devOpener{
    "MonthSignCellUi", {.arguments = {{"day", DevOpener::Kind::Number}}, .sample = "1", .make = &makeCell}};
}  // namespace

MonthSignCellUi::MonthSignCellUi(long long index, nlohmann::json dayRow, Callback callBack)
    : BaseUi(), index_(index), data_(std::move(dayRow)), callBack_(std::move(callBack)) {}

// Gives back a node even when the picture can't be made: an empty sprite takes its place.
// `showMarks` and `runScalse` rely on this, as they use the stored nodes without a null check.
std::shared_ptr<engine::Node> MonthSignCellUi::addPicture(const std::string& name, engine::Vec2 position) {
    auto sprite = PlatformManager::instance().createSprite(name);
    if (!sprite) sprite = std::make_shared<engine::Sprite>();
    sprite->setPosition(position);
    addChild(sprite);
    return sprite;
}

void MonthSignCellUi::bindUiNode() {
    auto background = PlatformManager::instance().createSprite(kBackground);
    // The background's size becomes the cell's size, and every position below is worked out from
    // it. With no background, or one with a zero side, the cell is 188 by 164 with its centre at
    // (94, 82).
    engine::Size size = background ? background->contentSize() : kFallbackSize;
    if (size.width <= 0 || size.height <= 0) size = kFallbackSize;
    setContentSize(size);
    const engine::Vec2 centre{size.width / 2, size.height / 2};
    if (background) {
        background->setPosition(centre);
        addChild(background);
    }
    qualityFrame_ = addPicture(getQualityBg(4, 1), centre);
    qualityFrame_->setScale(kFrameScale);
    // Hidden until `runScalse` shows it, so only an open day has the frame.
    qualityFrame_->setVisible(false);

    const std::string reward = engine::textOr(engine::member(data_, "r"));
    auto icon = CommonItemCell::create(4, reward);
    icon->setScale(kIconScale);
    icon->setPosition(centre);
    addChild(icon);
    const auto records = parseReward(reward);
    // Only the first reward of the string is counted. A string that parses to nothing, or a reward
    // without a count, reads "x0".
    const long long count = records.empty() ? 0 : records.front().count.value_or(0);
    auto countLabel = engine::Label::create("x" + std::to_string(count), getFont(), 20);
    countLabel->setPosition({centre.x, 20});
    addChild(countLabel);

    const auto day = monthSign::dayOf(index_, data_);
    // A day with VIP level 0 has no second claim, so it gets no ribbon, level picture or "X2".
    if (day.dayVip > 0) {
        const engine::Vec2 corner{size.width - 35, size.height - 20};
        addPicture(kRibbon, corner);
        addPicture("ccs/UiImages/signIn/v" + std::to_string(day.dayVip) + ".png", corner);
        auto twice = engine::Label::create("X2", getFont(), 18);
        twice->setPosition({35, size.height - 20});
        addChild(twice);
    }
    plate_ = addPicture(kPlate, centre);
    tick_ = addPicture(kTick, centre);
    otherTick_ = addPicture(kOtherTick, centre);
    // Hides all three marks until the record is looked at below. This has to follow the three
    // `addPicture` calls, because `showMarks` uses the nodes directly.
    showMarks(false, false, false);

    auto button = engine::Button::create();
    button->setName("iconButton");
    button->setContentSize({135, 135});
    button->setPosition(centre);
    button->addClickEventListener(guarded([this](engine::Widget&) { iconButtonClick(); }));
    addChild(button);

    const auto record = monthSign::record();
    if (index_ < record.num) {
        showMarks(true, true, false);
    } else if (index_ == record.num) {
        // For the last signed day with `flag` set and a VIP claim still unused, the levels decide.
        // With `dayVip` 2, a player of VIP 1 sees the plate with the other tick; a player of VIP 2
        // sees no mark, since the second claim is open and `runScalse` lights the cell instead.
        if (!record.flag || day.dayVip == 0 || record.vip)
            showMarks(true, true, false);
        else if (day.playerVip < day.dayVip)
            showMarks(true, false, true);
    }
    if (monthSign::isOpen(day, record)) runScalse();
}

void MonthSignCellUi::showMarks(bool plate, bool tick, bool otherTick) {
    plate_->setVisible(plate);
    tick_->setVisible(tick);
    otherTick_->setVisible(otherTick);
}

// The mark getters answer false before `bindUiNode` has made the pictures, hence the pointer
// check.
bool MonthSignCellUi::plateShown() const {
    return plate_ && plate_->isVisible();
}
bool MonthSignCellUi::tickShown() const {
    return tick_ && tick_->isVisible();
}
bool MonthSignCellUi::otherTickShown() const {
    return otherTick_ && otherTick_->isVisible();
}

// Needs `qualityFrame_` and the content size, so `bindUiNode` calls it last. On a 188 by 164 cell
// the emitters sit at (94, 164), (0, 82), (94, 0) and (188, 82). Each call adds four more emitters
// to `effects_`.
void MonthSignCellUi::runScalse() {
    qualityFrame_->setVisible(true);
    const auto size = contentSize();
    // Top, left, bottom and right edges, each emitter turned to face into the cell.
    const struct {
        engine::Vec2 position;
        double rotation;
    } edges[] = {{{size.width / 2, size.height}, 180},
                 {{0, size.height / 2}, 90},
                 {{size.width / 2, 0}, 0},
                 {{size.width, size.height / 2}, 270}};
    for (const auto& edge : edges) {
        auto emitter = engine::ParticleSystem::create(kEffect);
        emitter->setScale(kEffectScale);
        emitter->setPosition(edge.position);
        emitter->setRotation(edge.rotation);
        addChild(emitter);
        effects_.push_back(emitter);
    }
}

void MonthSignCellUi::iconButtonClick() {
    // Inside a list, a tap counts only while the list's touch flag is set; a cell standing outside
    // a list skips that test.
    if (buttonGlobalDisable || (isListViewCell() && !listViewGlobalTouchBegin)) return;
    if (BaseDialog::getDialogForName("CommonItemTipDialog")) return;
    const auto day = monthSign::dayOf(index_, data_);
    const std::string reward = engine::textOr(engine::member(data_, "r"));
    // The offer is worked out from the record at the time of the tap, not from the marks drawn at
    // build time, which may be older.
    if (!monthSign::offerOf(day, monthSign::record()).claims) {
        BaseUi::make<CommonItemTipDialog>(reward, static_cast<int>(day.dayVip))->show();
        return;
    }
    requests().Eventmonthsign(onSuccess(
        [this](const nlohmann::json& data) { onClaimed(engine::textOr(engine::member(data, "rewards"))); }));
}

// Shows the rewards named by the server's reply, not those of the day's row. The VIP line is set
// to an empty text for a day without a VIP level. A cell without a callback stops after the
// messages and keeps its marks as they were.
void MonthSignCellUi::onClaimed(const std::string& rewards) {
    const auto day = monthSign::dayOf(index_, data_);
    auto dialog = BaseUi::make<CommonGetRewardDialog>(getlocal("congratulates_get"), rewards, kGetRewardType);
    dialog->setStringForLabel(
        "vipDescLabel", day.dayVip > 0 ? getlocal("monthsign_needVipLevel", {static_cast<double>(day.dayVip)})
                                       : std::string());
    dialog->show();
    CommonDialogTool::tips(getlocal("monthsign_getSuccess"));
    if (!callBack_) return;
    const auto record = monthSign::record();
    // The record is read again after the reply. With `dayVip` 3, a player of VIP 1 and the VIP
    // claim unused, the other tick shows; once `record.vip` is set, the plain tick shows instead.
    // The callback runs last, after the marks are set.
    showMarks(true, record.vip, day.dayVip > 0 && day.playerVip < day.dayVip && !record.vip);
    callBack_();
}
