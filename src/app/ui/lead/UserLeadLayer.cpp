/*
 * Leads the player through guides row by row, with either a talk panel or a hand, frame and hole
 * over a target in the game. setLeadData moves to the next row, loads it and sets NexLead;
 * fastTick then waits until the row can be shown, and setLeadLayer presents it and sets ClickOrNo.
 * From then on a tap moves a talk step on, while a pointing step waits for the game to call
 * setNextUserLead. When the rows run out, finishGuide picks the next guide or reports the end to
 * the server. Touches are judged by touchBegan against the current row.
 */
#include "app/ui/lead/UserLeadLayer.h"

#include <cmath>
#include <sstream>
#include <utility>
#include <vector>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/userLeaderCfg.h"
#include "app/config/loginCfg.h"
#include "app/config/resCfg.h"
#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/StatsHelper.h"
#include "app/network/base.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/lead/LeadMarks.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/TouchDispatcher.h"

REGISTER_CLASS(LeadLayer, UserLeadLayer);

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

// Rows of type 6 give their rectangle in a 640 by 960 space, which fixedRectangle centres on the
// real screen.
constexpr double kDesignColumn = 640;
constexpr double kDesignHeight = 960;
// Off the lower left corner, where the sparks stay while no step points.
const Vec2 kParked{-100, -100};
constexpr int kTextFontSize = 26;
constexpr double kContinueDrop = 11;
constexpr double kContinueSeconds = 0.3;

Size screenSize() {
    return engine::Director::instance().winSize();
}

// The right edge of the 640-pixel design column centred on the screen.
double columnRight() {
    // On a screen 768 wide this is 64 + 640 = 704.
    return (screenSize().width - kDesignColumn) / 2 + kDesignColumn;
}

long long lastCompulsoryGuide() {
    // Guides up to this number follow one another and are counted in the statistics; a later guide
    // stands alone.
    return userLeaderCfg::compulsoryGuideCount();
}

// The same area with a size of no negative side.
Rect normalised(Rect rect) {
    // A mirrored target yields a negative side: origin x 300 with width -80 becomes origin x 220
    // with width 80.
    if (rect.size.width < 0) {
        rect.origin.x += rect.size.width;
        rect.size.width = -rect.size.width;
    }
    if (rect.size.height < 0) {
        rect.origin.y += rect.size.height;
        rect.size.height = -rect.size.height;
    }
    return rect;
}

// Shown on screen: the node and every ancestor visible, on the running scene.
bool shown(const Node* node) {
    if (!node || !node->isRunning()) return false;
    // A child keeps its own visible flag when an ancestor is hidden, so the whole chain has to be
    // asked.
    for (const Node* at = node; at; at = at->parent())
        if (!at->isVisible()) return false;
    return true;
}

// The steps of a row's path in the form FieldPath reads; the first fault ends it.
class RowPath {
  public:
    explicit RowPath(const nlohmann::json& childUi) : childUi_(childUi) {}

    // Entry `place` (from 1) of ChildUi: a name, or a list position from 1.
    RowPath& entry(std::size_t place) {
        const nlohmann::json& value = listAt(childUi_, static_cast<long long>(place));
        if (auto text = engine::textOf(value); text && !text->empty()) return step(*text);
        // A position goes into the path as digits, so the number 3 becomes the step "3".
        if (auto number = engine::wholeOf(value, "ChildUi"); number && *number >= 1)
            return step(std::to_string(*number));
        return fail("ChildUi has no name or list position at entry " + std::to_string(place));
    }
    // Every entry from `first` on.
    RowPath& entriesFrom(std::size_t first) {
        // A list shorter than `first` adds nothing and is no fault.
        for (std::size_t place = first; place <= childUi_.size(); ++place)
            entry(place);
        return *this;
    }
    RowPath& name(const std::string& name, const char* what) {
        return name.empty() ? fail(std::string("the row names no ") + what) : step(name);
    }
    RowPath& step(const std::string& text) {
        // Steps are joined with dots: "list", "allCells" and "3" give "list.allCells.3". After a
        // fault the path no longer grows.
        if (error_.empty()) path_ += (path_.empty() ? "" : ".") + text;
        return *this;
    }

    FieldPath::Found from(Node* start, const std::string& startName) const {
        // A fault in the row is reported ahead of a missing start node, since no start could make
        // such a path work.
        if (!error_.empty()) return {nullptr, error_};
        if (!start) return {nullptr, startName + " is not there"};
        // A path without steps means the start node itself; a type 9 row with just a component and
        // a tab points at the whole tab view this way.
        if (path_.empty()) return {start, {}};
        auto found = FieldPath::find(*start, path_);
        if (!found.node) found.error += " (path " + path_ + " from " + startName + ")";
        return found;
    }

  private:
    RowPath& fail(std::string why) {
        // The first fault is kept, because later ones may only follow from it.
        if (error_.empty()) error_ = std::move(why);
        return *this;
    }

    // Held by reference, so a RowPath must not outlive the list it was built from; the setObj
    // methods use it up within one call.
    const nlohmann::json& childUi_;
    std::string path_;
    std::string error_;
};

// The view of tab `tab` of the tab component that `holder` keeps under `component`.
FieldPath::Found tabView(Node* holder, const std::string& holderName, const nlohmann::json& childUi) {
    if (!holder) return {nullptr, holderName + " is not there"};
    const auto component = engine::textOf(listAt(childUi, 1));
    const auto tab = engine::textOf(listAt(childUi, 2));
    if (!component || !tab) return {nullptr, "ChildUi names no tab component and tab in entries 1 and 2"};
    const TabViewComponent* tabs = nullptr;
    // A holder may keep the component as a plain pointer or as a shared one, so both kinds of
    // field are tried.
    if (auto* raw = holder->userFieldAs<TabViewComponent*>(*component))
        tabs = *raw;
    else if (auto* held = holder->userFieldAs<std::shared_ptr<TabViewComponent>>(*component))
        tabs = held->get();
    // Reached for a missing field and for a field that holds null.
    if (!tabs) return {nullptr, holderName + " keeps no tab component " + *component};
    Node* view = tabs->getTab(*tab);
    if (!view) return {nullptr, "tab " + *tab + " of " + *component + " has no view yet"};
    return {view, {}};
}

enum class Column { Left, Centre, Right };
enum class Band { Top, Middle, Bottom };

// The hand's position in screen coordinates, its rotation, and the offset it swings out by before
// coming back.
struct HandPlace {
    Vec2 at;
    double degrees = 0;
    Vec2 bounce;
};

// The dialogs over which a pointing step leaves the screen undimmed.
bool keepsScreenBright(const std::string& dialog) {
    static const char* const names[] = {"ChallengeBigChallengeDialog", "ShopDialog",
                                        "ShopPaperShowOneDialog",      "CommonGetRewardDialog",
                                        "CampTankUpgradeDialog",       "CampSkillUpgradeDialog",
                                        "CampPartUpgradeDialog"};
    for (const char* name : names)
        if (dialog == name) return true;
    return false;
}

// The wait once a step's dialog is open, first matching line first; the fleet screens' lists hold still.
struct DialogDelay {
    const char* dialog;    // nullptr: any
    const char* button;    // nullptr: any
    long long thirdEntry;  // 0: any
    double seconds;
    bool freezesList;
};
// The order counts: a row for exchange2Button waits 0.6 seconds whatever its dialog is, because
// that line stands first. An imageTitle row of LongMarchDialog waits 1 second when the third entry
// is 5, and falls through to kOtherDialogDelay when it is 2.
constexpr DialogDelay kDialogDelays[] = {
    {nullptr, "exchange2Button", 0, 0.6, false},       {"CampDialog", nullptr, 0, 0.2, true},
    {"CommonGetRewardDialog", nullptr, 0, 1.2, false}, {"CampPartSelectDialog", nullptr, 0, 0.3, false},
    {"PartsDialog", nullptr, 0, 0.02, false},          {"ShopNewUiDialog", "shopleadButton", 0, 1, false},
    {"CampTankSelectDialog", nullptr, 0, 0.5, true},   {"TechDialog", nullptr, 0, 0.3, false},
    {"ActiveDialog", "GetButton", 0, 0.3, false},      {"LongMarchDialog", "imageTitle", 5, 1, false},
};
constexpr double kOtherDialogDelay = 0.1;
constexpr double kPartsButtonDelay = 0.2;
constexpr double kTopBarDelay = 0.3;
constexpr double kSceneContainerDelay = 0.3;

}  // namespace

UserLeadLayer::UserLeadLayer(std::weak_ptr<engine::Node> host)
    : scene(std::move(host)), listener_(std::make_shared<engine::TouchListener>()) {
    setName("UserLeadLayer");
    listener_->setSwallowTouches(true);
    // The overlay takes no touches until setLeadId starts a guide.
    listener_->setEnabled(false);
    // Attached only while the overlay is on the scene, so the overlay is there whenever it is called.
    listener_->onBegan = [this](const engine::Touch& touch) { return touchBegan(touch); };
    listener_->onEnded = [this](const engine::Touch& touch) { touchEnded(touch); };
    // A cancelled touch must not move a talk step on, so it is forgotten.
    listener_->onCancelled = [this](const engine::Touch&) { talkTouch_.reset(); };
}

UserLeadLayer::~UserLeadLayer() = default;

std::string UserLeadLayer::describe() const {
    std::string text = LeadLayer::describe() + " z=" + std::to_string(localZOrder());
    // Guide 0 stands for no guide, so there is no row to describe.
    if (LeadId == 0) return text;
    text += " guide=" + std::to_string(LeadId) + " row=" + std::to_string(Index);
    // "waits" and the hole appear only for a step that has been presented, not for one still
    // waiting for its dialog.
    if (!ClickOrNo) return text;
    text += " waits";
    // A pointing step's hole, where a tap reaches the game.
    if (LeadType >= 2 && !passThrough_) {
        std::ostringstream hole;
        hole << " hole=" << touchRect.origin.x << "," << touchRect.origin.y << "," << touchRect.size.width
             << "," << touchRect.size.height;
        text += hole.str();
    }
    return text;
}

void UserLeadLayer::onEnter() {
    LeadLayer::onEnter();
    // setObj looks for the main screen through this node, so the parent stands in when no live
    // host was given.
    if (scene.expired() && parent()) scene = parent()->weak_from_this();
    // Must come before InitLeadLayer, which scales the hand by it.
    handSpScale = 3;
    base().addNeedRefresh(std::dynamic_pointer_cast<Refreshable>(shared_from_this()));
    // Built anew on each entry, because onExit removes all the children.
    InitLeadLayer();
    engine::TouchDispatcher::instance().attach(*this, listener_, kTouchPriority);
}

void UserLeadLayer::onExit() {
    base().removeFromNeedRefresh(this);
    setTouchEnabled(false);
    engine::TouchDispatcher::instance().detach(*this, listener_.get());
    // Makes presentations scheduled during this stay recognise that they are out of date; see
    // presentAfter.
    ++stay_;
    // The members still hold the removed nodes, so a set touchnode does not prove that the overlay
    // is on a scene. That is why fastTick and setLeadLayer ask isRunning() too.
    removeAllChildren();
    LeadLayer::onExit();
}

void UserLeadLayer::setTouchEnabled(bool enabled) {
    listener_->setEnabled(enabled);
}

bool UserLeadLayer::isTouchEnabled() const {
    return listener_->isEnabled();
}

// --- The step machine

void UserLeadLayer::setLeadId(long long guide, std::optional<long long> startAfter) {
    LeadId = guide;
    // The argument counts the rows already done, as setLeadData adds one first: 4 starts at row 5,
    // and no value starts at the beginning.
    Index = startAfter.value_or(0);
    ending_ = false;
    setTouchEnabled(true);
    setLeadData();
}

void UserLeadLayer::setNextUserLead() {
    // A call that comes before the row is presented is ignored; otherwise one action in the game
    // could skip a row the player never saw.
    if (ClickOrNo) setLeadData();
}

void UserLeadLayer::setNextUserLeadOnRunningScene() {
    auto running = engine::Director::instance().runningScene();
    if (!running) return;
    Node* child = running->getChildByTag(MainScene::kLeadTag);
    // Without a running scene, or with no overlay under this tag, the call does nothing.
    auto lead = child ? std::dynamic_pointer_cast<LeadLayer>(child->shared_from_this()) : nullptr;
    if (lead) lead->setNextUserLead();
}

void UserLeadLayer::setLeadData() {
    // Cleared before anything else, so setNextUserLead cannot advance again until the new row is
    // on screen.
    ClickOrNo = false;
    passThrough_ = false;
    stopPointing();
    ++Index;
    // Guide 1 begins with its second row.
    if (LeadId == 1 && Index == 1) Index = 2;

    const nlohmann::json& rows = userLeaderCfg::guide(LeadId);
    if (rows.is_null()) {
        // There is no guide of this number, so the overlay steps aside.
        quiet();
    } else if (const nlohmann::json& row = listAt(rows, Index); row.is_null()) {
        // Past the last row. finishGuide may already have started another guide through setLeadId,
        // so nothing below may run for the old one.
        finishGuide();
        return;
    } else {
        loadRow(row);
        const bool newChallengeUi = platCfg().running().number("isNewChallengeUi") == 1;
        if (newChallengeUi && dialogName == "ChallengeBigChallengeDialog") {
            dialogName = "ChallengeNewBigChallengeDialog";
            // loadRow searched under the old name, so the dialog has to be looked up again.
            Dialog = BaseDialog::getDialogForName(dialogName);
            // The entries describe the inside of the replaced dialog; with an empty list the
            // button is sought directly in the new one.
            ChildUi = nlohmann::json::array();
        }
        const char* chapterDialog =
            newChallengeUi ? "ChallengeNewBigChallengeDialog" : "ChallengeBigChallengeDialog";
        // Without a campaign fight to return to, the chapter dialog is not open: its two rows are passed.
        if (Index == 1 && Misc::instance().getAutoOpen(1).is_null() && dialogName == chapterDialog) {
            // Together with the increment at the top of setLeadData this leads from row 1 to row
            // 3.
            ++Index;
            setLeadData();
            return;
        }
        // Done after the check above, which still needs entry 1.
        if (LeadId == lastCompulsoryGuide()) {
            Misc::instance().setAutoOpen(1, nullptr);
            Misc::instance().setAutoOpen(2, nullptr);
        }
        // Hands the row to fastTick, which presents it once its dialog is there.
        NexLead = true;
    }
    if (LeadId <= lastCompulsoryGuide()) setAllLeadNum();
}

void UserLeadLayer::loadRow(const nlohmann::json& row) {
    // Missing fields read as 0, empty text or an empty list. A row without a type gets type 0,
    // which is not presented and lets touches pass.
    LeadType = static_cast<int>(engine::wholeOr(engine::member(row, "leadType"), 0, "leadType"));
    buttonName = engine::textOr(engine::member(row, "leadButtonName"));
    dialogName = engine::textOr(engine::member(row, "DialogName"));
    connt = engine::textOr(engine::member(row, "connt"));
    ChildUi = engine::arrayOr(engine::member(row, "ChildUi"));
    peoplePos = static_cast<int>(engine::wholeOr(engine::member(row, "peoplePos"), 0, "peoplePos"));
    fontPos = static_cast<int>(engine::wholeOr(engine::member(row, "fontPos"), 0, "fontPos"));
    LeadButton.reset();
    Dialog.reset();
    // A type 10 step finds its target in the running scene, not in a dialog.
    if (LeadType != 10) Dialog = BaseDialog::getDialogForName(dialogName);
    // The hole of the row before must not stay open for taps.
    touchRect = {};
}

void UserLeadLayer::finishGuide() {
    // The guides are left only when the server has answered; the reply handler goes on from there.
    if (LeadId == lastCompulsoryGuide()) {
        sendEndRequest();
        return;
    }
    // A later guide does not lead into the one numbered after it. The robbing guide leaves its
    // follow-up pending, the others leave none.
    if (LeadId > lastCompulsoryGuide()) {
        Misc::instance().setLeadNextTo(
            static_cast<int>(LeadId == kRobbingGuide ? kRobbingFollowUp : kNoPendingGuide));
        LeadId = kGuidesOver;
    }
    setLeadId(LeadId + 1);
}

void UserLeadLayer::sendEndRequest() {
    // Until setLeadId clears this, touchBegan takes every touch and touchEnded moves nothing on,
    // so tapping cannot send the request again.
    ending_ = true;
    GameRequests(engine::Lifetime::of(weak_from_this()))
        .newbieGuide(nlohmann::json::array({lastCompulsoryGuide() + 1}), [this](const engine::Reply& reply) {
            auto [ok, envelope] = base().checkServerData(reply);
            if (!ok) {
                // The server still holds the last guide, so the next main scene runs it again.
                CommonDialogTool::tips(getlocal("network_error_text"));
                return;
            }
            LeadId = kGuidesOver;
            setLeadId(LeadId + 1);
            Misc::instance().setLeadOver(true);
            // setLeadId has just switched touches on and loaded whatever the new number holds; the
            // three layers are hidden in either case, before the reward opens.
            for (Node* node :
                 {touchnode.get(), static_cast<Node*>(ColorLayer.get()), static_cast<Node*>(ColorNode.get())})
                if (node) node->setVisible(false);
            SceneDialogs::open("CommonGetRewardDialog",
                               nlohmann::json::array({getlocal("lead_use_again"),
                                                      engine::textOr(gameCfg::get("newguildreward")), 1}));
            StatsHelper::newGuild(kEndRewardStep);
            resCfg::instance().removeNewGuideRes();
        });
}

void UserLeadLayer::quiet() {
    // No row is left to present, so fastTick must stop asking.
    NexLead = false;
    for (Node* node :
         {touchnode.get(), static_cast<Node*>(ColorLayer.get()), static_cast<Node*>(ColorNode.get())})
        if (node) node->setVisible(false);
    // Takes back what setLeadId switched on, so that the game gets its touches again.
    setTouchEnabled(false);
}

void UserLeadLayer::setAllLeadNum() {
    // Numbers the rows through all the guides. If guides 1 and 2 have 5 and 4 rows, row 2 of guide
    // 3 is reported as kFirstRowStep + 5 + 4 + 2.
    long long step = kFirstRowStep;
    for (long long guide = 1; guide <= LeadId; ++guide) {
        const nlohmann::json& rows = userLeaderCfg::guide(guide);
        if (rows.is_null()) break;
        if (guide == LeadId) {
            step += Index;
            break;
        }
        for (const auto& row : rows) {
            // A null row ends a guide here just as it does in setLeadData, so both agree on a
            // guide's length.
            if (row.is_null()) break;
            ++step;
        }
    }
    StatsHelper::newGuild(step);
}

// --- The presentation

void UserLeadLayer::InitLeadLayer() {
    // Three layers are built: touchnode with all that a pointing step needs, ColorLayer with the
    // talk panel, and ColorNode as a further veil. They start hidden and the step methods choose
    // between them.
    removeAllChildren();
    const Size screen = screenSize();
    setContentSize(screen);

    touchnode = std::make_shared<Node>();
    touchnode->setContentSize(screen);
    touchnode->setVisible(false);
    addChild(touchnode);

    circleSpr = engine::Sprite::create(kStencilPicture);
    // With the anchor in the lower left corner, placeHole can use the hole's origin as position
    // and its size as scale.
    circleSpr->setAnchorPoint({0, 0});
    // The unscaled size, by which placeHole divides to get the scale.
    circleSprS = circleSpr->contentSize();
    clipNode = engine::ClippingNode::create(circleSpr);
    // Inverted, so the dark veil covers everything except the stencil's area.
    clipNode->setInverted(true);
    clipNode->setAlphaThreshold(0);
    clipNode->addChild(engine::LayerColor::create({0, 0, 0, kVeilOpacity}, screen));
    touchnode->addChild(clipNode);

    handSp = engine::Sprite::create(kHandPicture);
    // A negative scale on both axes turns the picture half round, and the angles passed to
    // bounceHand are added to that.
    handSp->setScale(-handSpScale);
    touchnode->addChild(handSp);

    lights = engine::ParticleSystem::create(kSparks);
    lights_2 = engine::ParticleSystem::create(kSparks);
    for (const auto& spark : {lights, lights_2}) {
        spark->setPosition(kParked);
        touchnode->addChild(spark);
    }

    KuangLine = engine::NineSliceSprite::create(kFramePicture);
    // Placed by its lower left corner, like the stencil.
    KuangLine->setAnchorPoint({0, 0});
    touchnode->addChild(KuangLine);

    TextBox pointing = makeTextBox({0.5, 0.5});
    A_TankBackGround = pointing.box;
    A_NoviceInstructorsSp = pointing.figure;
    A_TankLable = pointing.line;
    JOLButton_ = pointing.skip;
    // Only a starting place; a row with peoplePos 1 to 4 moves the box in placeBox.
    A_TankBackGround->setPosition(0, 100);
    touchnode->addChild(A_TankBackGround);

    ColorLayer = engine::LayerColor::create({0, 0, 0, kVeilOpacity}, screen);
    ColorLayer->setVisible(false);
    addChild(ColorLayer);
    TextBox talk = makeTextBox({0.8, 0});
    TankBackGround = talk.box;
    NoviceInstructorsSp = talk.figure;
    TankLable = talk.line;
    JOLButton = talk.skip;
    ColorLayer->addChild(TankBackGround);
    const Size box = TankBackGround->contentSize();
    continueSp = engine::Sprite::create(LeadMarks::continuePicture());
    continueSp->setPosition(0.9 * box.width, 0.2 * box.height);
    // Runs for as long as the panel exists; stopPointing leaves it alone.
    LeadMarks::swingForever(*continueSp, {0, -kContinueDrop}, kContinueSeconds);
    TankBackGround->addChild(continueSp);

    ColorNode = engine::LayerColor::create({0, 0, 0, kVeilOpacity}, screen);
    ColorNode->setVisible(false);
    addChild(ColorNode);

    // Named as their fields, so that the scene dump and field paths show them.
    const std::pair<Node*, const char*> names[] = {
        {touchnode.get(), "touchnode"},
        {clipNode.get(), "clipNode"},
        {handSp.get(), "handSp"},
        {lights.get(), "lights"},
        {lights_2.get(), "lights_2"},
        {KuangLine.get(), "KuangLine"},
        {A_TankBackGround.get(), "A_TankBackGround"},
        {A_NoviceInstructorsSp.get(), "A_NoviceInstructorsSp"},
        {A_TankLable.get(), "A_TankLable"},
        {JOLButton_.get(), "JOLButton_"},
        {ColorLayer.get(), "ColorLayer"},
        {TankBackGround.get(), "TankBackGround"},
        {NoviceInstructorsSp.get(), "NoviceInstructorsSp"},
        {TankLable.get(), "TankLable"},
        {JOLButton.get(), "JOLButton"},
        {ColorNode.get(), "ColorNode"},
    };
    for (const auto& [node, name] : names)
        node->setName(name);
}

UserLeadLayer::TextBox UserLeadLayer::makeTextBox(Vec2 anchor) {
    TextBox text;
    text.box = engine::Sprite::create(kBoxPicture);
    text.box->setAnchorPoint(anchor);
    const Size box = text.box->contentSize();
    text.figure = engine::Sprite::create(LeadMarks::leaderHeadPicture());
    text.figure->setAnchorPoint({0.25, 0});
    text.box->addChild(text.figure);
    // The left 30 percent of the box is left to the portrait. In a box of 600 by 200 the text area
    // is 420 by 180 and hangs from the point (180, 180).
    text.line = RichTextNode::create(Size{0.7 * box.width, 0.9 * box.height}, "", "", kTextFontSize);
    text.line->setAnchorPoint({0, 1});
    text.line->setPosition(0.3 * box.width, 0.9 * box.height);
    text.box->addChild(text.line);
    text.skip = engine::Button::create(kSkipNormal, kSkipPressed, kSkipNormal);
    // The overlay's own touch rule answers a touch on it, before any button could.
    text.skip->setTouchEnabled(false);
    text.skip->setAnchorPoint({1, 1});
    text.skip->setPosition(box.width, box.height);
    // Read once when the box is built, whereas touchBegan asks skipShown() afresh for each touch.
    text.skip->setVisible(skipShown());
    text.box->addChild(text.skip, 1);
    return text;
}

UserLeadLayer::TextBox UserLeadLayer::talkBox() const {
    return {TankBackGround, NoviceInstructorsSp, TankLable, JOLButton};
}

UserLeadLayer::TextBox UserLeadLayer::pointingBox() const {
    return {A_TankBackGround, A_NoviceInstructorsSp, A_TankLable, JOLButton_};
}

void UserLeadLayer::placeBox(const TextBox& text, int people, int font) {
    if (!text.box) return;
    const Size box = text.box->contentSize();
    // Places 1 to 4 stack upwards along the right edge of the design column: in place 3 a box 200
    // high stands at y 400.
    if (people >= 1 && people <= 4) {
        text.figure->setVisible(true);
        text.figure->setAnchorPoint({0, 0});
        // Lets the portrait stick out of the box by a third of its width on the left.
        text.figure->setPosition(-text.figure->contentSize().width / 3, 0);
        text.box->setVisible(true);
        text.box->setAnchorPoint({1, 0});
        text.box->setPosition(columnRight(), (people - 1) * box.height);
    } else {
        // The box itself keeps the place an earlier row gave it.
        text.figure->setVisible(false);
    }
    // Decided after the place, so this has the last word: for any value but 1 the box is hidden,
    // and the portrait goes with it as its child.
    if (font == 1) {
        text.box->setVisible(true);
        text.box->setScale(1);
        text.box->setFlippedX(false);
        text.line->setPosition(0.3 * box.width, 0.9 * box.height);
    } else {
        text.box->setVisible(false);
    }
}

void UserLeadLayer::setLableTankPos(int people, int font) {
    placeBox(talkBox(), people, font);
}

void UserLeadLayer::setButtonTankPos(int people, int font) {
    placeBox(pointingBox(), people, font);
}

void UserLeadLayer::fastTick(double) {
    // Asked again on each refresh while NexLead is set; the flag is cleared as soon as the row is
    // presented or scheduled.
    if (NexLead && touchnode && isRunning()) waitForPresentation();
}

void UserLeadLayer::waitForPresentation() {
    switch (LeadType) {
        case 1:
            // A talk step needs no target and is shown at once, except on a partsButton row, which
            // waits a moment.
            if (buttonName == "partsButton") {
                NexLead = false;
                presentAfter(kPartsButtonDelay);
            } else {
                setLeadLayer();
            }
            return;
        case 3:
            NexLead = false;
            presentAfter(buttonName == "partsButton" ? kPartsButtonDelay : kTopBarDelay);
            return;
        case 10:
            NexLead = false;
            presentAfter(kSceneContainerDelay);
            return;
        case 2:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 11: {
            auto open = Dialog.lock();
            // The dialog found by loadRow may be closed by now, or may not have been open yet, so
            // it is looked up again.
            if (!open || !open->isRunning()) {
                open = BaseDialog::getDialogForName(dialogName);
                Dialog = open;
                // NexLead stays set, so the next refresh tries again until the dialog opens.
                if (!open) return;
            }
            // Cleared before the delay starts; otherwise each refresh in the meantime would
            // schedule another presentation.
            NexLead = false;
            presentAfter(dialogDelay());
            return;
        }
        default:
            return;
    }
}

double UserLeadLayer::dialogDelay() {
    // A third entry that is missing counts as 0, and so fails a line that asks for a certain
    // number.
    const long long third = engine::wholeOr(listAt(ChildUi, 3), 0);
    for (const DialogDelay& line : kDialogDelays) {
        if (line.dialog && dialogName != line.dialog) continue;
        if (line.button && buttonName != line.button) continue;
        if (line.thirdEntry != 0 && third != line.thirdEntry) continue;
        if (line.freezesList) {
            // A list that scrolled after the target was measured would carry it away from the
            // hole. A dialog without such a list is accepted.
            if (auto open = Dialog.lock())
                if (auto* list = dynamic_cast<engine::Widget*>(FieldPath::find(*open, "listView").node))
                    list->setTouchEnabled(false);
            listViewGlobalTouchBegin = true;
        }
        return line.seconds;
    }
    return kOtherDialogDelay;
}

void UserLeadLayer::presentAfter(double seconds) {
    // A copy of the current stay. If the overlay leaves and returns before the time is up, stay_
    // has gone from 0 to 1, say, and the old callback does nothing.
    const unsigned stay = stay_;
    engine::Director::instance().scheduler().scheduleOnce(
        engine::Lifetime::of(weak_from_this()).guard([this, stay](double) {
            if (stay_ == stay && isRunning()) setLeadLayer();
        }),
        seconds);
}

void UserLeadLayer::setLeadLayer() {
    // A talk step comes here straight from fastTick with the flag still set.
    NexLead = false;
    if (!touchnode || !isRunning()) return;
    ColorNode->setVisible(false);
    switch (LeadType) {
        case 1:
            talkStep();
            return;
        case 6:
            fixedRectangle();
            return;
        case 2:
        case 3:
        case 4:
        case 5:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            if (Node* target = findTarget()) {
                // Held weakly, because the target belongs to the game's own screens and may go at
                // any time.
                LeadButton = target->weak_from_this();
                initRectToSelf();
            } else {
                // A target that cannot be found must not lock the player in, so the step shows its
                // text and leaves the game usable.
                showPassThrough();
            }
            return;
        default:
            return;
    }
}

void UserLeadLayer::talkStep() {
    touchnode->setVisible(false);
    // The label still holds the text of an earlier step, so a row without text has to clear it.
    TankLable->setRichText(connt.empty() ? std::string() : getlocal(connt));
    ColorLayer->setVisible(true);
    ClickOrNo = true;
    setLableTankPos(peoplePos, fontPos);
}

// --- Finding the target

engine::Node* UserLeadLayer::findTarget() {
    // Each step type has its own starting node and its own reading of ChildUi. A failed lookup is
    // logged with its reason and returned as null, which makes the step a pass-through one.
    Found found;
    switch (LeadType) {
        case 2:
            found = setObj_2();
            break;
        case 3:
            found = setObj();
            break;
        case 4:
            found = setObj_3();
            break;
        case 5:
            found = setObj_5();
            break;
        case 7:
            found = setObj_7();
            break;
        case 8:
            found = setObj_8();
            break;
        case 9:
            found = setObj_9();
            break;
        case 10:
            found = setObj_10();
            break;
        case 11:
            found = setObj_11();
            break;
        default:
            found.error = "no target for a step of type " + std::to_string(LeadType);
    }
    if (!found.node)
        engine::log("UserLeadLayer: guide ", LeadId, " row ", Index, " (type ", LeadType, ", ",
                    dialogName.empty() ? std::string("no dialog") : dialogName, "): ", found.error,
                    "; the step lets touches through");
    return found.node;
}

UserLeadLayer::Found UserLeadLayer::setObj() {
    // Only whether the list has entries matters here, not what they are: with entries the button
    // is sought in the main screen's top bar, without them in the row's dialog.
    if (!ChildUi.empty()) {
        auto host = scene.lock();
        Node* mainUi = host ? host->getChildByTag(MainScene::kMainUiTag) : nullptr;
        return RowPath(ChildUi)
            .step("mainUiFeelingTopBtnUi")
            .name(buttonName, "leadButtonName")
            .from(mainUi, "the host's main screen");
    }
    return RowPath(ChildUi).name(buttonName, "leadButtonName").from(Dialog.lock().get(), dialogName);
}

UserLeadLayer::Found UserLeadLayer::setObj_2() {
    // Entries "list", any second value and 3 with the button "buy" give "list.allCells.3.buy"; the
    // second entry is not read.
    return RowPath(ChildUi)
        .entry(1)
        .step("allCells")
        .entry(3)
        .name(buttonName, "leadButtonName")
        .from(Dialog.lock().get(), dialogName);
}

UserLeadLayer::Found UserLeadLayer::setObj_3() {
    // Entries "a" and "b" with the button "ok" give "a.b.ok"; an empty list leaves just the
    // button.
    return RowPath(ChildUi)
        .entriesFrom(1)
        .name(buttonName, "leadButtonName")
        .from(Dialog.lock().get(), dialogName);
}

UserLeadLayer::Found UserLeadLayer::setObj_5() {
    RowPath path(ChildUi);
    path.entry(1);
    // Guide 18 points at the first slot after the ships already in the line-up.
    if (dialogName == "CampDialog" && engine::textOr(listAt(ChildUi, 1)) == "lineUpTankCells" &&
        Misc::instance().getLeadData() == 18) {
        const auto& tanks = Tank::instance();
        const auto inLineUp = static_cast<long long>(tanks.getAllTanks().size()) -
                              static_cast<long long>(tanks.getNoFormationTanks().size());
        // With 5 tanks, 3 of them outside the formation, 2 are in the line-up and the path goes to
        // slot 3.
        path.step(std::to_string(inLineUp + 1));
    } else {
        path.entry(3);
    }
    // The entries are used in the order 1, 3, 2: "cells", "icon" and 4 give "cells.4.icon". The
    // button name plays no part in the path.
    return path.entry(2).from(Dialog.lock().get(), dialogName);
}

UserLeadLayer::Found UserLeadLayer::setObj_7() {
    // The local pointer keeps the dialog alive while its fields are walked.
    auto open = Dialog.lock();
    Found tab = tabView(open.get(), dialogName, ChildUi);
    if (!tab.node) return tab;
    // Entries 1 and 2 have already chosen the tab, so the path starts with the third.
    return RowPath(ChildUi).entry(3).entry(4).name(buttonName, "leadButtonName").from(tab.node, "the tab");
}

UserLeadLayer::Found UserLeadLayer::setObj_8() {
    auto open = Dialog.lock();
    Found tab = tabView(open.get(), dialogName, ChildUi);
    if (!tab.node) return tab;
    return RowPath(ChildUi).entry(3).name(buttonName, "leadButtonName").from(tab.node, "the tab");
}

UserLeadLayer::Found UserLeadLayer::setObj_9() {
    auto open = Dialog.lock();
    Found tab = tabView(open.get(), dialogName, ChildUi);
    if (!tab.node) return tab;
    // The whole way is in the entries, and the button name is not used.
    return RowPath(ChildUi).entriesFrom(3).from(tab.node, "the tab");
}

UserLeadLayer::Found UserLeadLayer::setObj_10() {
    auto running = engine::Director::instance().runningScene();
    Node* container = running ? running->getChildByTag(kSceneContainerTag) : nullptr;
    if (!container)
        return {nullptr, "the running scene has no node tagged " + std::to_string(kSceneContainerTag)};
    RowPath path(ChildUi);
    // The second entry is optional, and the first is not read.
    if (!listAt(ChildUi, 2).is_null()) path.entry(2);
    return path.name(buttonName, "leadButtonName").from(container, "the scene's container");
}

UserLeadLayer::Found UserLeadLayer::setObj_11() {
    // Both steps come from the entries; the button name serves only the special cases in
    // initRectToSelf.
    return RowPath(ChildUi).entry(1).entry(2).from(Dialog.lock().get(), dialogName);
}

// --- Pointing

engine::Vec2 UserLeadLayer::toLayer(Vec2 screen) const {
    // Targets and touches are measured in screen coordinates, while children of touchnode are
    // placed in its own. touchRect stays in screen coordinates and must not be converted.
    return touchnode->convertToNodeSpace(screen);
}

void UserLeadLayer::setPointingLine() {
    // The talk panel of an earlier step would otherwise cover the target.
    ColorLayer->setVisible(false);
    if (!connt.empty()) {
        A_TankLable->setRichText(getlocal(connt));
        A_NoviceInstructorsSp->setVisible(true);
    } else {
        A_NoviceInstructorsSp->setVisible(false);
    }
    setButtonTankPos(peoplePos, fontPos);
}

void UserLeadLayer::initRectToSelf() {
    auto target = LeadButton.lock();
    if (!target) {
        showPassThrough();
        return;
    }
    setPointingLine();

    const Size size = target->contentSize();
    const Vec2 p = target->convertToWorldSpace({0, 0});
    // Converting both corners takes the scale of the target and its ancestors into account. On a
    // mirrored target w or h comes out negative.
    const Vec2 q = target->convertToWorldSpace({size.width, size.height});
    const double w = q.x - p.x;
    const double h = q.y - p.y;
    const Size screen = screenSize();
    Vec2 origin = p;
    Size hole{w, h};
    // Three areas are kept apart from here on: origin and hole for the gap in the veil, touch for
    // where a tap reaches the game, and hand for the point the hand refers to.
    Rect touch{p, {w, h}};
    Vec2 hand{p.x + w / 2, p.y + h / 2};
    auto set = [&](Vec2 o, Rect t, Size s) {
        origin = o;
        touch = t;
        hole = s;
    };
    const std::string firstChild = engine::textOr(listAt(ChildUi, 1));
    // The adjustments run from top to bottom, and each works from the measured p, w and h. A later
    // match therefore replaces an earlier one: a type 3 step on shopButton ends with the values
    // for shopButton.
    if (dialogName == "CampDialog" && buttonName == "part1")
        set({p.x + 3, p.y + 26}, {{p.x + 3, p.y + 26}, {w - 3, h - 26}}, {w - 3, h - 26});
    if (dialogName == "CampDialog" && firstChild == "skill1_CampTankSkillCellUi" &&
        buttonName == "mainButton")
        set({p.x, p.y + 18}, {{p.x, p.y + 18}, {w, h - 15}}, {w, h - 15});
    // For a button 100 by 100 the hole starts 2 below it and the tap area 5 below, both 90 by 90.
    if (dialogName == "ShopDialog" && buttonName == "closeButton")
        set({p.x, p.y - 0.02 * h}, {{p.x, p.y - 0.05 * h}, {0.9 * w, 0.9 * h}}, {0.9 * w, 0.9 * h});
    if (LeadType == 3) set({p.x, p.y - 0.11 * h}, {{p.x, p.y - 0.11 * h}, {w, 1.1 * h}}, {w, 1.1 * h});
    if (buttonName == "shopButton") set({p.x, p.y - 0.1 * h}, {p, {0.98 * w, 1.3 * h}}, {0.98 * w, 1.1 * h});
    if (dialogName == "ShopNewUiDialog" && buttonName == "shopleadButton") {
        const Vec2 o{screen.width / 2 + 35, p.y};
        set(o, {o, {w, h}}, {w, h});
        // The hole was moved to a fixed distance from the middle of the screen, so the hand has to
        // follow it.
        hand.x = screen.width / 2 + 100;
    }
    if (dialogName == "CampSkillUpgradeDialog" && buttonName == "upgradeButton") {
        const Vec2 o{p.x - 0.1 * w, p.y - 0.1 * h};
        set(o, {o, {1.2 * w, 1.2 * h}}, {1.2 * w, 1.2 * h});
    }
    if (dialogName == "ChallengeDialog" && buttonName == "seniorButton") {
        // The same area described from its other side: p.x 100 and w 80 become origin 180 and
        // width -80. A mirrored target, whose w is negative, comes out with a positive width.
        const Vec2 o{p.x + w, p.y};
        set(o, {o, {-w, h}}, {-w, h});
    }
    if (buttonName == "funcshouButton") {
        // The same exchange of sides, here on both axes.
        const Vec2 o{p.x + w, p.y + h};
        set(o, {o, {-w, -h}}, {-w, -h});
    }

    // The frame follows the tap area, except on shopButton, where the tap area is taller than the
    // button.
    const Size frame = buttonName == "shopButton" ? Size{w * 0.98, h} : touch.size;
    placeHole(origin, hole, {origin, frame});
    // A side may still be negative here; touchBegan normalises the area before it compares.
    touchRect = touch;

    // The hand's place by where the target lies; the moves go by the target's measured size, whichever
    // way it is mirrored.
    const double aw = std::abs(w);
    const double ah = std::abs(h);
    // The picture's own width, without the scale set in InitLeadLayer.
    const double s = handSp->contentSize().width;
    // On a screen 1000 wide a hand point beyond 700 counts as right, one below 300 as left, and
    // the rest as centre. The height is split in the same way.
    Column column = hand.x > 0.7 * screen.width   ? Column::Right
                    : hand.x < 0.3 * screen.width ? Column::Left
                                                  : Column::Centre;
    Band band = hand.y > 0.7 * screen.height   ? Band::Top
                : hand.y < 0.3 * screen.height ? Band::Bottom
                                               : Band::Middle;
    const long long third = engine::wholeOr(listAt(ChildUi, 3), 0);
    // Fixes the side for certain targets, whatever the screen position says. It has to run before
    // the hand's place is chosen below.
    auto force = [&](Column c, Band b) {
        column = c;
        band = b;
    };
    if (dialogName == "ShopNewUiDialog" && buttonName == "shopleadButton") force(Column::Right, Band::Middle);
    if (dialogName == "CampSkillUpgradeDialog" && buttonName == "upgradeButton")
        force(Column::Centre, Band::Middle);
    if (dialogName == "LongMarchEnterDialog" && buttonName == "btnPvp") force(Column::Centre, Band::Top);
    if (dialogName == "LongMarchEnterDialog" && buttonName == "btnPve") force(Column::Centre, Band::Middle);
    if (dialogName == "LongMarchDialog" && buttonName == "imageTitle" && (third == 2 || third == 3))
        force(Column::Centre, Band::Top);
    if (buttonName == "funcshouButton") force(Column::Right, Band::Middle);
    if (dialogName == "LongMarchDialog" && buttonName == "imageTitle" && third == 5)
        force(Column::Centre, Band::Middle);

    HandPlace place;
    switch (column) {
        // The hand stands beside the target, towards the middle of the screen. With the target's
        // centre at x 100, its width 80 and s 50, the hand goes to 100 + 35 + 40 = 175 and swings
        // further right.
        case Column::Left:
            if (band == Band::Bottom)
                place = {{hand.x, hand.y + ah / 2 + 0.7 * s}, -90, {0, kBounce}};
            else
                place = {{hand.x + 0.7 * s + aw / 2, hand.y}, 0, {kBounce, 0}};
            break;
        // A target at the top gets the hand below it, since there is little room above.
        case Column::Centre:
            if (band == Band::Top)
                place = {{hand.x, hand.y - 0.7 * s - ah / 2}, 90, {0, -kBounce}};
            else if (band == Band::Bottom)
                place = {{hand.x + aw / 2 + 0.7 * s, hand.y * 1.1}, 0, {kBounce, 0}};
            else if (dialogName == "LongMarchDialog")
                place = {{aw / 2, 2 * ah}, -90, {0, kBounce}};
            else
                place = {{hand.x, hand.y + 0.7 * s + ah / 2}, -90, {0, kBounce}};
            break;
        // The hand stays to the left of the target; near the top and bottom corners it is turned
        // and swings diagonally.
        case Column::Right:
            if (band == Band::Top)
                place = {{hand.x - 0.9 * aw, hand.y - 0.7 * s - ah / 2}, 135, {-kBounce, -kBounce}};
            else if (band == Band::Bottom)
                place = {{hand.x - 0.9 * aw, hand.y + ah / 2 + 0.5 * s}, -135, {-kBounce, kBounce}};
            else if (buttonName == "funcshouButton")
                place = {{hand.x + aw, hand.y}, -180, {-kBounce, 0}};
            else
                place = {{hand.x - aw / 2 - 0.7 * s, hand.y}, -180, {-kBounce, 0}};
            break;
    }
    bounceHand(place.at, place.degrees, place.bounce);

    touchnode->setVisible(true);
    // Must follow placeHole, which shows the veil each time. Without the veil the frame and hand
    // remain, and taps outside the area are still held back.
    clipNode->setVisible(!keepsScreenBright(dialogName));
    ClickOrNo = true;
}

void UserLeadLayer::fixedRectangle() {
    setPointingLine();
    // Read from the table again, because loadRow keeps none of the rectangle's fields.
    const nlohmann::json& row = userLeaderCfg::step(LeadId, Index);
    const double x = engine::numberOr(engine::member(row, "x"), 0);
    const double y = engine::numberOr(engine::member(row, "y"), 0);
    const double width = engine::numberOr(engine::member(row, "width"), 0);
    const double height = engine::numberOr(engine::member(row, "height"), 0);
    const Size screen = screenSize();
    // Offsets are taken from the middle of the design space: x 100 on a screen 768 wide becomes
    // 384 + (100 - 320) = 164.
    const Vec2 origin{screen.width / 2 + (x - kDesignColumn / 2),
                      screen.height / 2 + (y - kDesignHeight / 2)};
    placeHole(origin, {width, height}, {origin, {width, height}});
    touchRect = {origin, {width, height}};
    const double s = handSp->contentSize().width;
    // centerPoint was set by placeHole just above, so the order matters. The hand stands over the
    // rectangle and swings upwards.
    bounceHand({centerPoint.x, centerPoint.y + height / 2 + 0.7 * s}, -90, {0, kBounce});
    touchnode->setVisible(true);
    clipNode->setVisible(dialogName != "CampDialog" && dialogName != "ShopDialog");
    ClickOrNo = true;
}

void UserLeadLayer::placeHole(Vec2 origin, Size hole, Rect frame) {
    circleSpr->setPosition(toLayer(origin));
    // A hole 120 wide over a stencil 60 wide gives scale 2, and a negative width mirrors the
    // stencil. A picture without size gives 0 instead of a division by zero.
    circleSpr->setScaleX(circleSprS.width > 0 ? hole.width / circleSprS.width : 0);
    circleSpr->setScaleY(circleSprS.height > 0 ? hole.height / circleSprS.height : 0);
    // The stencil can be mirrored by its scale, but the frame is given a size, which must not be
    // negative.
    const Rect box = normalised(frame);
    KuangLine->setPosition(toLayer(box.origin));
    KuangLine->setPreferredSize(box.size);
    // Size and centre are kept for the ripple that touchBegan plays beside the hole.
    objWidth = hole.width;
    objHeight = hole.height;
    // Holds for negative sides too: origin 180 with width -80 has its centre at 140.
    centerPoint = {origin.x + hole.width / 2, origin.y + hole.height / 2};
    const double w = hole.width;
    const double h = hole.height;
    // The sparks start at opposite corners and run the same way round, so they stay half a round
    // apart.
    LeadMarks::runRound(*lights, toLayer(origin), {{w, 0}, {0, h}, {-w, 0}, {0, -h}}, kSparkSpeed);
    LeadMarks::runRound(*lights_2, toLayer({origin.x + w, origin.y + h}), {{-w, 0}, {0, -h}, {w, 0}, {0, h}},
                        kSparkSpeed);
    // An earlier pass-through step may have hidden these nodes.
    for (Node* node : {static_cast<Node*>(clipNode.get()), static_cast<Node*>(handSp.get()),
                       static_cast<Node*>(KuangLine.get()), static_cast<Node*>(lights.get()),
                       static_cast<Node*>(lights_2.get())})
        node->setVisible(true);
}

void UserLeadLayer::bounceHand(Vec2 at, double degrees, Vec2 bounce) {
    // The old swing has to end before the hand is placed, or it would go on shifting it from the
    // new spot.
    handSp->stopAllActions();
    handSp->setPosition(toLayer(at));
    handSp->setRotation(degrees);
    LeadMarks::swingForever(*handSp, bounce, kBounceSeconds);
}

void UserLeadLayer::showPassThrough() {
    setPointingLine();
    // Only the text box remains visible, as there is nothing to point at.
    for (Node* node : {static_cast<Node*>(clipNode.get()), static_cast<Node*>(handSp.get()),
                       static_cast<Node*>(KuangLine.get()), static_cast<Node*>(lights.get()),
                       static_cast<Node*>(lights_2.get())})
        node->setVisible(false);
    touchnode->setVisible(true);
    touchRect = {};
    passThrough_ = true;
    // The step counts as presented, so the game can still move the guide on through
    // setNextUserLead.
    ClickOrNo = true;
}

void UserLeadLayer::stopPointing() {
    // A guide may be started before the overlay has entered a scene and built its nodes.
    if (!touchnode) return;
    handSp->stopAllActions();
    for (const auto& spark : {lights, lights_2}) {
        spark->stopAllActions();
        // Otherwise a spark would rest at the old target until the next step is presented.
        spark->setPosition(kParked);
    }
}

void UserLeadLayer::setActionToClick(Vec2 point) {
    if (!touchnode) return;
    // objWidth and objHeight come from the latest placeHole call, so the rings fit the current
    // hole.
    LeadMarks::playTapRipple(*touchnode, toLayer(point), {objWidth, objHeight});
}

// --- Touches

bool UserLeadLayer::touchBegan(const engine::Touch& touch) {
    // True keeps the touch from the game, false lets it through. The skip button is tried first,
    // and the touch is then judged by the current row all the same.
    if (skipShown() && onSkipButton(touch.location)) skipGuides();
    if (ending_) return true;
    if (LeadType == 1) {
        // The step moves on when this same touch ends, not when it begins.
        talkTouch_ = touch.id;
        return true;
    }
    // No step of a known type is loaded, so the game keeps its touches.
    if (LeadType < 2 || LeadType > 11) return false;
    // The row is loaded but not yet shown; touches are held back so the player cannot act ahead of
    // the hint.
    if (!ClickOrNo) return true;
    if (passThrough_ || normalised(touchRect).contains(touch.location)) return false;
    // A tap beside the hole is answered with a ripple at the hole's centre, to draw the eye to it.
    setActionToClick(centerPoint);
    return true;
}

void UserLeadLayer::touchEnded(const engine::Touch& touch) {
    // A second finger has its own id, so lifting it does not move the step on.
    if (!talkTouch_ || *talkTouch_ != touch.id) return;
    talkTouch_.reset();
    // Asked again at the end of the touch, since the row may have changed while the finger was
    // down.
    if (LeadType == 1 && !ending_) setLeadData();
}

bool UserLeadLayer::skipShown() const {
    const long long marker = loginCfg::instance().skipShownMarker();
    // A missing key reads as 0, so without the test for a zero marker an unset marker would match
    // it.
    return DEBUG != 0 && marker != 0 && engine::KeyValueStore::current().getInteger(kSkipKey, 0) == marker;
}

bool UserLeadLayer::onSkipButton(Vec2 point) const {
    // Both text boxes carry such a button, and only one that is on screen may count. The buttons
    // take no touches themselves, so their area is tested directly.
    for (const engine::Button* button : {JOLButton_.get(), JOLButton.get()})
        if (shown(button) && button->hitTest(point)) return true;
    return false;
}

void UserLeadLayer::skipGuides() {
    GameRequests(engine::Lifetime::of(weak_from_this())).setguide(onSuccess([this](const nlohmann::json&) {
        // Starts whichever guide the player's data names once the reply is in, from its beginning;
        // no number there counts as 0.
        setLeadId(Player::instance().tutorial().value().value_or(0));
    }));
}
