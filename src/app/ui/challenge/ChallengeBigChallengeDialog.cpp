/*
 * Builds the gate's route once in init and afterwards updates the spots and chests it made,
 * finding them by tag. Stage order is decided on numbers read from the ids, held against the
 * highest cleared stage and the next one to play. The shared state is challengeId_: chooseStage,
 * spotClick and playAnimation set it, the tick, the battle step and the sweeps read it, and
 * giveStageToPanel hands it to the side panel. Everything that needs the route or the selection
 * has to run after buildRoute. Stars and the new-stage animation are brought up to date in
 * onEnter, when a battle may have changed the results.
 */
#include "app/ui/challenge/ChallengeBigChallengeDialog.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/challengeCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/dev/DevOpener.h"
#include "app/models/Challenge.h"
#include "app/models/MilitaryRank.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/battle/controller/AttackChallengeController.h"
#include "app/ui/challenge/ChallengeNewBigChallengeDialog.h"
#include "app/ui/challenge/ChallengePath.h"
#include "app/ui/challenge/ChallengeRouteSteps.h"
#include "app/ui/challenge/ChallengeSideUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// The chapter cells open this dialog by its class name with a JSON array of chapter and gate, so
// the name and the two int arguments registered here have to stay in step with that call and with
// the constructor.
REGISTER_CLASS(BaseUi, ChallengeBigChallengeDialog, int, int);

namespace {

const DevOpener devOpener{
    "ChallengeBigChallengeDialog",
    {.arguments = {{"chapter", DevOpener::Kind::Number}, {"gate", DevOpener::Kind::Number}},
     .sample = "1,1"}};

constexpr double kSpotSize = 80;
constexpr double kGlowSize = 100;
constexpr double kChestSize = 100;
constexpr int kLeftFontSize = 16;
constexpr double kStarScale = 0.25;
// The stars stand 25 apart around x -10, the same shift to the left that the attacks-left label
// gets.
constexpr std::array<double, 3> kStarX{-35, -10, 15};
// Full star i has tag 10 + i, so 10 to 12. The spot's glow, stars node and label use the same
// numbers, which is no clash because the full stars are children of the stars node and not of the
// spot.
constexpr int kFullStarTag = 10;
constexpr int kStarsAStage = 3;

// An id that yields no whole number counts as 0, so in the comparisons of this file it comes
// before any stage with a positive number.
long long stageNumber(const std::string& stageId) {
    return engine::wholeOrTextOf(nlohmann::json(stageId), "stage id").value_or(0);
}

long long maxCleared() {
    return stageNumber(Challenge::instance().getMaxId(false));
}

long long nextToPlay() {
    auto& challenge = Challenge::instance();
    return stageNumber(challenge.getNextChallengeId(challenge.getMaxId(false)));
}

// The gift field may be null, a number or text; null, 0, empty text and "0" all mean that the
// stage has no chest.
bool hasChest(const std::string& stageId) {
    const nlohmann::json& gift = engine::member(challengeCfg::get(stageId), "arrowGift");
    if (gift.is_null()) return false;
    if (gift.is_number()) return gift.get<double>() != 0;
    const std::string text = engine::valueText(gift);
    return !text.empty() && text != "0";
}

std::string chestReward(const std::string& stageId) {
    return engine::valueText(engine::member(challengeCfg::get(stageId), "arrowGift"));
}

// A stage without a type counts as type 1, which spotPicture draws with its default picture.
int stageType(const std::string& stageId) {
    return static_cast<int>(engine::wholeOr(engine::member(challengeCfg::get(stageId), "type"), 1, "type"));
}

std::string spotPicture(int type) {
    switch (type) {
        case 2:
            return "ccs/UiImages/battle/BattleBoss.png";
        case 3:
            return "ccs/UiImages/battle/BattleBigBoss.png";
        default:
            return "ccs/UiImages/battle/BattlePass.png";
    }
}

// With 3 attacks left out of 5 a day, the localized text receives "3/5" as its single argument.
std::string leftText(const std::string& stageId) {
    const long long day = Challenge::instance().getDayAtkCount(stageId, false);
    return getlocal(
        "challenge_leftNum",
        {std::to_string(Challenge::instance().getAttacksLeft(stageId, false)) + "/" + std::to_string(day)});
}

// The normal picture also serves as the pressed one, and the disabled picture shows while the
// button is off. The button must already hang on the chest under kChestButtonTag; otherwise
// nothing changes.
void setChestLook(engine::Node& chest, bool enabled, const std::string& normal, const std::string& disabled) {
    auto* button =
        dynamic_cast<engine::Button*>(chest.getChildByTag(ChallengeBigChallengeDialog::kChestButtonTag));
    if (!button) return;
    button->loadTextures(normal, normal, disabled, engine::TextureType::Frame);
    button->setEnabled(enabled);
}

// The three looks follow the chest's states: shut while its stage is not cleared, open when it can
// be claimed, opened once it has been claimed.
constexpr const char* kChestShut = "ccs/UiImages/battle/challenge_chest.png";
constexpr const char* kChestOpen = "ccs/UiImages/battle/challenge_chest_open.png";
constexpr const char* kChestOpened = "ccs/UiImages/battle/challenge_chest_opened.png";

}  // namespace

ChallengeBigChallengeDialog::ChallengeBigChallengeDialog(int chapter, int gate)
    : BaseDialog(uiPath("challenge", "ChallengeBigChallengeDialog")), chapter_(chapter), index_(gate) {
    FLEET_HANDLERS(ChallengeBigChallengeDialog, homeButtonClick, battleButtonClick, sweepButtonClick,
                   sweepFiveButtonClick);
}

void ChallengeBigChallengeDialog::init() {
    BaseDialog::init();
    setTouchCloseEnable(false);
    // The panel's place is read before any slide moves it. spotClick measures each slide from this
    // point, so a value taken in the middle of a slide would shift the panel for good.
    if (auto* side = sideUi()) sideHome_ = side->position();
    // This creates the route and selects the stage, so the panel and the badges, which need them,
    // come after it.
    buildRoute();
    giveStageToPanel();
    addBadges();
}

void ChallengeBigChallengeDialog::bindLocalString() {
    setStringForLabel("ownTitleLabel", getlocal("own") + ":");
}

// Gives nullptr when the layout has no such panel or the field is of another type, so callers
// check the result each time.
ChallengeSideUi* ChallengeBigChallengeDialog::sideUi() const {
    return dynamic_cast<ChallengeSideUi*>(findField("challengeSideUi"));
}

// Counts on from the gate's first id, so the ids within a gate must be consecutive: with a first
// id of 101, place 4 gives "104".
std::string ChallengeBigChallengeDialog::stageIdAt(int place) const {
    return std::to_string(stageNumber(Challenge::getMinChallengeIdByChapterAndIndex(chapter_, index_)) +
                          place - 1);
}

// The last two digits of an id are its place, so 104 gives 4. This reverses stageIdAt only while
// the gate's first id ends in 01 and the gate has no more than 99 stages.
int ChallengeBigChallengeDialog::placeOf(const std::string& stageId) {
    return static_cast<int>(stageNumber(stageId) % 100);
}

// Place 7 has its spot under tag 107 and its chest under 307. Places from placeOf stay below 100,
// so for them the two tag ranges cannot meet.
engine::Node* ChallengeBigChallengeDialog::spotAt(int place) const {
    return challengePath_ ? challengePath_->getChildByTag(kSpotTagBase + place) : nullptr;
}

engine::Node* ChallengeBigChallengeDialog::chestAt(int place) const {
    return challengePath_ ? challengePath_->getChildByTag(kChestTagBase + place) : nullptr;
}

// --- Construction

void ChallengeBigChallengeDialog::buildRoute() {
    challengeNum_ = Challenge::instance().getSmallChallengeNum(chapter_, index_);
    challengePath_ = BaseUi::make<ChallengePath>(challengeNum_);
    challengePath_->setAnchorPoint({0, 0});
    challengePath_->setPosition(0, 0);
    // A configuration without a design height keeps the route at its own size.
    const double design = CONFIG_VELMORA_DESIGN_HEIGHT;
    // The route is laid out for the design height and scaled to the window: a window 960 high with
    // a design height of 640 gives a scale of 1.5.
    challengePath_->setScale(design > 0 ? engine::Director::instance().winSize().height / design : 1);
    if (auto* panel = findField("passListPanel")) panel->addChild(challengePath_);

    // The selection must be known before the loop, which lights the spot whose id equals
    // challengeId_.
    chooseStage();
    const long long next = nextToPlay();
    const long long cleared = maxCleared();
    auto& challenge = Challenge::instance();
    for (int place = 1; place <= challengeNum_; ++place) {
        const std::string stageId = stageIdAt(place);
        auto spot = getSpot(stageId);
        if (spot) {
            challengePath_->addChild(spot, 2, kSpotTagBase + place);
            // Arrow place - 1 leads into this spot, so the two are hidden together. If 105 is the
            // next stage, 105 stays visible, while 106 is hidden along with arrow 5.
            if (stageNumber(stageId) > next) {
                spot->setVisible(false);
                challengePath_->setArrowVisible(place - 1, false);
            }
            if (stageId == challengeId_) setBreath(*spot, true);
        }
        // The chest does not depend on the spot: a stage whose spot is hidden or was not drawn can
        // still get its chest.
        if (!hasChest(stageId)) continue;
        const bool isCleared = stageNumber(stageId) <= cleared;
        // Clearing is tested first, so the collected mark counts only for a cleared stage.
        const int state = !isCleared ? Locked : challenge.isChestCollected(stageId) ? Collected : Ready;
        if (auto chest = getChest(stageId, state)) {
            // A collected chest is hidden but still added to the route, so chestAt finds it.
            if (state == Collected) chest->setVisible(false);
            challengePath_->addChild(chest, 1, kChestTagBase + place);
        }
    }
}

// A cleared gate selects its last stage; the gate being played selects the next stage to play, or its
// first stage when the highest cleared stage closed the previous gate.
void ChallengeBigChallengeDialog::chooseStage() {
    // For a gate with stages 101 to 110 and 104 as the highest cleared, 110 is above 104, so 105
    // is selected. With 110 cleared, 110 itself stays selected. When the number after the highest
    // cleared stage has no row in the stage table, the gate's first stage is taken.
    challengeId_ = Challenge::instance().getMaxChallengeIdByChapterAndIndex(chapter_, index_);
    if (stageNumber(challengeId_) > maxCleared()) {
        challengeId_ = std::to_string(maxCleared() + 1);
        if (!challengeCfg::get(challengeId_).is_object())
            challengeId_ = Challenge::getMinChallengeIdByChapterAndIndex(chapter_, index_);
    }
}

void ChallengeBigChallengeDialog::addBadges() {
    auto* marker = findField("skillNode1");
    if (!marker || !challengePath_) return;
    const auto& rank = MilitaryRank::instance();
    engine::Vec2 at = marker->position();
    if (rank.getKeyPrivilegeValue(MilitaryRank::NormalChallengeGoldUp).type != 0) {
        auto badge = getMilitaryRankBuffByKey(MilitaryRank::NormalChallengeGoldUp);
        badge->setName("goldBadge");
        badge->setPosition(at);
        challengePath_->addChild(badge, 3);
        // Only a gold badge that is shown moves the place on. From a marker at x 100 the
        // experience badge stands at 155 beside the gold one, or at 100 when it is alone.
        at.x += kBadgeGap;
    }
    if (rank.getKeyPrivilegeValue(MilitaryRank::NormalChallengeExpUp).type != 0) {
        auto badge = getMilitaryRankBuffByKey(MilitaryRank::NormalChallengeExpUp);
        badge->setName("expBadge");
        badge->setPosition(at);
        challengePath_->addChild(badge, 3);
    }
}

void ChallengeBigChallengeDialog::giveStageToPanel() {
    if (auto* side = sideUi()) side->setChallengeId(challengeId_);
}

// --- Spots and chests

std::shared_ptr<engine::Node> ChallengeBigChallengeDialog::getSpot(const std::string& stageId) {
    const int place = placeOf(stageId);
    const auto at = ChallengePath::spotPosition(challengeNum_, place);
    // Without a place there is nothing to draw; buildRoute accepts nullptr here and goes on with
    // the next step.
    if (!at) {
        engine::log("ChallengeBigChallengeDialog: stage ", stageId,
                    " has no place on the route; it is not drawn");
        return nullptr;
    }
    auto& platform = PlatformManager::instance();
    const int type = stageType(stageId);
    const bool big = type == 3;
    auto spot = std::make_shared<engine::Node>();
    spot->setContentSize({kSpotSize, kSpotSize});
    spot->setAnchorPoint({0.5, 0.5});
    spot->setPosition(*at);
    spot->setName("spot" + std::to_string(place));
    const engine::Vec2 centre{kSpotSize / 2, kSpotSize / 2};

    const std::string picture = spotPicture(type);
    auto button = engine::Button::create(picture, picture, picture, engine::TextureType::Frame);
    button->setName("spotButton");
    button->setPosition(centre);
    // The listener keeps its own copy of the id, since the string passed in is a local of
    // buildRoute's loop and is gone by the time of a tap.
    button->addClickEventListener(guarded([this, stageId](engine::Widget&) { spotClick(stageId); }));
    spot->addChild(button, 2, kSpotButtonTag);

    auto glow = std::make_shared<engine::Node>();
    glow->setName("glow");
    glow->setContentSize({kGlowSize, kGlowSize});
    glow->setAnchorPoint({0.5, 0.5});
    glow->setPosition(centre);
    glow->setVisible(false);
    struct Effect {
        const char* file;
        engine::Vec2 small;
        engine::Vec2 large;
    };
    static constexpr std::array<Effect, 3> kEffects{
        {{"ccs/Particle/particle_zhanyi02.plist", {-10, -20}, {-15, -30}},
         {"ccs/Particle/particle_zhanyi03.plist", {-10, -10}, {-15, -20}},
         {"ccs/Particle/particle_zhanyi01.plist", {-10, -20}, {-10, -30}}}};
    // Tags 1 to 3 are the ones setBreath walks through to start and stop the particles, so the two
    // loops have to cover the same range.
    for (int tag = 1; tag <= 3; ++tag) {
        const Effect& effect = kEffects[static_cast<std::size_t>(tag - 1)];
        auto system = engine::ParticleSystem::create(effect.file);
        // The glow starts hidden, so its particles are stopped as well; setBreath restarts them
        // when the spot is selected.
        system->stopSystem();
        // Offsets count from the middle of the glow at 50, 50. The first effect therefore stands
        // at 40, 30 on an ordinary spot and at 35, 20, at double scale, on a type 3 spot.
        const engine::Vec2 offset = big ? effect.large : effect.small;
        system->setPosition(kGlowSize / 2 + offset.x, kGlowSize / 2 + offset.y);
        if (big) system->setScale(2);
        glow->addChild(system, tag, tag);
    }
    spot->addChild(glow, 1, kGlowTag);

    auto stars = std::make_shared<engine::Node>();
    stars->setName("stars");
    // The spot's centre is at y 40, so the stars stand at 5, or at -20 under the larger picture of
    // type 3. The attacks-left label follows the same choice with -15 and -45.
    stars->setPosition(centre.x, centre.y - (big ? 60 : 35));
    for (std::size_t i = 0; i < kStarX.size(); ++i) {
        auto empty = platform.createSprite("#ccs/UiImages/battle/WinStarB.png");
        empty->setScale(kStarScale);
        empty->setPosition(kStarX[i], 0);
        // The empty star lies at order 1 and the full one over it at order 2, so showing the full
        // star is enough to cover the empty one.
        stars->addChild(empty, 1);
        auto full = platform.createSprite("#ccs/UiImages/battle/WinStarA.png");
        full->setScale(kStarScale);
        full->setPosition(kStarX[i], 0);
        full->setVisible(false);
        stars->addChild(full, 2, kFullStarTag + static_cast<int>(i));
    }
    spot->addChild(stars, 1, STAR_TAG);

    auto left = engine::Label::create(leftText(stageId), getFont(), kLeftFontSize);
    left->setName("leftLabel");
    left->enableShadow({0, 0, 0, 255}, {2, -2}, 3);
    left->setPosition(centre.x - 10, centre.y - (big ? 85 : 55));
    left->setVisible(false);
    spot->addChild(left, 1, kLeftLabelTag);

    // There are only three full stars to show, so the count is held to 0 to 3; a count of 2 shows
    // tags 10 and 11.
    const long long got = std::clamp(Challenge::instance().getStar(stageId, false), 0LL, 3LL);
    for (int i = 0; i < got; ++i)
        setShown(stars->getChildByTag(kFullStarTag + i), true);
    return spot;
}

std::shared_ptr<engine::Node> ChallengeBigChallengeDialog::getChest(const std::string& stageId, int state) {
    const int place = placeOf(stageId);
    const auto at = ChallengePath::chestPosition(challengeNum_, place);
    if (!at) {
        engine::log("ChallengeBigChallengeDialog: the chest of stage ", stageId,
                    " has no place on the route; it is not drawn");
        return nullptr;
    }
    auto chest = std::make_shared<engine::Node>();
    chest->setContentSize({kChestSize, kChestSize});
    chest->setAnchorPoint({0.5, 0.5});
    chest->setPosition(*at);
    chest->setName("chest" + std::to_string(place));
    auto button = engine::Button::create();
    button->setName("chestOpenButton");
    button->setPosition(kChestSize / 2, kChestSize / 2);
    button->addClickEventListener(guarded([this, stageId](engine::Widget&) { chestClick(stageId); }));
    // The button was created without pictures and setChestLook finds it by tag, so it has to be
    // attached before the state is applied.
    chest->addChild(button, 2, kChestButtonTag);
    switch (state) {
        case Ready:
            setChestLook(*chest, true, kChestOpen, kChestOpened);
            break;
        case Collected:
            setChestLook(*chest, false, kChestOpened, kChestOpened);
            break;
        // Locked, and any value outside the enum, gives a shut chest that takes no taps.
        default:
            setChestLook(*chest, false, kChestShut, kChestShut);
            break;
    }
    return chest;
}

// Hiding the glow and stopping its particles go together, and switching on resets each system so
// that it emits again. Missing children are passed over.
void ChallengeBigChallengeDialog::setBreath(engine::Node& spot, bool on) {
    if (auto* glow = spot.getChildByTag(kGlowTag)) {
        glow->setVisible(on);
        for (int tag = 1; tag <= 3; ++tag) {
            auto* system = dynamic_cast<engine::ParticleSystem*>(glow->getChildByTag(tag));
            if (!system) continue;
            if (on)
                system->resetSystem();
            else
                system->stopSystem();
        }
    }
    setShown(spot.getChildByTag(kLeftLabelTag), on);
}

void ChallengeBigChallengeDialog::setSpotStar(const std::string& stageId) {
    // A stage of another gate can share a place number with one of this gate, so the id passed in
    // should belong to the gate shown.
    auto* spot = spotAt(placeOf(stageId));
    auto* stars = spot ? spot->getChildByTag(STAR_TAG) : nullptr;
    if (!stars) return;
    const long long got = std::clamp(Challenge::instance().getStar(stageId, false), 0LL, 3LL);
    for (int i = 0; i < got; ++i)
        setShown(stars->getChildByTag(kFullStarTag + i), true);
}

// --- On screen

void ChallengeBigChallengeDialog::onEnter() {
    BaseDialog::onEnter();
    // This runs before playAnimation moves the selection on, so the stars go to the stage that was
    // selected when the dialog left the screen, and not to the newly opened one.
    setSpotStar(challengeId_);
    giveStageToPanel();
    auto& misc = Misc::instance();
    // The flag is cleared once the animation has started, so coming back to the screen later does
    // not play it again.
    if (misc.getIsUnlockNewChallenge()) {
        playAnimation();
        misc.setIsUnlockNewChallenge(false);
    }
}

void ChallengeBigChallengeDialog::fastTick(double dt) {
    BaseDialog::fastTick(dt);
    // When the selected id has no row in the stage table, the whole update is skipped, the sweep
    // and oil labels included.
    if (!challengeCfg::get(challengeId_).is_object()) return;
    const long long sweeps = Challenge::instance().getLastSweepCount();
    // A sweep count of -1 is no number to show; the localized "vip_times" text takes its place.
    setStringForLabel("sweepNumLabel", sweeps == -1 ? getlocal("vip_times") : std::to_string(sweeps));
    if (auto* spot = spotAt(placeOf(challengeId_)))
        if (auto* label = dynamic_cast<engine::Label*>(spot->getChildByTag(kLeftLabelTag)))
            label->setString(leftText(challengeId_));
    const long long most = engine::wholeOr(engine::member(gameCfg::get("oil"), "maxoil"), 0, "maxoil");
    setStringForLabel("ownOilLabel",
                      std::to_string(Player::instance().getOil()) + "/" + std::to_string(most));
}

void ChallengeBigChallengeDialog::spotClick(const std::string& stageId) {
    auto* tapped = spotAt(placeOf(stageId));
    // A spot that is hidden or not drawn cannot become the selection.
    if (!tapped || !tapped->isVisible()) return;
    challengeId_ = stageId;
    // All spots are switched off first, so that only the tapped one glows, whichever was selected
    // before.
    for (int place = 1; place <= challengeNum_; ++place)
        if (auto* spot = spotAt(place)) setBreath(*spot, false);
    setBreath(*tapped, true);
    giveStageToPanel();
    if (auto* side = sideUi()) {
        // A slide still running starts again from the panel's own place.
        side->stopAllActions();
        // MoveBy is relative, so the panel must start exactly 500 to the right of its own place:
        // with a home x of 700 it starts at 1200 and comes to rest at 700.
        side->setPosition(sideHome_.x + kSlide, sideHome_.y);
        side->runAction(std::make_shared<engine::MoveBy>(kSlideSeconds, engine::Vec2{-kSlide, 0}));
    }
}

void ChallengeBigChallengeDialog::playAnimation() {
    const std::string next = std::to_string(nextToPlay());
    const int place = placeOf(next);
    // The old spot is found through challengeId_, so its glow has to go off before the id is
    // replaced.
    if (auto* old = spotAt(placeOf(challengeId_))) setBreath(*old, false);
    challengeId_ = next;
    // Place 1 is the first stage of a gate and has no arrow into it, so neither the fade nor the
    // chest change below is run.
    if (place == 1) return;
    if (auto* arrow = challengePath_ ? challengePath_->getArrowByIndex(place - 1) : nullptr) {
        arrow->stopAllActions();
        // Opacity goes to 0 before the arrow is made visible; otherwise it would appear at full
        // strength before fading in.
        arrow->setOpacity(0);
        arrow->setVisible(true);
        arrow->runAction(engine::sequence(std::make_shared<engine::FadeIn>(kFadeSeconds),
                                          std::make_shared<engine::CallFunc>(guarded([this, place] {
                                              // The spot is looked up when the fade ends and not
                                              // held from the start, so one that is no longer on
                                              // the route is simply passed over.
                                              if (auto* spot = spotAt(place)) {
                                                  spot->setVisible(true);
                                                  setBreath(*spot, true);
                                              }
                                          }))));
    } else if (auto* spot = spotAt(place)) {
        // Without an arrow there is no fade to wait for, and the spot shows at once.
        spot->setVisible(true);
        setBreath(*spot, true);
    }
    // The chest was built as Locked while its stage was not cleared, so it is switched to the
    // claimable look here without building the route again.
    const std::string cleared = Challenge::instance().getMaxId(false);
    if (hasChest(cleared))
        if (auto* chest = chestAt(placeOf(cleared))) setChestLook(*chest, true, kChestOpen, kChestOpened);
    giveStageToPanel();
}

void ChallengeBigChallengeDialog::chestClick(const std::string& stageId) {
    auto* chest = chestAt(placeOf(stageId));
    if (!chest) return;
    // The chest goes out of sight before the request is sent and stays so while the answer is
    // pending.
    chest->setVisible(false);
    requests().getChallengeChestReward(stageId, [this, stageId](const engine::Reply& reply) {
        // A claim answered after the dialog closed has no chest left to show.
        if (!isRunning()) {
            base().checkServerData(reply, false);
            return;
        }
        auto [ok, envelope] = base().checkServerData(reply);
        // The chest is looked up again by its place, since the pointer from the tap may no longer
        // hold when the reply arrives.
        auto* open = chestAt(placeOf(stageId));
        if (!ok) {
            // A refused claim leaves the chest claimable where it was.
            if (open) {
                open->setVisible(true);
                setChestLook(*open, true, kChestOpen, kChestOpened);
            }
            return;
        }
        // After a granted claim the chest stays hidden, just as buildRoute hides a collected one;
        // only its look and its button change here.
        if (open) setChestLook(*open, false, kChestOpened, kChestOpened);
        BaseUi::make<CommonGetRewardDialog>(getlocal("storage_getreward_title"), chestReward(stageId), 1)
            ->show();
    });
}

void ChallengeBigChallengeDialog::homeButtonClick() {
    close();
    if (auto campaign = BaseDialog::getDialogForName("ChallengeDialog")) campaign->close();
}

// --- Hint and battle step

std::shared_ptr<engine::Node> ChallengeBigChallengeDialog::addLeadLayer(const std::string& stageId) {
    // The touch removes the layer by kHintTag, so whoever adds it must use that tag. The battle
    // step then takes the stage selected at that moment, not the id given here.
    return challenge_route::makeHintLayer(stageId, guarded([this] {
                                              removeChildByTag(challenge_route::kHintTag);
                                              battleClick();
                                          }));
}

void ChallengeBigChallengeDialog::battleClick() {
    const std::string stageId = challengeId_;
    // With attacks left the battle starts; with none left a reset is offered instead. The
    // user-lead step moves on after an attack call or when offerReset returns true, and stays
    // where it is otherwise.
    if (Challenge::instance().getAttacksLeft(stageId, false) > 0) {
        attackChallengeController().attack(stageId, false);
        setNextUserLead();
        return;
    }
    if (!challenge_route::offerReset(*this, stageId, "", challenge_route::ShortOfGems::Say)) return;
    setNextUserLead();
}

void ChallengeBigChallengeDialog::battleButtonClick() {
    const std::string stageId = challengeId_;
    // The hint is only for a stage not yet cleared, and a text of "**" means that the stage has
    // none to show; in both cases the battle step runs directly.
    if (stageNumber(stageId) <= maxCleared() || getlocal("challenge_dialog_" + stageId) == "**") {
        battleClick();
        return;
    }
    auto& store = engine::KeyValueStore::current();
    const std::string key = ChallengeNewBigChallengeDialog::storyKey(stageId);
    // Any stored text under this key means that the hint was shown before, so it appears once for
    // each key.
    if (!store.getString(key).empty()) {
        battleClick();
        return;
    }
    // Here the battle waits for the touch on the hint, which calls battleClick itself.
    addChild(addLeadLayer(stageId), challenge_route::kHintOrder, challenge_route::kHintTag);
    store.setString(key, "1");
}

void ChallengeBigChallengeDialog::sweepButtonClick() {
    if (!challenge_route::sweepLevelReached()) return;
    attackChallengeController().sweepChallenge(challengeId_, 1, false);
}

void ChallengeBigChallengeDialog::sweepFiveButtonClick() {
    if (!challenge_route::sweepLevelReached()) return;
    // The number of sweeps is the smaller of the attacks left and kMostSweeps, so it never exceeds
    // what the day still allows.
    attackChallengeController().sweepChallenge(
        challengeId_,
        std::min(Challenge::instance().getAttacksLeft(challengeId_, false), ChallengeSideUi::kMostSweeps),
        false);
}
