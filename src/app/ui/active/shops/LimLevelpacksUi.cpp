/*
 * Runs the carousel with three cell widgets: two fill the view and the third waits hidden until a
 * step needs it. index_ holds the number of the left pack and the right cell shows index_ + 1, so
 * index_ stops at one below the pack count. Arrows and swipes both end in the two click handlers,
 * which check the limits and assignment_ before step() starts a slide. slideEnded() then sorts the
 * cells by position and sets assignment_ again, which admits the next step.
 */
#include "app/ui/active/shops/LimLevelpacksUi.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/activelimlevelcfg.h"
#include "app/models/Activity.h"
#include "app/models/Player.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/shops/LimLevelpacksCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/ui/Touch.h"
#include "engine/ui/TouchDispatcher.h"

REGISTER_CLASS(BaseUi, LimLevelpacksUi);

namespace {

constexpr double kDescriptionWidth = 300;
constexpr double kDescriptionHeight = 100;
constexpr int kDescriptionFontSize = 24;

}  // namespace

LimLevelpacksUi::LimLevelpacksUi() : BaseUi(uiPath("active", "LimLevelpacksUi")) {
    FLEET_HANDLERS(LimLevelpacksUi, leftButtonClick, rightButtonClick);
    limitedNumber_ = activelimlevelcfg::packCount();
}

void LimLevelpacksUi::bindUiNode() {
    for (int slot = 0; slot < 3; ++slot)
        cells_[static_cast<std::size_t>(slot)] =
            field<LimLevelpacksCellUi>("limLevelpacksCell" + std::to_string(slot + 1) + "Ui");
    const long long level = Player::instance().level();
    index_ = levelNumber(activelimlevelcfg::packs(), limitedNumber_, level);
    if (cells_[0]) cells_[0]->setLimLevelID(index_);
    if (cells_[1]) cells_[1]->setLimLevelID(index_ + 1);
    // The third cell starts as the hidden one; step() looks for a hidden cell and does nothing
    // when it finds none.
    if (cells_[2]) cells_[2]->setVisible(false);
    createScrollLayer();
}

// Counts the packs from the first until one asks for more than `level`, so the levels have to rise
// with the pack numbers. With levels 10, 20, 30, 40, a player at 25 passes two packs and gets 2,
// one at 5 gets 1, and one at 99 passes all four and is held at 3, which leaves pack 4 for the
// right cell. A pack without a readable level counts as level 0.
long long LimLevelpacksUi::levelNumber(const nlohmann::json& packs, long long count, long long level) {
    long long index = 0;
    for (long long pack = 1; pack <= count; ++pack) {
        const double needed =
            engine::numberOrTextOf(engine::member(engine::member(packs, std::to_string(pack)), "level"))
                .value_or(0);
        if (needed > static_cast<double>(level)) {
            if (pack == 1) index = 1;
            break;
        }
        ++index;
    }
    if (index >= count) index = count - 1;
    return index;
}

void LimLevelpacksUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    activityPage::richTextInPlaceOf(*this, "activityDescLabel", "limlevel_Content_introduction",
                                    {kDescriptionWidth, kDescriptionHeight}, kDescriptionFontSize);
    activityPage::titleInPlaceOf(*this, "alltimeTitleLabel", "limActivity_limlevelTitle");
}

void LimLevelpacksUi::fastTick(double) {
    activityPage::refreshHeader(*this, Activity::instance().getLimlevel(), false);
    auto* left = field("leftButton");
    auto* right = field("rightButton");
    if (left) left->setVisible(index_ != 1);
    if (right) right->setVisible(index_ == 1 || index_ != limitedNumber_ - 1);
}

// The limits are checked here as well as in fastTick(), because a swipe calls this handler even
// when the arrow is hidden.
void LimLevelpacksUi::leftButtonClick() {
    if (index_ <= 1 || !assignment_) return;
    step(-1);
}

void LimLevelpacksUi::rightButtonClick() {
    if (index_ >= limitedNumber_ - 1 || !assignment_) return;
    step(1);
}

// Puts the hidden cell just outside the view on the side the new pack comes from, then moves the
// cells together by half the view. Going right from pack 2, index_ becomes 3 and the hidden cell
// takes pack 4 at 2 * half; going left from 3, index_ becomes 2 and the cell takes pack 2 at
// -half. The early returns come before index_ and assignment_ change, so a refused step leaves the
// carousel as it was.
void LimLevelpacksUi::step(int direction) {
    auto* panel = field("ListViewPanel");
    if (!panel) return;
    const double half = panel->contentSize().width / 2;
    LimLevelpacksCellUi* parked = nullptr;
    for (auto* cell : cells_)
        if (cell && !cell->isVisible()) parked = cell;
    if (!parked) return;
    index_ += direction;
    assignment_ = false;
    parked->setPosition(direction > 0 ? 2 * half : -half, parked->position().y);
    parked->setLimLevelID(direction > 0 ? index_ + 1 : index_);
    parked->setVisible(true);
    for (auto* cell : cells_) {
        if (!cell) continue;
        cell->stopAllActions();
        cell->runAction(engine::sequence(
            std::make_shared<engine::MoveBy>(kSlideSeconds, engine::Vec2{-direction * half, 0}),
            std::make_shared<engine::CallFunc>(guarded([this] { slideEnded(); }))));
    }
}

// Each sliding cell calls this when its own move ends, so it runs several times a slide; it works
// from positions and index_ alone, and a repeat gives the same result.
void LimLevelpacksUi::slideEnded() {
    auto* panel = field("ListViewPanel");
    if (!panel) return;
    const double half = panel->contentSize().width / 2;
    assignment_ = true;
    for (auto* cell : cells_) {
        if (!cell) continue;
        const double x = cell->position().x;
        // The bounds lie midway between the resting places -half, 0, half and 2 * half, so a cell
        // slightly off its place is still sorted correctly. With half = 300, a cell beyond -150 or
        // 450 is hidden and 150 parts left from right.
        if (x < -half / 2 || x > 3 * half / 2)
            cell->setVisible(false);
        else if (x < half / 2)
            cell->setLimLevelID(index_);
        else
            cell->setLimLevelID(index_ + 1);
    }
}

void LimLevelpacksUi::createScrollLayer() {
    auto* panel = field("ListViewPanel");
    if (!panel || !panel->parent()) return;
    swipeLayer_ = std::make_shared<engine::Node>();
    swipeLayer_->setName("swipeLayer");
    swipeLayer_->setContentSize(panel->contentSize());
    swipeLayer_->setAnchorPoint(panel->anchorPoint());
    swipeLayer_->setPosition(panel->position());
    panel->parent()->addChild(swipeLayer_);
    swipeListener_ = std::make_shared<engine::TouchListener>();
    // Without swallowing, a touch that starts a swipe can still reach the purchase buttons of the
    // cells.
    swipeListener_->setSwallowTouches(false);
    LimLevelpacksUi* self = this;
    swipeListener_->onBegan = [self](const engine::Touch& touch) { return self->onSwipeBegan(touch); };
    swipeListener_->onEnded = [self](const engine::Touch& touch) { self->onSwipeEnded(touch); };
    swipeListener_->onCancelled = [self](const engine::Touch& touch) { self->onSwipeEnded(touch); };
    engine::TouchDispatcher::instance().attach(*swipeLayer_, swipeListener_, kSwipePriority);
}

bool LimLevelpacksUi::onSwipeBegan(const engine::Touch& touch) {
    // The page moves with the hub's content area: the touch is measured in the carousel's own space.
    auto* panel = field("ListViewPanel");
    if (!panel) return false;
    const engine::Vec2 local = panel->convertToNodeSpace(touch.location);
    const engine::Size size = panel->contentSize();
    if (local.x <= 0 || local.y <= 0 || local.x >= size.width || local.y >= size.height) return false;
    const engine::Size screen = engine::Director::instance().winSize();
    // This test is in screen coordinates, unlike the one above: a touch lower than kBottomStrip
    // starts no swipe, even where the panel reaches down there.
    if (touch.location.x > 0 && touch.location.x < screen.width && touch.location.y > 0 &&
        touch.location.y < kBottomStrip)
        return false;
    began_ = local;
    return true;
}

void LimLevelpacksUi::onSwipeEnded(const engine::Touch& touch) {
    auto* panel = field("ListViewPanel");
    if (!began_ || !panel) return;
    const double travel = panel->convertToNodeSpace(touch.location).x - began_->x;
    // The start point is used up here, so one touch makes at most one step. A cancelled touch
    // comes through here too and counts like a lifted one.
    began_.reset();
    // Dragging to the right brings the previous pack and dragging to the left the next. A travel
    // of exactly kSwipeDistance is still no swipe.
    if (travel > kSwipeDistance)
        leftButtonClick();
    else if (-travel > kSwipeDistance)
        rightButtonClick();
}
