/*
 * Draws the campaign map one chapter at a time and handles page turns, gate taps and the animation
 * that opens a new gate. onEnter() settles the current gate and the furthest open page, then
 * setCurrentShowLayer() checks the wanted page and rebuilds `pLayerShow_` through
 * createGateShow(). Each gate is made closed by addGateNode(), and pLayWaveAnimation() then opens
 * it, lights it or leaves it grey. `pGameLevel_` is the current gate counted over the campaign,
 * `pGameWave_` the page on show, and `pNewWave_` stays set until the new gate's opening has
 * played. Page changes destroy the gate nodes, so delayed callbacks hold them weakly.
 */
#include "app/ui/challenge/ChallengeJuniorUi.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpener.h"
#include "app/managers/AudioManger.h"
#include "app/models/Challenge.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/challenge/SixteenBitTextures.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/TouchDispatcher.h"

namespace {

// Made by name with the gate type (0 or absent: the normal map, 1: the elite map).
std::shared_ptr<BaseUi> makeMap(const nlohmann::json& args) {
    const nlohmann::json& first = args.is_array() && !args.empty() ? args[0] : nlohmann::json();
    // A map made by name has an empty callback, so it tells nobody which page it shows;
    // setCurrentShowLayer() tests for that.
    return BaseUi::make<ChallengeJuniorUi>(ChallengeJuniorUi::Callback{},
                                           static_cast<int>(engine::wholeOr(first, 0)));
}
const engine::ClassRegistrar<BaseUi, ChallengeJuniorUi> registrar{"ChallengeJuniorUi", &makeMap};
const DevOpener devOpener{"ChallengeJuniorUi", {.arguments = {{"gateType", DevOpener::Kind::Number, true}}}};

// The normal map that is currently entered, or null; the elite map never sets it. It owns nothing,
// so both onExit() and the destructor clear it.
ChallengeJuniorUi* gCurrent = nullptr;

constexpr const char* kBattleSheet = "ccs/UiImages/battle/";
constexpr int kGateButtonTag = 100;
constexpr int kIconTag = 1;
constexpr int kNameTag = 2;
constexpr int kFirstStarTag = 101;
constexpr int kLightOrder = 1;
constexpr int kGateNodeOrder = 5;
constexpr int kLineOrder = 2;
// The swipe layer (10) lies above the page (5), and the page buttons are added one order higher
// still, at 11.
constexpr int kPageLayerOrder = 5;
constexpr int kSwipeLayerOrder = 10;
constexpr int kSwipeLayerTag = 100;
constexpr int kArrowOrder = 10;
constexpr double kStarsBelow = 60;
constexpr int kNoPendingGuide = 100;

engine::Size screen() {
    return engine::Director::instance().winSize();
}

// Gates count from 1, so 1 is subtracted before dividing: gate 4 gives 3 / 4 + 1 = 1 and gate 5
// gives 4 / 4 + 1 = 2.
int pageOf(int gate) {
    return (gate - 1) / 4 + 1;
}

// The fallback is used both before the common configuration is loaded and when it lacks the name.
engine::Color3B named(const char* colour, engine::Color3B fallback) {
    if (!commonCfg::isLoaded()) return fallback;
    if (auto rgb = commonCfg::instance().colour(colour)) return {rgb->r, rgb->g, rgb->b};
    return fallback;
}

bool jpEdition() {
    return getPlatLanguage() == "jp";
}

// A bar that fills from 0 to 100 % over its duration.
class ProgressFill : public engine::ActionInterval {
  public:
    explicit ProgressFill(double duration) : ActionInterval(duration) {}
    void update(double t) override {
        // On a target that is not a ProgressTimer the action does nothing and still lasts its full
        // duration.
        if (auto* bar = dynamic_cast<engine::ProgressTimer*>(target_))
            bar->setPercentage(std::clamp(t, 0.0, 1.0) * 100);
    }
};

// The light of the current gate, built from its layout; its frame events go to `onEvent`.
class GateLight : public BaseUi {
  public:
    using OnEvent = std::function<void(GateLight& light, const std::string& name)>;
    explicit GateLight(OnEvent onEvent)
        : BaseUi(ChallengeJuniorUi::kLightLayout), onEvent_(std::move(onEvent)) {}
    std::string className() const override { return "ChallgeGateEffectUi"; }

  protected:
    void onFrameEvent(const engine::FrameEvent& event) override {
        // Frames whose event has no name are ignored.
        if (onEvent_ && !event.name.empty()) onEvent_(*this, event.name);
    }

  private:
    OnEvent onEvent_;
};

// startGateLight() plays frames 0 to 40 first, then 41 to 140 once after the button has grown, and
// repeats 51 to 140 when the loop event comes.
constexpr int kLightIntroEnd = 40;
constexpr int kLightLoopStart = 51;
constexpr int kLightEnd = 140;

}  // namespace

// Any gate type other than 1 is stored as 0, so `gateType_` and `isElite_` cannot disagree.
ChallengeJuniorUi::ChallengeJuniorUi(Callback callback, int gateType)
    : callback_(std::move(callback)), gateType_(gateType == 1 ? 1 : 0), isElite_(gateType == 1) {}

ChallengeJuniorUi::~ChallengeJuniorUi() {
    // The comparison keeps a map that goes away from clearing the registration of another one.
    if (gCurrent == this) gCurrent = nullptr;
}

ChallengeJuniorUi* ChallengeJuniorUi::instance() {
    return gCurrent;
}

// The "jp" language swaps the pictures of pages 1 and 3. Only the background goes through here;
// title, story text and gates keep the real page number.
int ChallengeJuniorUi::pictureNumber(int page) {
    if (jpEdition() && page == 1) return 3;
    if (jpEdition() && page == 3) return 1;
    return page;
}

// Prepares the fixed parts and the counters but draws no page; the first one is drawn by
// onEnter().
void ChallengeJuniorUi::init() {
    BaseUi::init();
    setContentSize(screen());
    curChapter_ = static_cast<int>(Challenge::instance().getCurIndex(isElite_));
    createShowUI();
    createScrollLayer();
    pGameLevelMax_ = static_cast<int>(engine::arrayOr(gameCfg::get("wavePosData")).size());
    // Whole chapters only: 32 positions give 8 pages, and 30 would give 7, because the division
    // drops the rest.
    pGameWaveMax_ = pGameLevelMax_ / 4;
    pNewWave_ = false;
    pGameLevel_ = curChapter_;
    pGameOpenWave_ = pageOf(pGameLevel_);
    pGameWave_ = pageOf(pGameLevel_);
}

void ChallengeJuniorUi::createShowUI() {
    const engine::Size size = screen();
    pLayerShow_ = std::make_shared<engine::Node>();
    pLayerShow_->setContentSize(size);
    addChild(pLayerShow_, kPageLayerOrder);

    chapterDescLabel_ = engine::Label::create("", getFont(), 16);
    chapterDescLabel_->setDimensions({450, 150});
    chapterDescLabel_->setAnchorPoint({1, 1});
    chapterDescLabel_->setPosition(size.width - 16, 220);
    chapterDescLabel_->setName("chapter_descLabel");
    // A child of the map itself and not of `pLayerShow_`, so it survives the clearing at each page
    // change and only its text is replaced.
    addChild(chapterDescLabel_, kPageLayerOrder + 1, kStoryTargetTag);

    const char* names[2] = {"lastPageButton", "nextPageButton"};
    const char* keys[2] = {"challenge_last_chapter", "challenge_next_chapter"};
    for (int i = 0; i < 2; ++i) {
        auto button = engine::Button::create();
        button->setScale9Enabled(true);
        button->setContentSize({200, 50});
        button->setName(names[i]);
        button->setPosition(i == 0 ? 60 : size.width - 60, size.height - 150);
        auto arrow = PlatformManager::instance().createSprite(std::string(kBattleSheet) + "arrow_5.png");
        arrow->setPosition(i == 0 ? 50 : 150, 25);
        if (i == 1) arrow->setFlippedX(true);
        button->addChild(arrow);
        auto label = engine::Label::create(getlocal(keys[i]), getFont(), 28);
        label->setPosition(i == 0 ? 150 : 50, 25);
        button->addChild(label);
        const int step = i == 0 ? -1 : 1;
        // Only the Began event enlarges the button; whichever event follows returns it to normal
        // size.
        button->addTouchEventListener([](engine::Widget& widget, engine::TouchEventType type) {
            widget.setScale(type == engine::TouchEventType::Began ? 1.2 : 1.0);
        });
        button->addClickEventListener(guarded([this, step](engine::Widget&) { turnPage(step); }));
        addChild(button, kSwipeLayerOrder + 1);
        pPageBtnArr_[i] = button;
    }
}

void ChallengeJuniorUi::createScrollLayer() {
    pLayerTouch_ = std::make_shared<engine::Node>();
    pLayerTouch_->setContentSize(screen());
    addChild(pLayerTouch_, kSwipeLayerOrder, kSwipeLayerTag);
    swipeListener_ = std::make_shared<engine::TouchListener>();
    // Touches must pass on to the gate buttons, which lie beneath this layer.
    swipeListener_->setSwallowTouches(false);
    ChallengeJuniorUi* self = this;
    swipeListener_->onBegan = [self](const engine::Touch& touch) { return self->onSwipeBegan(touch); };
    swipeListener_->onMoved = [self](const engine::Touch& touch) { self->onSwipeMoved(touch); };
    swipeListener_->onEnded = [self](const engine::Touch&) { self->pBeganPos_.reset(); };
    swipeListener_->onCancelled = [self](const engine::Touch&) { self->pBeganPos_.reset(); };
    // Starts disabled; fastTick() enables it once the campaign dialog is on top.
    swipeListener_->setEnabled(false);
    engine::TouchDispatcher::instance().attach(*pLayerTouch_, swipeListener_);
}

bool ChallengeJuniorUi::onSwipeBegan(const engine::Touch& touch) {
    // A second finger is refused while the first is tracked. The position must therefore be reset
    // when a touch ends, is cancelled or is dropped by fastTick(), or no later swipe would start.
    if (pBeganPos_) return false;
    pBeganPos_ = touch.location;
    pIsUpdate_ = false;
    return true;
}

void ChallengeJuniorUi::onSwipeMoved(const engine::Touch& touch) {
    if (!pBeganPos_ || pIsUpdate_) return;
    const double distance = pBeganPos_->x - touch.location.x;
    // The finger must move by more than kSwipeDistance sideways. `pIsUpdate_` then blocks further
    // turns until the next touch begins, so one swipe turns one page however long it is.
    if (std::abs(distance) <= kSwipeDistance) return;
    pIsUpdate_ = true;
    // A positive distance means the finger moved left, which leads to the next page.
    turnPage(distance > 0 ? 1 : -1);
}

void ChallengeJuniorUi::turnPage(int step) {
    // The number may leave the valid range here; setCurrentShowLayer() puts it back. On page 8 of
    // 8 a step forward makes 9, which is reset to 8 without a redraw.
    pGameWave_ += step;
    setCurrentShowLayer(pGameWave_);
}

// The elite gate is read afresh on each entry. The normal one changes only while a new unlock is
// flagged, and otherwise keeps the value that init() or an earlier entry gave it.
void ChallengeJuniorUi::updateCurrentGate() {
    auto& challenge = Challenge::instance();
    if (isElite_) {
        curChapter_ = static_cast<int>(challenge.getCurIndex(true));
    } else if (Misc::instance().getIsUnlockNewBigChallenge()) {
        const std::string next = challenge.getNextChallengeId(challenge.getMaxId(false));
        // The third and fourth characters hold the gate: an id beginning 1105 gives 0 x 10 + 5 =
        // gate 5. A shorter id leaves the gate as it was.
        if (next.size() >= 4) curChapter_ = (next[2] - '0') * 10 + (next[3] - '0');
    }
}

void ChallengeJuniorUi::onEnter() {
    BaseUi::onEnter();
    updateCurrentGate();
    pGameLevel_ = curChapter_;
    // Must be set before setCurrentShowLayer(), which refuses pages beyond it.
    pGameOpenWave_ = pageOf(pGameLevel_);
    auto& misc = Misc::instance();
    const bool newGate =
        isElite_ ? misc.getIsUnlockNewBigEliteChallenge() : misc.getIsUnlockNewBigChallenge();
    if (newGate) {
        // Set before the page is drawn, because pLayWaveAnimation() reads it to choose the opening
        // animation. The unlock flag in Misc is cleared below, so a later entry does not start the
        // animation again on its account.
        pNewWave_ = true;
        pGameWave_ = pageOf(pGameLevel_);
        setCurrentShowLayer(pGameWave_);
        if (isElite_)
            misc.setIsUnlockNewBigEliteChallenge(false);
        else
            misc.setIsUnlockNewBigChallenge(false);
        AudioManger::instance().playSound("newPass");
    } else {
        if (!isElite_) {
            const std::string last = engine::valueText(misc.getLastAttackChallengeId());
            // The second character is the chapter counted from 0, so an id beginning 11 returns
            // the player to page 2. With an empty, "0" or unreadable id the map keeps the page it
            // had.
            if (!last.empty() && last != "0" && last.size() >= 2 && last[1] >= '0' && last[1] <= '9')
                pGameWave_ = last[1] - '0' + 1;
        }
        setCurrentShowLayer(pGameWave_);
    }
    if (!isElite_) gCurrent = this;
}

void ChallengeJuniorUi::onExit() {
    BaseUi::onExit();
    if (gCurrent == this) gCurrent = nullptr;
}

void ChallengeJuniorUi::fastTick(double) {
    const auto top = BaseDialog::topDialog();
    // Swiping works only while the campaign dialog is the top one, so a drag over another dialog
    // does not turn the page behind it.
    pTouchState_ = top && top->className() == "ChallengeDialog";
    if (swipeListener_) swipeListener_->setEnabled(pTouchState_);
    // A swipe under way is forgotten, since its end may not reach a disabled listener and a stale
    // start would block the next touch.
    if (!pTouchState_) pBeganPos_.reset();
}

// Draws `page`, which the caller must already have stored in `pGameWave_`. A page out of range
// only corrects `pGameWave_` and leaves the present drawing alone. The result is true on every
// path, so it does not tell whether anything was drawn.
bool ChallengeJuniorUi::setCurrentShowLayer(int page) {
    if (page < 1) {
        pGameWave_ = 1;
        return true;
    }
    if (page > pGameWaveMax_) {
        pGameWave_ = std::max(pGameWaveMax_, 1);
        return true;
    }
    // Checked after the last page, so a step past the end of the campaign gives no toast. The
    // toast for a chapter not yet open appears only when isGuideIdle() is true.
    if (page > pGameOpenWave_) {
        pGameWave_ = pGameOpenWave_;
        if (isGuideIdle()) CommonDialogTool::tips(getlocal("challenge_WaveTips"));
        return true;
    }
    pPageBtnArr_[0]->setVisible(page != 1);
    // Hidden on the last page, unless that is also page 1.
    pPageBtnArr_[1]->setVisible(page == 1 || page != pGameWaveMax_);
    if (callback_) callback_(page);
    chapterDescLabel_->setString(getlocal("challenge_chapterStroy" + std::to_string(page)));
    // Removing the old gates and lines also lets the weak pointers held by pending animations
    // expire.
    pLayerShow_->removeAllChildren();
    pMapScale_ = 1;

    std::shared_ptr<engine::Sprite> picture;
    {
        // The enclosing braces end this object's life as soon as the background is made, before
        // any gate sprite is created.
        const SixteenBitTextures sixteenBit;
        picture = PlatformManager::instance().createSprite("ccs/BigImages/background/stage_" +
                                                           std::to_string(pictureNumber(page)) + ".webp");
    }
    const engine::Size own = picture ? picture->contentSize() : screen();
    const engine::Size size = screen();
    if (picture) {
        // Only a picture smaller than the screen in some direction is enlarged. The larger factor
        // wins so that no edge stays bare: 1000 x 500 on a 1200 x 800 screen gives max(1.2, 1.6) =
        // 1.6.
        if (own.width > 0 && own.height > 0 && (own.width < size.width || own.height < size.height))
            picture->setScale(std::max(size.width / own.width, size.height / own.height));
        picture->setPosition(size.width / 2, size.height / 2);
        pLayerShow_->addChild(picture, 0);
    }
    createGateShow(page, own);
    return true;
}

void ChallengeJuniorUi::createGateShow(int page, engine::Size picture) {
    const engine::Size size = screen();
    // The corner from which gate and line positions are measured, for a picture centred on the
    // screen. With scale 1, a picture 1400 wide on a screen 1200 wide starts at x = 600 - 700 =
    // -100.
    pictureOrigin_ = {size.width / 2 - picture.width / 2 * pMapScale_,
                      size.height / 2 - picture.height / 2 * pMapScale_};
    const nlohmann::json& points = gameCfg::get("wavePosData");
    std::vector<std::pair<int, std::shared_ptr<engine::Node>>> gates;
    // Page 2 covers gates 5 to 8. A gate without a position entry is skipped and the others are
    // still drawn.
    for (int gate = 4 * page - 3; gate <= 4 * page; ++gate) {
        const nlohmann::json& entry = listAt(points, gate);
        if (!entry.is_object()) {
            engine::log("ChallengeJuniorUi: gate ", gate, " has no position entry; it is not drawn");
            continue;
        }
        const engine::Vec2 at{pictureOrigin_.x + engine::numberOr(entry["x"], 0) * pMapScale_,
                              pictureOrigin_.y + engine::numberOr(entry["y"], 0) * pMapScale_};
        auto node = addGateNode(gate, at);
        pLayerShow_->addChild(node, kGateNodeOrder);
        gates.emplace_back(gate, node);
    }
    // A second pass, so that all gates of the page are in the layer before the first line or light
    // is added.
    for (auto& [gate, node] : gates)
        pLayWaveAnimation(gate, *node);
}

int ChallengeJuniorUi::gateStars(int gate) const {
    auto& challenge = Challenge::instance();
    // Elite stars are looked up by stage id, normal ones by chapter and gate.
    if (isElite_) return static_cast<int>(challenge.getStar(Challenge::eliteStageId(gate), true));
    return static_cast<int>(challenge.getMaxChallengeStar(pageOf(gate), gate));
}

// Builds a gate's button, name and three star slots around the node's origin. The gate comes out
// closed, and pLayWaveAnimation() decides afterwards whether it opens.
std::shared_ptr<engine::Node> ChallengeJuniorUi::addGateNode(int gate, engine::Vec2 at) {
    const nlohmann::json& entry = listAt(gameCfg::get("wavePosData"), gate);
    auto node = std::make_shared<engine::Node>();
    node->setPosition(at);
    node->setName("gate" + std::to_string(gate));

    auto icon = PlatformManager::instance().createSprite(std::string(kBattleSheet) +
                                                         engine::textOr(engine::member(entry, "icon")));
    const engine::Size iconSize = icon->contentSize();
    auto button = engine::Button::create();
    button->setScale9Enabled(true);
    button->setContentSize(iconSize);
    button->setName("gateButton" + std::to_string(gate));
    icon->setPosition(iconSize.width / 2, iconSize.height / 2);
    button->addChild(icon, 2, kIconTag);
    const std::string nameKey = isElite_ ? "challenge_" + Challenge::eliteStageId(gate)
                                         : "challenge_indexName_" + std::to_string(gate);
    auto name = engine::Label::create(getlocal(nameKey), getFont(), 28);
    name->enableShadow({0, 0, 0, 255}, {2, -2});
    name->setPosition(iconSize.width / 2, iconSize.height + 15);
    button->addChild(name, 3, kNameTag);
    std::weak_ptr<engine::Node> weakIcon = icon;
    button->addTouchEventListener([weakIcon](engine::Widget&, engine::TouchEventType type) {
        if (auto picture = weakIcon.lock())
            picture->setScale(type == engine::TouchEventType::Began ? 1.2 : 1.0);
    });
    // The gate's action runs before the tutorial moves to its next step.
    button->addClickEventListener(guarded([this, gate](engine::Widget&) {
        onTouchGameLevel(gate, gateType_);
        setNextUserLead();
    }));
    node->addChild(button, 5, kGateButtonTag);

    const int stars = gateStars(gate);
    const char* filled = isElite_ ? "star_gold.png" : "star_silver.png";
    for (int i = 1; i <= 3; ++i) {
        auto slot = PlatformManager::instance().createSprite(std::string(kBattleSheet) + "star_flute.png");
        const double width = slot->contentSize().width;
        // Centres the three slots under the gate: with a width of 30 they stand at -30, 0 and 30.
        slot->setPosition((i - 2) * width, -kStarsBelow);
        if (i <= stars) {
            auto star = PlatformManager::instance().createSprite(std::string(kBattleSheet) + filled);
            star->setPosition(width / 2, slot->contentSize().height / 2);
            slot->addChild(star);
        }
        node->addChild(slot, 6, kFirstStarTag + i - 1);
    }
    setWaveButtonSwitch(*node, false);
    return node;
}

// Switches look and behaviour together: a closed gate has a grey icon, a pale name and a button
// that takes no clicks. The parts are found by the tags set in addGateNode(), so those must stay
// in step.
void ChallengeJuniorUi::setWaveButtonSwitch(engine::Node& gateNode, bool open) {
    auto* button = dynamic_cast<engine::Button*>(gateNode.getChildByTag(kGateButtonTag));
    if (!button) return;
    if (auto* icon = button->getChildByTag(kIconTag)) open ? greyOff(icon) : greyOn(icon);
    button->setEnabled(open);
    button->setBright(open);
    if (auto* name = button->getChildByTag(kNameTag))
        name->setColor(open ? named("colorYellowMain", {255, 241, 0})
                            : named("colorDarkYellow", {255, 255, 217}));
}

// Draws the line that leaves `gate` for the next one. With `fill` it grows from `percent`, waits
// and then calls `filled`; without `fill` the callback is not used.
void ChallengeJuniorUi::drawLine(int gate, double percent, bool fill, std::function<void()> filled) {
    const nlohmann::json& entry = listAt(gameCfg::get("waveLinePosData"), gate);
    if (!entry.is_object()) {
        engine::log("ChallengeJuniorUi: the line from gate ", gate,
                    " has no position entry; it is not drawn");
        // Called even though there is no line to fill, or the gate waiting at its end would stay
        // closed.
        if (filled) filled();
        return;
    }
    auto sprite = PlatformManager::instance().createSprite(std::string(kBattleSheet) +
                                                           engine::textOr(engine::member(entry, "icon")));
    auto bar = engine::ProgressTimer::create(sprite);
    bar->setType(engine::ProgressTimer::Type::Bar);
    // The midpoint on the left edge and a change rate along x only make the bar grow from left to
    // right. The mirroring below reverses that, so the fill still runs along the turned picture.
    bar->setMidpoint({0, 0.5});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(percent);
    bar->setPosition(pictureOrigin_.x + engine::numberOr(entry["x"], 0) * pMapScale_,
                     pictureOrigin_.y + engine::numberOr(entry["y"], 0) * pMapScale_);
    if (engine::numberOr(engine::member(entry, "flipx"), 0) == 1) bar->setScaleX(-1);
    if (engine::numberOr(engine::member(entry, "flipy"), 0) == 1) bar->setScaleY(-1);
    bar->setRotation(engine::numberOr(engine::member(entry, "r"), 0));
    bar->setName("line" + std::to_string(gate));
    pLayerShow_->addChild(bar, kLineOrder);
    if (!fill) return;
    // `filled` comes last in the sequence, so the next gate opens only after the line is full and
    // the delay has passed.
    bar->runAction(engine::sequence(std::make_shared<ProgressFill>(kLineFillSeconds),
                                    std::make_shared<engine::DelayTime>(kOpenDelaySeconds),
                                    std::make_shared<engine::CallFunc>(std::move(filled))));
}

void ChallengeJuniorUi::pLayWaveAnimation(int gate, engine::Node& gateNode) {
    // The current gate's button starts hidden; the light's "startChange" event shows it again.
    if (auto* button = gateNode.getChildByTag(kGateButtonTag)) button->setVisible(gate != pGameLevel_);
    const bool newlyOpened = pNewWave_ && gate == pGameLevel_;
    std::weak_ptr<engine::Node> weakNode = gateNode.shared_from_this();
    // May run long after this method returns, once a line has filled, so it looks the node up
    // again. If the page was changed meanwhile, `pNewWave_` stays set and the animation plays when
    // the page is next drawn.
    auto openNew = [this, weakNode] {
        auto node = weakNode.lock();
        if (!node) return;
        setWaveButtonSwitch(*node, true);
        startGateLight(*node);
        pNewWave_ = false;
    };
    // Called only before this method returns, which is why it may hold the node by reference.
    auto settled = [this, gate, &gateNode] {
        if (gate <= pGameLevel_) setWaveButtonSwitch(gateNode, true);
        if (gate == pGameLevel_) startGateLight(gateNode);
    };
    // The first gate of a chapter has no line leading to it. With gate 6 current on page 2, gate 5
    // opens at once, gate 6 gets a full line and the light, and gates 7 and 8 stay grey without a
    // line.
    if ((gate - 1) % 4 != 0) {
        if (!newlyOpened && gate > pGameLevel_) return;
        if (newlyOpened) {
            drawLine(gate - 1, 0, true, openNew);
            return;
        }
        drawLine(gate - 1, 100, false, {});
        settled();
        return;
    }
    if (newlyOpened)
        openNew();
    else
        settled();
}

// Adds the light and lets its frame events drive the rest: "startChange" pauses it while the
// button grows, and "startLoop" makes it repeat.
void ChallengeJuniorUi::startGateLight(engine::Node& gateNode) {
    std::weak_ptr<engine::Node> weakNode = gateNode.shared_from_this();
    auto light = BaseUi::make<GateLight>([weakNode](GateLight& self, const std::string& name) {
        auto node = weakNode.lock();
        if (!node) return;
        if (name == "startChange") {
            self.stopCCSAction();
            auto* button = node->getChildByTag(kGateButtonTag);
            if (!button) return;
            button->setVisible(true);
            button->setScale(0.1);
            std::weak_ptr<engine::Node> weakLight = self.shared_from_this();
            // The button overshoots to 1.2 and settles at 1.0, half a second in all, before the
            // light plays on. Light and gate are held weakly because a page change can remove both
            // in that time.
            button->runAction(engine::sequence(
                std::make_shared<engine::ScaleTo>(0.4, 1.2), std::make_shared<engine::ScaleTo>(0.1, 1.0),
                std::make_shared<engine::CallFunc>([weakLight, weakNode] {
                    auto lightNode = std::static_pointer_cast<GateLight>(weakLight.lock());
                    auto gate = weakNode.lock();
                    if (!lightNode || !gate) return;
                    lightNode->playCCSAction(kLightIntroEnd + 1, kLightEnd, false);
                    const auto& player = Player::instance();
                    const long long level = player.level();
                    const auto cleared = engine::numberOrTextOf(Challenge::instance().getMaxId(false));
                    // The arrow needs a low enough level, a cleared id that reads as a number of
                    // at least 100103, and a tutorial past its last compulsory guide. An id that
                    // is no number means no arrow.
                    if (level <= kArrowMaxLevel && cleared && *cleared >= 100103 &&
                        !player.tutorial().beforeLastCompulsoryGuide()) {
                        auto arrow = PlatformManager::instance().createSprite(
                            "ccs/UiImages/common/common_img_arrow.png");
                        arrow->setRotation(-90);
                        arrow->setScale(0.7);
                        arrow->setPosition(0, 100);
                        arrow->setName("pointingArrow");
                        // The two moves cancel out, so the arrow bobs without drifting.
                        arrow->runAction(std::make_shared<engine::RepeatForever>(
                            engine::sequence(std::make_shared<engine::MoveBy>(0.5, engine::Vec2{0, -20}),
                                             std::make_shared<engine::MoveBy>(0.5, engine::Vec2{0, 20}))));
                        // Belongs to the gate node and so disappears with it at the next page
                        // change.
                        gate->addChild(arrow, kArrowOrder);
                    }
                })));
        } else if (name == "startLoop") {
            self.playCCSAction(kLightLoopStart, kLightEnd, true);
        }
    });
    light->setName("gateLight");
    gateNode.addChild(light, kLightOrder);
    // Plays the intro once; what follows depends on the events of the layout's frames.
    light->playCCSAction(0, kLightIntroEnd, false);
}

// Chooses what a gate tap opens. Elite gates have one dialog; normal gates use the older dialog
// unless `isNewChallengeUi` is 1, and then the new one, which a one-time lead layer may replace
// for a single tap.
void ChallengeJuniorUi::onTouchGameLevel(int gate, int gateType) {
    curIndex_ = gate;
    if (gateType == 1) {
        SceneDialogs::open("ChallengeSeniorChallengeDialog", nlohmann::json::array({gate}));
        return;
    }
    const int page = pageOf(gate);
    const nlohmann::json args = nlohmann::json::array({page, gate});
    if (platCfg().running().number("isNewChallengeUi") != 1) {
        SceneDialogs::open("ChallengeBigChallengeDialog", args);
        return;
    }
    auto& misc = Misc::instance();
    const std::string mark = engine::valueText(misc.getShowLeadBigChallengeId());
    if (!jpEdition() && !mark.empty() && mark != "0") {
        auto& challenge = Challenge::instance();
        const std::string next = challenge.getNextChallengeId(challenge.getMaxId(false));
        if (next.size() >= 4) {
            // `chapter_` counts from 0 and `index_` is the campaign-wide gate. An id beginning
            // 1105 gives 1 and 5, which matches a tap on gate 5, as its page 2 minus 1 is 1.
            chapter_ = next[1] - '0';
            index_ = (next[2] - '0') * 10 + (next[3] - '0');
        }
        if (page - 1 == chapter_ && gate == index_ && misc.getLeadData() == kNoPendingGuide) {
            addLeadLayer();
            // Clears the mark, so the next tap on the same gate opens the dialog.
            misc.setShowLeadBigChallengeId(0);
            return;
        }
    }
    SceneDialogs::open("ChallengeNewBigChallengeDialog", args);
}

// Relies on `chapter_` and `index_` as onTouchGameLevel() last decoded them; the 1 turns the
// chapter back into a page number.
void ChallengeJuniorUi::enterBigChallenge() {
    SceneDialogs::open("ChallengeNewBigChallengeDialog", nlohmann::json::array({chapter_ + 1, index_}));
}

void ChallengeJuniorUi::addLeadLayer() {
    auto scene = engine::Director::instance().runningScene();
    if (!scene) return;
    const engine::Size size = screen();
    auto overlay = engine::LayerColor::create({0, 0, 0, 100}, size);
    overlay->setName("challengeLeadLayer");
    std::weak_ptr<engine::Node> weakOverlay = overlay;
    // The continue button lies inside the overlay and keeps this function, so a strong pointer
    // would make the overlay own itself and never be freed.
    auto removeAll = [weakOverlay] {
        if (auto node = weakOverlay.lock()) node->removeFromParent();
    };
    auto listener = std::make_shared<engine::TouchListener>();
    listener->setSwallowTouches(true);
    // A touch closes the layer as soon as it begins, and swallowing it keeps it from the map
    // beneath.
    listener->onBegan = [removeAll](const engine::Touch&) {
        removeAll();
        return true;
    };
    engine::TouchDispatcher::instance().attach(*overlay, listener, -kLeadLayerOrder);

    auto panel =
        PlatformManager::instance().createSprite("ccs/UiImages/common/commonPanelParts_img_duihua.png");
    const engine::Size panelSize = panel->contentSize();
    panel->setAnchorPoint({0.5, 0});
    panel->setPosition(size.width / 2, 0);
    overlay->addChild(panel, 1);

    const std::string language = getPlatLanguage();
    auto head = PlatformManager::instance().createSprite(
        language == "jp" ? "languageRes/jp/common/leaderHead_img_1.webp"
                         : "ccs/BigImages/userHead/leaderHead_img_1.webp");
    head->setAnchorPoint({0, 0});
    head->setFlippedX(true);
    // Stands on the upper edge of the dialogue panel.
    head->setPosition(0, panelSize.height);
    overlay->addChild(head, 1);

    const std::string continuePicture =
        "languageRes/" + language + "/common/commonPanelParts_img_continue.png";
    auto next = engine::Button::create(continuePicture, continuePicture, continuePicture);
    next->setName("continueButton");
    next->setPosition(panelSize.width * 0.9, panelSize.height * 0.15);
    next->addClickEventListener([removeAll](engine::Widget&) { removeAll(); });
    next->runAction(std::make_shared<engine::RepeatForever>(
        engine::sequence(std::make_shared<engine::MoveBy>(0.6, engine::Vec2{0, -11}),
                         std::make_shared<engine::MoveBy>(0.6, engine::Vec2{0, 11}))));
    panel->addChild(next, 2);

    auto text = engine::Label::create(
        getlocal("challenge_chapter_" + std::to_string(chapter_ + 1) + "_" + std::to_string(index_)),
        getFont(), 26);
    // The text box runs from 10 % to 95 % of the panel's width and hangs down from 90 % of its
    // height.
    text->setDimensions({panelSize.width * 0.85, panelSize.height * 0.9});
    text->setAnchorPoint({0, 1});
    text->setPosition(panelSize.width * 0.1, panelSize.height * 0.9);
    panel->addChild(text, 2);

    scene->addChild(overlay, kLeadLayerOrder);
    waitLayer_ = overlay;
}
