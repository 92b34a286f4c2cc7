/*
 * Draws one wide, horizontally scrolled campaign map, normal or elite, with gates, connecting
 * lines, chapter plates and reward buttons. `init` builds the fixed parts, then `setInitValue`
 * works out how much of the map is open and `loadScrollView` adds the pictures up to there and
 * redraws the gates; that order matters, since the second uses the width found by the first.
 * `onEnter` repeats both steps when the map may have changed and then chooses the scroll position.
 * Opening a gate stores the scroll offset, which the next enter restores, while each tick compares
 * the reward states with the lights shown.
 */
#include "app/ui/challenge/ChallengeJuniorUiOld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/dev/DevOpener.h"
#include "app/managers/AudioManger.h"
#include "app/models/Challenge.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/challenge/SixteenBitTextures.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

REGISTER_CLASS(BaseUi, ChallengeJuniorUiOld, std::optional<int>);

namespace {

const DevOpener devOpener{"ChallengeJuniorUiOld",
                          {.arguments = {{"gateType", DevOpener::Kind::Number, true}}}};

// Stacking order inside the scrolled map. The cloud lies over the gates, plates and reward lights,
// but the reward buttons sit one step higher, so they stay visible in front of it.
constexpr int kPictureOrder = 0;
constexpr int kLineOrder = 1;
constexpr int kLightOrder = 2;
constexpr int kGateOrder = 3;
constexpr int kPlateOrder = 4;
constexpr int kRewardImageOrder = 5;
constexpr int kRewardLightOrder = 6;
constexpr int kCloudOrder = 7;
constexpr int kRewardButtonOrder = 8;

constexpr double kLightScale = 0.8;
constexpr double kLightBelow = 10;
constexpr double kArrowAboveLight = 120;
constexpr double kArrowScale = 0.7;
constexpr double kArrowTravel = 20;
constexpr double kArrowStepSeconds = 0.5;
constexpr double kNameAboveBottom = 5;
constexpr int kNameSize = 22;
constexpr int kPlateTextSize = 24;
constexpr double kStarScale = 0.25;
constexpr double kStarsBelow = 100;
constexpr int kStars = 3;
constexpr const char* kBackground = "ccs/BigImages/background/";

engine::Size screen() {
    return engine::Director::instance().winSize();
}

// Ends in a `RepeatForever`, so the node turns for as long as it lives; callers need not restart
// it.
std::shared_ptr<engine::Node> turningForever(std::shared_ptr<engine::Node> node) {
    node->runAction(std::make_shared<engine::RepeatForever>(
        std::make_shared<engine::RotateBy>(ChallengeJuniorUiOld::kTurnSeconds, 360)));
    return node;
}

void shadowed(engine::Label& label) {
    label.enableShadow({0, 0, 0, 255}, {2, -2}, 3);
}

// Pads with a zero, so 3 gives "03" and 12 gives "12"; the map picture names and the elite name
// keys depend on this.
std::string twoDigits(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

}  // namespace

// Every value but 1, a missing one included, selects the normal map. `isElite_` is computed from
// `gateType_`, so `gateType_` has to be declared before it in the class.
ChallengeJuniorUiOld::ChallengeJuniorUiOld(std::optional<int> gateType)
    : gateType_(gateType.value_or(0) == 1 ? 1 : 0), isElite_(gateType_ == 1) {}

void ChallengeJuniorUiOld::init() {
    BaseUi::init();
    setContentSize(screen());
    scrollView_ = engine::ScrollView::create(screen(), engine::ScrollView::Direction::Horizontal);
    scrollView_->setName("mapScrollView");
    addChild(scrollView_);
    // Despite its name, `curChapter_` holds a gate number: it is compared with the gate count and
    // passed on as the current gate.
    curChapter_ = static_cast<int>(Challenge::instance().getCurIndex(isElite_));
    addChapterName();
    addRewardButton();
    setInitValue(true);
    loadScrollView(curChapter_);
}

int ChallengeJuniorUiOld::gateCount() const {
    return static_cast<int>(engine::arrayOr(gameCfg::get("wavePosOldData")).size());
}

// Empty when the table has no object for this gate, and callers then draw or move nothing. A
// missing coordinate counts as 0.
std::optional<engine::Vec2> ChallengeJuniorUiOld::gatePoint(int gate) const {
    const nlohmann::json& entry = listAt(gameCfg::get("wavePosOldData"), gate);
    if (!entry.is_object()) return std::nullopt;
    return engine::Vec2{engine::numberOr(engine::member(entry, "x"), 0),
                        engine::numberOr(engine::member(entry, "y"), 0)};
}

// 0 at the left end and negative once the map is scrolled right. `lastMovePosX_` stores this
// value, which is why a positive number there can mean "nothing stored".
double ChallengeJuniorUiOld::offset() const {
    return scrollView_->innerContainerPosition().x;
}

// Chapters count from 1 and the array from 0, so the range check must come before the subtraction.
// Out of range gives nullptr.
engine::Button* ChallengeJuniorUiOld::rewardButton(int chapter) const {
    if (chapter < 1 || chapter > kChapters) return nullptr;
    return rewardButtons_[static_cast<std::size_t>(chapter - 1)].get();
}

engine::Node* ChallengeJuniorUiOld::rewardLight(int chapter) const {
    if (chapter < 1 || chapter > kChapters) return nullptr;
    return sums_[static_cast<std::size_t>(chapter - 1)].get();
}

void ChallengeJuniorUiOld::addChapterName() {
    auto& map = scrollView_->innerContainer();
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        auto plate = PlatformManager::instance().createSprite(std::string(kBackground) + "MapPlate.png");
        // Each plate is centred in its chapter's strip: chapter 2 is at one and a half chapter
        // widths.
        plate->setName("chapterPlate" + std::to_string(chapter));
        plate->setPosition(kChapterWidth * chapter - kChapterWidth / 2, kPlateY);
        auto text = engine::Label::create(getlocal("challenge_chapter" + std::to_string(chapter)), getFont(),
                                          kPlateTextSize);
        shadowed(*text);
        text->setPosition(plate->contentSize().width / 2, plate->contentSize().height / 2);
        plate->addChild(text);
        map.addChild(plate, kPlateOrder);
    }
}

void ChallengeJuniorUiOld::addRewardButton() {
    auto& map = scrollView_->innerContainer();
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        const engine::Vec2 at{kChapterWidth * chapter - kChapterWidth / 2 + kRewardRight, kPlateY};
        auto plane = PlatformManager::instance().createSprite("#ccs/UiImages/battle/plane.png");
        plane->setPosition(at);
        map.addChild(plane, kRewardImageOrder);

        auto light =
            turningForever(PlatformManager::instance().createSprite("#ccs/UiImages/battle/light.png"));
        light->setName("rewardLight" + std::to_string(chapter));
        light->setPosition(at);
        // Hidden at first; `updateRewardLights` shows it once a reward of the chapter is ready.
        light->setVisible(false);
        map.addChild(light, kRewardLightOrder);

        auto button =
            engine::Button::create("ccs/UiImages/battle/Reward.png", "ccs/UiImages/battle/RewardHove.png",
                                   "ccs/UiImages/battle/Reward.png", engine::TextureType::Frame);
        button->setName("rewardButton" + std::to_string(chapter));
        button->setPosition(at);
        // The chapter is captured by value because the loop variable is gone by the time of a
        // click.
        button->addClickEventListener(guarded([this, chapter](engine::Widget&) {
            SceneDialogs::open("ChallengeRewardDialog", nlohmann::json::array({chapter, gateType_}));
        }));
        map.addChild(button, kRewardButtonOrder);
        // Both arrays must be filled for every chapter here, as `updateRewardLights` uses their
        // entries without a null check. `sums_` holds the turning lights.
        rewardButtons_[static_cast<std::size_t>(chapter - 1)] = button;
        sums_[static_cast<std::size_t>(chapter - 1)] = light;
    }
}

// With `isInit` the map starts from nothing: no pictures placed, cloud on, no stored offset.
// Without it the pictures placed so far and the stored offset are kept, and just the open width is
// brought up to date.
void ChallengeJuniorUiOld::setInitValue(bool isInit) {
    if (isInit) {
        pMapCurMaxId_ = 0;
        pMapCurMaxPosX_ = 0;
        haveShade_ = true;
        scrollWidth_ = 0;
        offWidth_ = kOffWidth;
        // Real offsets are 0 or less, so 1 marks that no offset has been stored yet.
        lastMovePosX_ = 1;
    }
    const int count = gateCount();
    // True once the current gate is among the last four. With 16 gates, gate 12 gives 16 < 16 and
    // keeps the cloud, while gate 13 gives 16 < 17 and opens the whole map. From then on
    // `haveShade_` stays false until the next full initialisation.
    if (count < curChapter_ + 4) {
        haveShade_ = false;
        return;
    }
    if (!haveShade_) return;
    // Rounds up to the last gate of the current group of four: gate 5 gives 8 / 4 * 4 = 8, so
    // gates 5 to 8 are searched, and gate 4 gives 4. The farthest x is taken over the whole group
    // because the last gate need not lie farthest right.
    const int last = (curChapter_ + 3) / 4 * 4;
    double farthest = 0;
    for (int gate = last - 3; gate <= last; ++gate)
        if (auto point = gatePoint(gate)) farthest = std::max(farthest, point->x);
    // The width can grow but not shrink, so an area already opened is not covered again.
    scrollWidth_ = std::max(scrollWidth_, farthest + offWidth_);
}

void ChallengeJuniorUiOld::loadScrollView(int curGate) {
    auto& map = scrollView_->innerContainer();
    // Continues after the last picture placed by an earlier call, so a repeated call adds just the
    // missing ones.
    int placed = pMapCurMaxId_;
    double x = pMapCurMaxPosX_;
    {
        // Lives until the end of this block, so it covers the creation of the map pictures but not
        // that of the cloud, lines or gates.
        const SixteenBitTextures sixteenBit;
        for (int number = pMapCurMaxId_ + 1; number <= kMapPictures; ++number) {
            // The last picture may reach past the open width: with a width of 1200 and pictures
            // 500 wide, three are placed, ending at 1500. Without the cloud the loop runs through
            // all remaining pictures.
            if (haveShade_ && x >= scrollWidth_) break;
            auto picture = PlatformManager::instance().createSprite("languageRes/jp/challengeMap/Map_" +
                                                                    twoDigits(number) + ".jpg");
            const engine::Size own = picture->contentSize();
            // Brings each picture to the same height; one without a height keeps scale 1 instead
            // of dividing by zero.
            const double scale = own.height > 0 ? kMapHeight / own.height : 1;
            picture->setName("mapImage" + twoDigits(number));
            picture->setScale(scale);
            picture->setAnchorPoint({0, 0});
            picture->setPosition(x, 0);
            map.addChild(picture, kPictureOrder);
            x += own.width * scale;
            placed = number;
        }
    }
    const double height = screen().height;
    if (haveShade_) {
        scrollView_->setInnerContainerSize({scrollWidth_, height});
        // Created on the first call that needs it and then moved along as the map opens.
        if (!cloud_) {
            cloud_ = PlatformManager::instance().createSprite(std::string(kBackground) + "Cloud.png");
            cloud_->setName("cloud");
            const double cloudHeight = cloud_->contentSize().height;
            cloud_->setScale(cloudHeight > 0 ? kMapHeight / cloudHeight : 1);
            cloud_->setAnchorPoint({0, 0.5});
            map.addChild(cloud_, kCloudOrder);
        }
        // The container was made `offWidth_` wider than the farthest open gate, so this puts the
        // cloud's left edge at that gate's x, provided the scroll view kept the width it was
        // given.
        cloud_->setPosition(scrollView_->innerContainerSize().width - offWidth_, height / 2);
    } else {
        // When no pictures were left to add, `x` still holds the end of the last one from the
        // earlier call, so the width stays right.
        scrollView_->setInnerContainerSize({x, height});
        if (cloud_) cloud_->setVisible(false);
    }
    if (placed > pMapCurMaxId_) {
        pMapCurMaxId_ = placed;
        pMapCurMaxPosX_ = x;
    }

    // The current gate may lie beyond the table once everything is passed. With 16 gates and
    // current gate 17, gates 1 to 16 are all drawn as passed and none gets the light.
    const int last = std::min(curGate, gateCount());
    // Indexed by gate number, so slot 0 stays empty and one extra slot is needed.
    if (static_cast<int>(drawn_.size()) < last + 1) drawn_.resize(static_cast<std::size_t>(last + 1));
    for (int gate = 1; gate <= last; ++gate)
        drawGate(gate, curGate);
}

// Makes the line that leads into `gate`. Gate 1 has none, so the line into gate 2 is entry 1 of
// the table. Returns nullptr when there is no entry, and `drawGate` then goes on without a line.
std::shared_ptr<engine::Node> ChallengeJuniorUiOld::addLine(int gate) {
    const nlohmann::json& entry = listAt(gameCfg::get("waveLinePosOldData"), gate - 1);
    if (!entry.is_object()) return nullptr;
    auto line = PlatformManager::instance().createSprite(std::string(kBackground) +
                                                         (gate == 8 ? "MapArrowsBig.png" : "MapArrows.png"));
    line->setName("line" + std::to_string(gate));
    line->setPosition(engine::numberOr(engine::member(entry, "x"), 0),
                      engine::numberOr(engine::member(entry, "y"), 0));
    if (!engine::member(entry, "flip").is_null()) line->setFlippedX(true);
    if (const auto turn = engine::numberOf(engine::member(entry, "r"))) line->setRotation(*turn);
    scrollView_->innerContainer().addChild(line, kLineOrder);
    return line;
}

// Redraws one gate in one of three states: passed, current, or current and just opened with its
// line fading in. The caller must have made `drawn_` large enough for this gate.
void ChallengeJuniorUiOld::drawGate(int gate, int curGate) {
    auto& drawn = drawn_[static_cast<std::size_t>(gate)];
    // Takes away what an earlier call drew for this gate; otherwise a redraw would stack a second
    // button, line and light on the first.
    for (auto& node : drawn)
        node->removeFromParent();
    drawn.clear();
    if (gate == 1) {
        addStarLvNode(gate, drawn);
        if (curGate == 1) addGateLight(gate, drawn);
        return;
    }
    auto line = addLine(gate);
    if (line) drawn.push_back(line);
    if (gate < curGate) {
        addStarLvNode(gate, drawn);
        return;
    }
    auto& misc = Misc::instance();
    const std::string mark = engine::valueText(misc.getAutoOpen(2));
    // Compares the part before the first "-": "1-5" and a plain "1" both start the fade, while
    // "12-5" and an empty mark do not.
    const bool fading = !mark.empty() && mark.substr(0, mark.find('-')) == "1";
    if (!fading) {
        if (line) line->setOpacity(kCurrentLineOpacity);
        addStarLvNode(gate, drawn);
        addGateLight(gate, drawn);
        return;
    }
    // Runs after the fade, so the gate can't be tapped before its line is visible. It looks the
    // node list up again by gate number rather than keeping a reference, which a later resize of
    // `drawn_` could make invalid. The mark is cleared here and not earlier, so a redraw during
    // the fade finds it still set and starts the fade again.
    auto open = guarded([this, gate] {
        if (static_cast<int>(drawn_.size()) <= gate) return;
        auto& nodes = drawn_[static_cast<std::size_t>(gate)];
        addStarLvNode(gate, nodes);
        addGateLight(gate, nodes);
        Misc::instance().setAutoOpen(2, nullptr);
    });
    // With no line there is nothing to wait for, so the gate opens at once and the mark is still
    // cleared.
    if (!line) {
        open();
        return;
    }
    line->setOpacity(0);
    line->runAction(engine::sequence(std::make_shared<engine::FadeIn>(kLineFadeSeconds),
                                     std::make_shared<engine::DelayTime>(kOpenDelaySeconds),
                                     std::make_shared<engine::CallFunc>(open)));
}

std::shared_ptr<engine::Button> ChallengeJuniorUiOld::addWaveNode(int gate) {
    const std::string picture = std::string(kBackground) + (isElite_ ? "chopter_senior" : "chopter_junior") +
                                std::to_string(gate) + ".png";
    auto button = engine::Button::create(picture, picture, picture);
    button->setPressedActionEnabled(false);
    button->setName("gateButton" + std::to_string(gate));
    button->addClickEventListener(guarded([this, gate](engine::Widget&) {
        onTouchGameLevel(gate, gateType_);
        setNextUserLead();
    }));
    // The two maps use different name keys: gate 3 reads "challenge_100003" on the elite map and
    // "challenge_indexName_3" on the normal one.
    const std::string nameKey =
        isElite_ ? "challenge_1000" + twoDigits(gate) : "challenge_indexName_" + std::to_string(gate);
    auto name = engine::Label::create(getlocal(nameKey), getFont(), kNameSize);
    name->setName("gateName");
    if (commonCfg::isLoaded())
        if (auto rgb = commonCfg::instance().colour("colorDarkYellow"))
            name->setColor({rgb->r, rgb->g, rgb->b});
    shadowed(*name);
    name->setPosition(button->contentSize().width / 2, kNameAboveBottom);
    button->addChild(name);
    return button;
}

// Adds the gate's button and, on the elite map, its three stars. The node goes into `drawn` so
// that the next redraw can remove it; a gate without a point gets nothing.
void ChallengeJuniorUiOld::addStarLvNode(int gate, std::vector<std::shared_ptr<engine::Node>>& drawn) {
    const auto point = gatePoint(gate);
    if (!point) return;
    auto node = std::make_shared<engine::Node>();
    node->setName("gate" + std::to_string(gate));
    node->setPosition(*point);
    node->addChild(addWaveNode(gate));
    if (isElite_) {
        const long long stars = Challenge::instance().getStar(Challenge::eliteStageId(gate), true);
        for (int slot = 1; slot <= kStars; ++slot) {
            auto empty = PlatformManager::instance().createSprite("#ccs/UiImages/battle/WinStarB.png");
            empty->setName("star" + std::to_string(slot));
            empty->setScale(kStarScale);
            const double width = empty->contentSize().width * kStarScale;
            // Slots 1, 2 and 3 land one scaled star width left of the gate, on it, and one width
            // right.
            empty->setPosition((slot - 2) * width, -kStarsBelow);
            if (slot <= stars) {
                auto star = PlatformManager::instance().createSprite("#ccs/UiImages/battle/WinStarA.png");
                star->setName("filledStar");
                // The filled star is a child of the scaled empty one and takes on its scale, so
                // its place is given in the unscaled size.
                star->setPosition(empty->contentSize().width / 2, empty->contentSize().height / 2);
                empty->addChild(star);
            }
            node->addChild(empty);
        }
    }
    scrollView_->innerContainer().addChild(node, kGateOrder);
    drawn.push_back(node);
}

// Marks the current gate with a turning light and, for players at a low level, a moving arrow.
// Both join `drawn`, so they disappear when the gate is redrawn as passed.
void ChallengeJuniorUiOld::addGateLight(int gate, std::vector<std::shared_ptr<engine::Node>>& drawn) {
    const auto point = gatePoint(gate);
    if (!point) return;
    auto& map = scrollView_->innerContainer();
    auto light =
        turningForever(PlatformManager::instance().createSprite("#ccs/UiImages/effectMisc/blinkLight1.png"));
    light->setName("gateLight");
    light->setScale(kLightScale);
    light->setPosition(point->x, point->y - kLightBelow);
    map.addChild(light, kLightOrder);
    drawn.push_back(light);

    const long long level = Player::instance().level();
    // Asks for the normal map's progress even on the elite map. A value that can't be read as a
    // number means no arrow.
    const auto cleared = engine::numberOrTextOf(Challenge::instance().getMaxId(false));
    if (level > kArrowMaxLevel || !cleared || *cleared < kArrowFromStage) return;
    auto arrow = PlatformManager::instance().createSprite("#ccs/UiImages/commonB/GoldenArrow.png");
    arrow->setName("hintArrow");
    arrow->setRotation(-90);
    arrow->setScale(kArrowScale);
    arrow->setPosition(point->x, point->y - kLightBelow + kArrowAboveLight);
    // Equal steps down and up bring the arrow back to its start after each round, so it doesn't
    // drift.
    arrow->runAction(std::make_shared<engine::RepeatForever>(engine::sequence(
        std::make_shared<engine::MoveBy>(kArrowStepSeconds, engine::Vec2{0, -kArrowTravel}),
        std::make_shared<engine::MoveBy>(kArrowStepSeconds, engine::Vec2{0, kArrowTravel}))));
    map.addChild(arrow, kGateOrder);
    drawn.push_back(arrow);
}

// Scrolls so that the gate is in the middle of the screen, as far as the map's ends allow. Needs
// the container width set by `loadScrollView`.
void ChallengeJuniorUiOld::setMoveCurWave(int gate, bool animate) {
    const auto point = gatePoint(gate);
    if (!point) return;
    const double width = screen().width;
    if (width <= 0) return;
    const double whole = std::floor(point->x / width);
    // Half a screen minus the gate's x rounded down. With width 640 and x 1500.5, `whole` is 2 and
    // the remainder 220, so the target is 320 - 1500 = -1180.
    const double target = width / 2 - (whole * width + std::floor(point->x - whole * width));
    // The offset at the right end: a container 2000 wide on a 640 screen gives -1360. It is above
    // 0 when the container is narrower than the screen.
    const double least = -(scrollView_->innerContainerSize().width - width);
    const double y = scrollView_->innerContainerPosition().y;
    if (animate) {
        // `std::clamp` needs its lower bound not above the upper one, hence the `min` with 0 for a
        // narrow container. In the example -1180 of -1360 gives about 86.8 percent; when there is
        // nothing to scroll, the percentage is 0 and the division is skipped.
        const double to = std::clamp(target, std::min(least, 0.0), 0.0);
        const double percent = least < 0 ? to / least * 100 : 0;
        scrollView_->scrollToPercentBothDirection({percent, 0}, kGlideSeconds);
        return;
    }
    scrollView_->jumpToRight();
    // The view already stands at the right end here, and moves on to the target just when that
    // lies strictly between the two ends.
    if (least < target && target < 0) scrollView_->setInnerContainerPosition({target, y});
}

// Does nothing while no offset is stored. Scrolling is stopped first, since a glide still running
// could move the map away from the restored position.
void ChallengeJuniorUiOld::restoreOffset() {
    if (lastMovePosX_ > 0) return;
    scrollView_->stopScrolling();
    scrollView_->setInnerContainerPosition({lastMovePosX_, scrollView_->innerContainerPosition().y});
}

void ChallengeJuniorUiOld::onEnter() {
    BaseUi::onEnter();
    auto& misc = Misc::instance();
    auto& challenge = Challenge::instance();
    const bool newGate =
        isElite_ ? misc.getIsUnlockNewBigEliteChallenge() : misc.getIsUnlockNewBigChallenge();
    // The elite map is redrawn on every enter because its gates show stars, which a fight can
    // change. The normal map shows none and is redrawn when a new gate has opened.
    if (isElite_ || newGate) {
        curChapter_ = static_cast<int>(challenge.getCurIndex(isElite_));
        setInitValue(false);
        loadScrollView(curChapter_);
    }
    if (newGate) {
        // Puts the map back where the player left it, so the glide to the new gate starts from
        // there.
        restoreOffset();
        setMoveCurWave(curChapter_, true);
        // Cleared once used, so that entering again doesn't repeat the glide and the sound.
        if (isElite_)
            misc.setIsUnlockNewBigEliteChallenge(false);
        else
            misc.setIsUnlockNewBigChallenge(false);
        AudioManger::instance().playSound("newPass");
        return;
    }
    // Without a new gate a stored offset wins; on the first enter there is none, and the map jumps
    // to the current gate.
    if (lastMovePosX_ <= 0)
        restoreOffset();
    else
        setMoveCurWave(curChapter_, false);
}

void ChallengeJuniorUiOld::tick(double dt) {
    BaseUi::tick(dt);
    updateRewardLights();
}

// Polled from `tick`. A chapter counts as ready when at least one of its reward states equals 1,
// and a missing list counts as not ready.
void ChallengeJuniorUiOld::updateRewardLights() {
    const nlohmann::json& states =
        engine::member(Challenge::instance().getAllRewardButtonStatus(), isElite_ ? "s" : "j");
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        const nlohmann::json& list = listAt(states, chapter);
        bool ready = false;
        if (list.is_array())
            for (const auto& state : list)
                ready = ready || engine::numberOr(state, 0) == 1;
        auto& lit = lit_[static_cast<std::size_t>(chapter - 1)];
        // Textures and visibility are touched just on a change; without this check every tick
        // would load the button pictures again.
        if (lit == ready) continue;
        lit = ready;
        sums_[static_cast<std::size_t>(chapter - 1)]->setVisible(ready);
        const std::string normal =
            ready ? "ccs/UiImages/battle/Rewarda.png" : "ccs/UiImages/battle/Reward.png";
        const std::string pressed =
            ready ? "ccs/UiImages/battle/RewardaHove.png" : "ccs/UiImages/battle/RewardHove.png";
        rewardButtons_[static_cast<std::size_t>(chapter - 1)]->loadTextures(normal, pressed, normal,
                                                                            engine::TextureType::Frame);
    }
}

void ChallengeJuniorUiOld::onTouchGameLevel(int gate, int gateType) {
    // Must be stored before the dialog opens, so that the next `onEnter` can return to this
    // position.
    lastMovePosX_ = offset();
    if (gateType == 1) {
        SceneDialogs::open("ChallengeSeniorChallengeDialog", nlohmann::json::array({gate}));
        return;
    }
    // Passes the chapter along with the gate, four gates to a chapter: gate 4 gives 3 / 4 + 1 = 1
    // and gate 5 gives 4 / 4 + 1 = 2.
    SceneDialogs::open("ChallengeBigChallengeDialog", nlohmann::json::array({(gate - 1) / 4 + 1, gate}));
}
