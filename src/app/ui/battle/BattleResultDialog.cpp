/*
 * Builds the result screen laid over a BattleScene after a fight and routes its buttons. The
 * constructor keeps the battle answer as text with its parameters; setUp parses that text, loads
 * the reward cards, then sets title, stars, panels and buttons by the fight's type before starting
 * the timeline, tutorial steps and experience bar. From there events carry it on: frame events
 * start fire, sparks, shake and share button, and a card's own event brings in the next card. The
 * button handlers share one click gate and lead to a replay, a new attack, the taunt editor or the
 * way out of the battle.
 */
#include "app/ui/battle/BattleResultDialog.h"

#include <array>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/managers/AudioManger.h"
#include "app/models/Arena.h"
#include "app/models/Misc.h"
#include "app/models/Notification.h"
#include "app/models/Player.h"
#include "app/network/StatsHelper.h"
#include "app/platform/ShareManager.h"
#include "app/scenes/BattleEntry.h"
#include "app/scenes/SceneDialogs.h"
#include "app/scenes/battle/BattleScene.h"
#include "app/scenes/battle/SampleFight.h"
#include "app/ui/activationCode/ActivationCodeDialog.h"
#include "app/ui/battle/ArenaResultUi.h"
#include "app/ui/battle/BattleRewardItemNode.h"
#include "app/ui/battle/BlueprintUnlockTips.h"
#include "app/ui/battle/GlodMineBattleResultUi.h"
#include "app/ui/battle/ResultLeadLayer.h"
#include "app/ui/battle/RobPieceResult1Ui.h"
#include "app/ui/battle/controller/AttackChallengeController.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/mainUi/MainLevelUpDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"

namespace {

const engine::ClassRegistrar<BaseUi> registrar{"BattleResultDialog", &BattleResultDialog::create};
// Over the replay of the test server's answer to the attack on a campaign stage (SampleFight).
const DevOpener devOpener{"BattleResultDialog", SampleFight::resultOpener<BattleResultDialog>()};

constexpr const char* kChallenge = "challenge";
constexpr const char* kRedoTitle = "battle_redo";
constexpr const char* kEliteStar = "ccs/UiImages/battle/winLose_img_star_1.png";
constexpr const char* kNormalStar = "ccs/UiImages/battle/img_star01c.png";
constexpr const char* kChallengeTitle = "/battle/winLose_img_win_2.png";
constexpr const char* kOtherTitle = "/battle/winLose_img_win_jingjichang.png";
constexpr double kChallengeTitleHeight = 320;
constexpr double kOtherTitleHeight = 300;
constexpr engine::Vec2 kFirePlace{320, 280};
constexpr int kFireOrder = 2;
constexpr engine::Vec2 kStarSparkPlace{60, 58};
constexpr int kBannerParticles = 6;
constexpr double kNoteFade = 1;
// Each row holds a stage id, the number reported when the result appears and the number reported
// when it is closed: stage 100101 reports 8, then 10.
constexpr long long kScriptedFights[][3] = {{100101, 8, 10}, {100102, 27, 29}, {100103, 45, 47}};

std::string languagePicture(const std::string& name) {
    return "languageRes/" + getPlatLanguage() + name;
}

// A missing field, a number or a text equals neither true nor false here. So "not exactly true"
// and "exactly false" are different tests, and the type table relies on the difference for absent
// fields.
bool exactly(const nlohmann::json& value, bool flag) {
    return value.is_boolean() && value.get<bool>() == flag;
}

// Where a button of the row stands: hidden, at its own place in the layout, or at the next-stage
// button's place.
enum class Place { Hidden, Own, Right };

// One row of the per-type table: the mode panel shown (none: all three hidden), whether the reward cards
// show, the redo button's title and place, the next-stage and close buttons' places.
struct TypeRow {
    // A null panel hides all three mode panels. A null redoTitle leaves the button's present text
    // alone.
    const char* panel;
    bool cards;
    const char* redoTitle;
    Place redo;
    Place next;
    Place close;
};

// applyTypeTable compares these by address when it fills the panels, so a table row must hold one
// of these constants and not an equal literal.
constexpr const char* kArenaPanel = "arenaResultUi";
constexpr const char* kRobPanel = "robPieceResult1Ui";
constexpr const char* kGoldPanel = "glodMineBattleResultUi";

TypeRow typeRow(const std::string& type, long long bid, bool elite, const nlohmann::json& data) {
    if (type == kChallenge) {
        // An elite stage offers no next stage, so the redo button moves into the place that the
        // next-stage button leaves free.
        if (elite) return {nullptr, true, kRedoTitle, Place::Right, Place::Hidden, Place::Own};
        return {nullptr, true, kRedoTitle, Place::Own, Place::Own, Place::Own};
    }
    if (type == "pirate") return {nullptr, true, nullptr, Place::Hidden, Place::Hidden, Place::Right};
    if (type == "arena" || type == "arenaReplace")
        return {kArenaPanel, false, nullptr, Place::Hidden, Place::Hidden, Place::Right};
    if (type == "robPiece1" || type == "robPiece2") {
        // Another attempt is offered unless robsuccess is true or isrobreward is false. With both
        // fields absent it is offered; with robsuccess absent and isrobreward false it is not.
        const bool again = !exactly(engine::member(data, "robsuccess"), true) &&
                           !exactly(engine::member(data, "isrobreward"), false);
        if (again) return {kRobPanel, false, "robPiece_robAgain", Place::Right, Place::Hidden, Place::Own};
        return {kRobPanel, false, nullptr, Place::Hidden, Place::Hidden, Place::Right};
    }
    if (type == "defenseOil") {
        // An explicit false alone withdraws the second attack; an absent battleResult falls
        // through to the row that offers it.
        if (exactly(engine::member(data, "battleResult"), false))
            return {nullptr, true, nullptr, Place::Hidden, Place::Hidden, Place::Right};
        return {nullptr, true, "defenseOil_attackAgain", Place::Right, Place::Hidden, Place::Own};
    }
    if (type == "countryBattle") return {nullptr, false, nullptr, Place::Hidden, Place::Hidden, Place::Own};
    if (type == "goldmine") {
        // For these two the redo button does not start a fight: redoButtonClick opens the taunt
        // editor, which is why it carries the GoldMine_UserSay title.
        if (bid == 1 || bid == 2)
            return {kGoldPanel, false, "GoldMine_UserSay", Place::Right, Place::Hidden, Place::Own};
        return {kGoldPanel, false, nullptr, Place::Hidden, Place::Hidden, Place::Right};
    }
    if (type == "allianceBattle" || type == "allianceContest")
        return {kGoldPanel, false, nullptr, Place::Hidden, Place::Hidden, Place::Right};
    // "serverArena" and any other kind: no panel has data for it.
    return {nullptr, true, nullptr, Place::Hidden, Place::Hidden, Place::Own};
}

}  // namespace

std::shared_ptr<BattleResultDialog> BattleResultDialog::create(const nlohmann::json& args,
                                                               BattleScene& scene) {
    // The answer may come as text or as parsed JSON. JSON is dumped back to text, because the
    // dialog keeps the text form and hands it to the scene again for a replay.
    const nlohmann::json& text = listAt(args, 1);
    auto dialog = BaseUi::make<BattleResultDialog>(text.is_string() ? text.get<std::string>() : text.dump(),
                                                   listAt(args, 2), scene);
    // Runs on the finished object, once BaseUi::make has returned, and not from within the
    // constructor.
    dialog->setUp();
    return dialog;
}

// The scene must already be owned by a shared_ptr, or shared_from_this throws. The dialog holds it
// weakly and locks it when a replay is asked for, so it does not keep the scene alive.
BattleResultDialog::BattleResultDialog(std::string battleData, nlohmann::json battleParam, BattleScene& scene)
    : BaseDialog(uiPath("battle", "BattleResultDialog")),
      battleData_(std::move(battleData)),
      battleParam_(std::move(battleParam)),
      scene_(std::static_pointer_cast<BattleScene>(scene.shared_from_this())) {
    type_ = engine::valueText(engine::member(battleParam_, "type"));
    bid_ = engine::wholeOrTextOf(engine::member(battleParam_, "bid"), "bid").value_or(0);
    // The drawn taunt is the default: it is what closing a gold-mine result sends if the player
    // never opens the editor.
    userSay_ = static_cast<int>(getRandomInt(1, 5));
    userSayCont_ = BattleResultCommon::tauntText(userSay_);
    FLEET_HANDLERS(BattleResultDialog, replayButtonClick, redoButtonClick, nextCheckpointBtnClick,
                   closeDialogButtonClick);
}

BattleResultDialog::~BattleResultDialog() = default;

// The result refers into data_, so a reference taken from it must not be held across an assignment
// to data_.
const nlohmann::json& BattleResultDialog::battle() const {
    return engine::member(data_, "battle");
}

void BattleResultDialog::bindLocalString() {
    setLocalStringForButton("replayButton", "battle_replay");
    // The title has to follow the type because redoButtonClick does something different for each
    // of these kinds.
    std::string redo = kRedoTitle;
    if (type_ == "defenseOil") redo = "defenseOil_attackAgain";
    if (type_ == "robPiece1" || type_ == "robPiece2") redo = "robPiece_robAgain";
    if (type_ == "goldmine") redo = "GoldMine_UserSay";
    setLocalStringForButton("redoButton", redo);
    setLocalStringForButton("nextCheckpointBtn", "battle_next_stage");
    setLocalStringForButton("closeDialogButton", "battle_close");
    setLocalStringForLabel("noHaveReward", "battle_not_anything");
    setLocalStringForLabel("first3starLabel", "challenge_first3star");
    setLocalStringForLabel("first3starCondLabel", "battle_first3star");
    setShown(field("first3starCondLabel"), false);
    setShown(field("redoButton"), type_ == kChallenge || type_ == "defenseOil");
}

void BattleResultDialog::setUp() {
    loadTextureForSprite(field<engine::Sprite>("spriteTitle"),
                         languagePicture("/battle/winLose_img_txt_trophy_1.png"));
    data_ = engine::member(nlohmann::json::parse(battleData_, nullptr, false), "data");
    // Parsing runs with exceptions off, so malformed text yields a discarded value where it would
    // otherwise throw. Making it null gives the reads below an ordinary JSON value.
    if (data_.is_discarded()) data_ = nullptr;
    const nlohmann::json& r = engine::member(battle(), "r");
    // Anything but a string in "r" is treated as no rewards, and the card slots are then filled
    // with empty cards.
    loadRewardItem(r.is_string() ? r.get<std::string>() : std::string());

    setTouchCloseEnable(false);
    Misc::instance().setIsReplay(false);

    exp_ = engine::numberOr(engine::member(data_, "exp"), 0);
    gold_ = engine::numberOr(engine::member(data_, "gold"), 0);
    star_ = engine::wholeOr(engine::member(battle(), "star"), 0, "battle.star");
    const nlohmann::json& first = engine::member(battle(), "first");
    // Every value but null and false counts as set, so a 0 or an empty text does too.
    first3star_ = !first.is_null() && !exactly(first, false);
    isElite_ = bid_ < kFirstNormalStage;
    // Kept as raw JSON because tick tests it for an exact true; an absent value therefore shows
    // the lose text.
    isSucessDefense_ = engine::member(data_, "battleResult");
    setShown(field("defenseOilDescLabel"), false);
    setShown(field("first3starLabel"), false);

    if (type_ == kChallenge) {
        if (Notification::instance().getExcessPart()) Notification::instance().tipsExcessPart();
        // Three stars play the banner in place of the star panel; fewer stars keep the panel and
        // hide the banner.
        if (star_ == 3)
            showBanner();
        else {
            setShown(field("BattleResultStartUi"), false);
            setShown(field("starPanel"), true);
        }
    }
    showStars();
    showTitle();
    // Shown at once here; the closeButtonShow event later drops its opacity to 0 and fades it in.
    if (type_ == kChallenge && first3star_) setShown(field("first3starLabel"), true);
    // Must come before reportScriptedFight, which hides buttons that this table may have made
    // visible.
    applyTypeTable();
    setShown(field("noHaveReward"), false);
    playTimeline();

    leadTheTutorial();
    showNotices();
    reportScriptedFight();

    // A full turn of 360 degrees repeated forever ends where it began, so the light spins without
    // a visible jump.
    if (auto* light = field("WinLight"))
        light->runAction(std::make_shared<engine::RepeatForever>(
            std::make_shared<engine::RotateBy>(kLightTurnSeconds, 360)));
    setDialogOuterOpacity(kDim);
    setShown(field("progressLabel"), false);
    // The player's experience must already include exp_, since the bar's start is found by
    // subtracting this gain from the present total.
    BattleResultCommon::fillExpBar(field<engine::ProgressTimer>("expLoadingBar"), exp_);
}

void BattleResultDialog::showBanner() {
    auto* banner = field<BaseUi>("BattleResultStartUi");
    setShown(field("starPanel"), false);
    if (!banner) return;
    // The emitters are stopped first and started again by the banner's star1complete event, so
    // they burst when the star lands and not when the banner appears. Names run from 1 to 6, array
    // places from 0 to 5.
    std::array<engine::ParticleSystem*, kBannerParticles> particles{};
    for (int i = 0; i < kBannerParticles; ++i) {
        particles[i] = banner->field<engine::ParticleSystem>("Particle_" + std::to_string(i + 1));
        if (particles[i]) particles[i]->stopSystem();
    }
    banner->setVisible(true);
    if (auto* timeline = banner->animation()) {
        timeline->setTimeSpeed(1);
        // Set before play so that events are heard from the start of the track. The emitters are
        // captured as plain pointers, so they have to stay in the banner for as long as its
        // timeline can fire events.
        timeline->setFrameEventCallback([particles](const engine::FrameEvent& event) {
            if (event.name != "star1complete") return;
            for (auto* particle : particles)
                if (particle) particle->resetSystem();
        });
        timeline->play(0, false);
    }
    AudioManger::instance().playSound("star3");
}

void BattleResultDialog::showStars() {
    const char* picture = isElite_ ? kEliteStar : kNormalStar;
    for (int i = 1; i <= 3; ++i) {
        auto* sprite = field<engine::Sprite>("WinStar" + std::to_string(i) + "A");
        if (!sprite) continue;
        loadTextureForSprite(sprite, picture);
        // With star_ at 2 the first two stars show and the third is hidden; at 0 all three are
        // hidden.
        sprite->setVisible(i <= star_);
    }
}

void BattleResultDialog::showTitle() {
    auto* title = field<engine::Sprite>("winTitleSprite");
    const bool challenge = type_ == kChallenge;
    loadTextureForSprite(title, languagePicture(challenge ? kChallengeTitle : kOtherTitle));
    // Only the height depends on the kind of fight; the horizontal place stays as the layout set
    // it.
    if (title)
        title->setPosition({title->position().x, challenge ? kChallengeTitleHeight : kOtherTitleHeight});
    setShown(field("winTopPanel"), challenge);
}

void BattleResultDialog::applyTypeTable() {
    // The whole arrangement is decided in typeRow; the code below applies the row and fills the
    // one panel it names. A new kind of fight therefore needs a row there first.
    const TypeRow row = typeRow(type_, bid_, isElite_, data_);
    for (const char* panel : {kArenaPanel, kRobPanel, kGoldPanel})
        setShown(field(panel), row.panel && std::string(row.panel) == panel);
    setShown(field("battleRewardPanel"), row.cards);

    auto* next = field("nextCheckpointBtn");
    // Copied before any button is moved. This is the spot that Place::Right stands for, and it
    // remains valid when the next-stage button itself is hidden. Without that button it is the
    // origin.
    const engine::Vec2 right = next ? next->position() : engine::Vec2{};
    auto place = [&](const char* name, Place where) {
        auto* button = field(name);
        if (!button) return;
        button->setVisible(where != Place::Hidden);
        if (where == Place::Right) button->setPosition(right);
    };
    if (row.redoTitle) setLocalStringForButton("redoButton", row.redoTitle);
    place("redoButton", row.redo);
    place("closeDialogButton", row.close);
    place("nextCheckpointBtn", row.next);

    const nlohmann::json& success = engine::member(battle(), "success");
    // This compares addresses, not text, and works because typeRow returns the very constants
    // named above.
    if (row.panel == kArenaPanel) {
        if (auto* arena = field<ArenaResultUi>(kArenaPanel)) {
            arena->setIsWin(success, engine::member(data_, "activityPoint"),
                            engine::member(data_, "creditNum"));
            if (type_ == "arenaReplace") setShown(arena->field("InfoPanel"), false);
            // The section check waits for kArenaCheckDelay, so a section-up dialog opens after the
            // result has appeared and not together with it.
            arena->scheduleOnce(guarded([this](double) { checkArenaSection(); }), kArenaCheckDelay);
        }
        addShareButton();
    } else if (row.panel == kRobPanel) {
        if (auto* rob = field<RobPieceResult1Ui>(kRobPanel))
            rob->setReward(engine::member(data_, "robsuccess"), engine::member(data_, "robrewards"),
                           engine::member(battle(), "r"));
    } else if (row.panel == kGoldPanel) {
        // Shared by the gold-mine kind and both alliance kinds, so type_ goes along for the panel
        // to tell them apart.
        if (auto* mine = field<GlodMineBattleResultUi>(kGoldPanel))
            mine->setReward(engine::member(battle(), "player"), engine::member(battle(), "getArr"),
                            engine::member(battleParam_, "bid"), engine::member(battle(), "star"), success,
                            engine::valueText(engine::member(battle(), "flogkey")), type_);
    }
    if (type_ == "defenseOil") setShown(field("defenseOilDescLabel"), true);
}

void BattleResultDialog::checkArenaSection() {
    const auto& arena = Arena::instance();
    // A smaller rank number is better, so the old rank is the present one plus the places gained:
    // rank 40 with a gain of 25 was 65 before. The dialog opens only if that climb also lowered
    // the section index; a climb within one section shows nothing.
    const long long gain = arena.getRankDiff();
    if (gain <= 0) return;
    const long long now = arena.getMyRank();
    const long long before = now + gain;
    if (Arena::getSectionIndex(static_cast<double>(now)) <
        Arena::getSectionIndex(static_cast<double>(before)))
        SceneDialogs::open("ArenaSectionUpDialog", nlohmann::json::array({now, before}));
}

void BattleResultDialog::playTimeline() {
    auto* timeline = animation();
    if (!BaseUi::useLayoutModules()) {
        // The exported form plays its whole track once, slower, for every kind of fight.
        playCCSAction(0, kExportedEndFrame, false, kExportedSpeed);
        return;
    }
    if (!timeline) return;
    // With layout modules only a challenge plays the track. The other kinds stop it, and
    // onFrameEvent ignores their events to match.
    if (type_ == kChallenge)
        playCCSAction(0, std::nullopt, false);
    else
        stopCCSAction();
}

void BattleResultDialog::onFrameEvent(const engine::FrameEvent& event) {
    // The exported form plays its track for all kinds, so its events are let through here;
    // playStarSound then does its own check of the kind.
    if (type_ != kChallenge && BaseUi::useLayoutModules()) return;
    if (event.name == "startFire") {
        if (auto* group = field("winTopPanel")) {
            for (const char* file : {"ccs/Particle/huo.plist", "ccs/Particle/xialuo.plist"}) {
                auto fire = engine::ParticleSystem::create(file);
                fire->setPosition(kFirePlace);
                group->addChild(fire, kFireOrder);
            }
        }
        startShockScreen();
    } else if (event.name == "star1complete") {
        // Three stars are left out because showBanner has already played their own sound.
        if (star_ == 1 || star_ == 2) playStarSound();
    } else if (event.name == "star2complete") {
        // The sparks belong to a result of exactly two stars, one set of three emitters on each of
        // the two star slots.
        if (star_ != 2) return;
        for (const char* slot : {"WinStar1B", "WinStar2B"}) {
            auto* node = field(slot);
            if (!node) continue;
            for (const char* file :
                 {"ccs/Particle/xing1.plist", "ccs/Particle/xing2.plist", "ccs/Particle/xing.plist"}) {
                auto spark = engine::ParticleSystem::create(file);
                spark->setPosition(kStarSparkPlace);
                node->addChild(spark);
            }
        }
        playStarSound();
    } else if (event.name == "closeButtonShow") {
        // The note was made visible in setUp, so it is set to zero opacity before the fade;
        // otherwise it would stand at full strength and have nothing to fade from.
        if (first3star_) {
            if (auto* note = field("first3starLabel")) {
                note->setOpacity(0);
                note->runAction(std::make_shared<engine::FadeIn>(kNoteFade));
            }
        }
        // A challenge offers sharing for three stars only, whereas arena kinds got their button in
        // applyTypeTable.
        if (star_ == 3) addShareButton();
    }
}

void BattleResultDialog::playStarSound() {
    if (type_ == kChallenge) AudioManger::instance().playSound("star");
}

// --- The shake

void BattleResultDialog::startShockScreen() {
    auto* panel = field("dialogPanel");
    if (!panel) return;
    // Ends a timer that is still running, so that two updates never move the panel at once.
    stopShockScreen();
    restPosition_ = panel->position();
    shakeTimer_ = panel->scheduleUpdate(guarded([this](double dt) { update(dt); }));
    shockTime_ = getMS();
}

void BattleResultDialog::stopShockScreen() {
    if (auto* panel = field("dialogPanel"); panel && shakeTimer_) panel->unschedule(shakeTimer_);
    shakeTimer_ = 0;
}

void BattleResultDialog::update(double) {
    auto* panel = field("dialogPanel");
    if (!panel) return;
    // Offsets are added to the rest position and not to the present one, so the panel cannot
    // drift: from a rest of 320, offsets of -1 and then 1 give 319 and 321.
    if (getMS() - shockTime_ <= kShakeSeconds) {
        panel->setPosition({restPosition_.x + static_cast<double>(getRandomInt(-kShakeRange, kShakeRange)),
                            restPosition_.y + static_cast<double>(getRandomInt(-kShakeRange, kShakeRange))});
        shakeing_ = true;
        return;
    }
    // A shake whose first frame came too late ends too, so the per-frame update never runs on for nothing.
    panel->setPosition(restPosition_);
    stopShockScreen();
    shakeing_ = false;
}

// --- The reward cards

void BattleResultDialog::loadRewardItem(const std::string& rewards) {
    // Rewards are separated by "|", and entries that fail is_valid_reward are dropped here, so the
    // cards close up without gaps. With layout modules only the first card is placed now; each
    // card then triggers its follower through placeCard.
    rewardItems_.clear();
    if (!rewards.empty())
        for (const auto& item : Split(rewards, "|"))
            if (is_valid_reward(item)) rewardItems_.push_back(item);
    nextSlot_ = 1;
    if (!BaseUi::useLayoutModules()) {
        // The exported cards fire no events to follow, so all three are placed at once.
        for (int slot = 1; slot <= kCards + 1; ++slot)
            placeCard(slot);
        return;
    }
    placeCard(1);
}

void BattleResultDialog::placeCard(int slot) {
    // Slots are taken strictly in order and once each. If card 1 fires its event twice, the second
    // call for slot 2 finds nextSlot_ at 3 and does nothing, so no card is doubled.
    if (slot != nextSlot_) return;
    ++nextSlot_;
    // The slot after the last card draws nothing. It closes the chain and shows the "nothing won"
    // text if all the cards placed are empty.
    if (slot > kCards) {
        bool anyFilled = false;
        for (const auto& card : cards_)
            anyFilled = anyFilled || !card->isEmpty();
        setShown(field("noHaveReward"), !anyFilled);
        return;
    }
    auto* area = field("rewardPanel");
    if (!area) return;
    std::optional<std::string> item;
    // Slots count from 1 and items from 0. A slot beyond the list gets no item and becomes an
    // empty card, while items beyond kCards get no card.
    if (slot <= static_cast<int>(rewardItems_.size())) item = rewardItems_[slot - 1];
    auto card = BaseUi::make<BattleRewardItemNode>(item);
    const engine::Size areaSize = area->contentSize();
    const engine::Size cardSize = card->contentSize();
    // Slot 2 is centred and its neighbours stand one card width plus the gap to either side. With
    // an area 600 wide, cards of 100 and a gap of 10, the cards start at 140, 250 and 360.
    card->setPosition({areaSize.width / 2 - cardSize.width / 2 + (cardSize.width + kCardGap) * (slot - 2),
                       (areaSize.height - cardSize.height) / 2 + (rewardItems_.empty() ? 0 : kCardRaise)});
    area->addChild(card);
    cards_.push_back(card);
    if (!BaseUi::useLayoutModules()) return;
    auto* timeline = card->animation();
    // Without a timeline no event would ever call for the next slot, so the chain is carried on
    // directly.
    if (!timeline) {
        placeCard(slot + 1);
        return;
    }
    const bool filled = !card->isEmpty();
    timeline->setFrameEventCallback(guarded([this, slot, filled](const engine::FrameEvent& event) {
        // A filled card lets the next one in part-way through by its startNext event; an empty one
        // has its follower wait for actionEnd.
        if (event.name == (filled ? "startNext" : "actionEnd")) placeCard(slot + 1);
    }));
    if (filled)
        timeline->play(0, false);
    else
        timeline->play(std::max(timeline->duration() - 1, 0), timeline->duration(), false);
}

// --- Labels

void BattleResultDialog::tick(double) {
    setStringForLabel("LevelLabel", std::to_string(Player::instance().level()));
    // A first three-star win shows the total as a third times three: 300 reads "100 x 3". The
    // third is cut to a whole number, so 100 reads "33 x 3".
    auto shown = [this](double value) {
        if (type_ == kChallenge && first3star_)
            return engine::numberText(static_cast<double>(static_cast<long long>(value / 3))) + " x 3";
        return engine::numberText(value);
    };
    setStringForLabel("oilLabel", shown(exp_));
    setStringForLabel("goldLabel", shown(gold_));
    setLocalStringForLabel("defenseOilDescLabel",
                           exactly(isSucessDefense_, true) ? "defenseOil_win" : "defenseOil_lose");
}

// --- The tutorial

void BattleResultDialog::setTutorialButtonsTouch(bool enabled) {
    for (const char* name : {"closeDialogButton", "replayButton", "redoButton"})
        if (auto* button = field<engine::Button>(name)) button->setTouchEnabled(enabled);
}

void BattleResultDialog::leadTheTutorial() {
    auto& misc = Misc::instance();
    // Several branches here may ask for the hand layer; initLeadLayer ignores all requests after
    // the one that made it.
    if (misc.getLeadData() == kRobbingFollowUpGuide) initLeadLayer();
    auto& notices = Notification::instance();
    if (!notices.getHaveUpLevel()) {
        if (BattleResultCommon::compulsoryGuidePending()) initLeadLayer();
        return;
    }
    // These buttons stay dead until the callback given to the level-up dialog turns them on again.
    // A new way out of this path has to restore them too.
    setTutorialButtonsTouch(false);
    const long long level = BattleResultCommon::playerLevel();
    if (auto row = BattleResultCommon::unlockGuideFor(level)) {
        // Set even when the guide's condition fails. Closing then leaves the battle without
        // passing the fight's type.
        isLead_ = true;
        if (row->start) {
            initLeadLayer();
            // The queued automatic openings are cleared before the guide's number is set as the
            // next step, so the guide does not compete with them.
            misc.clearAllAutoOpen();
            misc.setLeadNextTo(static_cast<int>(row->guide));
        }
    }
    // A global delay: the level-up dialog opens even when this dialog has left meanwhile.
    engine::Director::instance().scheduler().scheduleOnce(
        [levelUpClosed = guarded([this] {
             // The tutorial state is read when this callback runs, not when it is made, because it
             // may have moved on in between.
             if (BattleResultCommon::compulsoryGuidePending()) initLeadLayer();
             setTutorialButtonsTouch(true);
         }),
         level](double) {
            // This part captures the level and the guarded callback but not the dialog, so members
            // of BattleResultDialog must not be used in it.
            auto levelUp = BaseUi::make<MainLevelUpDialog>(levelUpClosed);
            levelUp->show(kLevelUpOrder);
            if (level == kCommentLevel && Misc::instance().getIsComment() == 1)
                Misc::instance().setIsShowComment(true);
        },
        kLevelUpDelay);
    // Cleared at once and not when the level-up dialog opens, so a further result dialog does not
    // announce the same level again.
    notices.setHaveUpLevel(false);
}

void BattleResultDialog::showNotices() {
    auto& notices = Notification::instance();
    if (const double warPoint = notices.getHaveWarPoint(); warPoint != 0) {
        CommonDialogTool::warPointTips(warPoint);
        // Reset after showing, so one gain of war points is announced a single time.
        notices.setHaveWarPoint(0);
    }
    if (type_ != "robPiece1" && type_ != "robPiece2") showBlueprintUnlockTips();
}

void BattleResultDialog::reportScriptedFight() {
    if (!BattleResultCommon::compulsoryGuidePending()) return;
    for (const auto& fight : kScriptedFights) {
        // During the compulsory tutorial these stages leave the close button as the one way on:
        // replay, redo and next stage are hidden. A fight of another kind with the same id is
        // passed over.
        if (bid_ != fight[0] || type_ != kChallenge) continue;
        StatsHelper::newGuild(fight[1]);
        Misc::instance().clearAllAutoOpen();
        for (const char* name : {"replayButton", "redoButton", "nextCheckpointBtn"})
            setShown(field(name), false);
    }
}

void BattleResultDialog::initLeadLayer() {
    if (leadLayer_) return;
    // The layer is built around the close button, so without that button there is nothing to point
    // at and no layer is made.
    auto* button = field("closeDialogButton");
    if (!button) return;
    leadLayer_ = ResultLeadLayer::create(*button, kHandBounce);
    addChild(leadLayer_, 100);
}

void BattleResultDialog::setActionToClick(engine::Vec2 position) {
    if (leadLayer_) leadLayer_->setActionToClick(position);
}

// --- Sharing

void BattleResultDialog::addShareButton() {
    auto* panel = field("buttonPanel");
    if (!panel) return;
    const double height = type_ == kChallenge ? kChallengeShareHeight : kOtherShareHeight;
    // Copied so that the share callback holds no pointer to this dialog and can still run after it
    // has gone.
    const std::string type = type_;
    ShareManager::registerShare(
        kName,
        [type] {
            const std::string name = Player::instance().nickname();
            if (type == kChallenge) {
                const std::string title = getlocal("challenge_shard_title");
                ShareManager::shareToFb(title, title, getlocal("challenge_shard_desc", {name}));
            } else if (type == "arena" || type == "arenaReplace") {
                const std::string title = getlocal("arena_shard_title");
                ShareManager::shareToFb(
                    title, title,
                    getlocal("arena_shard_desc", {name, Player::instance().getComponentName()}));
            }
        },
        *panel, engine::Director::instance().winSize().width / 2, height);
}

void BattleResultDialog::shareButtonClick() {
    // In the arena, rank 1 gives 6 and rank 50 gives 7, while rank 101 keeps the 1 that other
    // kinds of fight use.
    int index = 1;
    if (type_ == "arena" || type_ == "arenaReplace") {
        const long long rank = Arena::instance().getMyRank();
        if (rank == 1)
            index = 6;
        else if (rank <= 100)
            index = 7;
    }
    ShareManager::sharePush(index, 2);
}

// --- The buttons

void BattleResultDialog::replayButtonClick() {
    if (!clicks_.accept()) return;
    // The scene is held weakly and may be gone; the replay is then dropped before any replay flag
    // is set.
    auto scene = scene_.lock();
    if (!scene) return;
    auto& misc = Misc::instance();
    misc.setIsReplay(true);
    misc.setReplayIndex(1);
    // The old fight is cleared before the same answer is played again. The dialog removes itself
    // through the callback handed to replay, not here, so its data is still there when replay is
    // called.
    scene->clear();
    scene->replay(battleData_, battleParam_, guarded([this] { removeFromParent(); }));
    AudioManger::instance().stopAllEffects();
}

void BattleResultDialog::redoButtonClick() {
    if (!clicks_.accept()) return;
    auto& misc = Misc::instance();
    // A replay sets this index to 1, so a new attack puts it back to 0 first.
    misc.setReplayIndex(0);
    if (type_ == "defenseOil") {
        misc.setIsReFight(true);
        AttackController::instance().attackDefenseOil();
    } else if (type_ == "robPiece1" || type_ == "robPiece2") {
        AttackController::instance().attackRobPieceAgain();
    } else if (type_ == "goldmine") {
        // Nothing is sent from here. The editor's callback only stores the chosen number and text,
        // and closeDialogButtonClick sends them, so the player may reopen the editor with the last
        // choice and change it.
        auto editor = BaseUi::make<ActivationCodeDialog>(userSay_, ActivationCodeDialog::kTextInput,
                                                         guarded([this](int index, const std::string& text) {
                                                             userSay_ = index;
                                                             userSayCont_ = text;
                                                         }),
                                                         userSayCont_);
        editor->show();
    } else if (type_ == kChallenge) {
        misc.setIsReFight(true);
        // Effects are silenced before the new attack is asked for, so sounds of this result do not
        // run on into it.
        AudioManger::instance().stopAllEffects();
        attackChallengeController().attackAgain(battleParam_);
    }
}

void BattleResultDialog::nextCheckpointBtnClick() {
    if (!clicks_.accept()) return;
    auto& misc = Misc::instance();
    misc.setReplayIndex(0);
    // The index is reset for any kind of fight, but only a challenge has a next stage to attack.
    if (type_ != kChallenge) return;
    misc.setIsReFight(true);
    AudioManger::instance().stopAllEffects();
    attackChallengeController().attackNext();
}

void BattleResultDialog::closeDialogButtonClick() {
    if (!clicks_.accept()) return;
    // Sends the taunt last chosen in the editor or, failing that, the one drawn in the
    // constructor. A bid of 3 sends none.
    if (type_ == "goldmine" && bid_ != 3)
        GlodMineBattleResultUi::updateminegoldfightlog(engine::valueText(engine::member(battle(), "flogkey")),
                                                       userSay_, userSayCont_);
    if (BattleResultCommon::compulsoryGuidePending()) {
        // Has to be set before the choice of exit below, which reads it.
        isLead_ = true;
        for (const auto& fight : kScriptedFights) {
            if (bid_ != fight[0]) continue;
            StatsHelper::newGuild(fight[2]);
            // Disabled once the closing step is reported, so a further press cannot report it
            // again.
            setButtonDisable(field<engine::Button>("closeDialogButton"), true);
        }
    }
    AudioManger::instance().stopAllEffects();
    attackChallengeController().dispose();
    Misc::instance().setReplayIndex(0);
    // The field may arrive as a number or as a boolean, and a non-zero number or true both count.
    const bool newBie = engine::numberOr(engine::member(battleParam_, "newBie"), 0) != 0 ||
                        exactly(engine::member(battleParam_, "newBie"), true);
    // A new player's fight or a guided one leaves without naming its type; any other fight passes
    // type_ along to the exit.
    if (newBie || isLead_)
        exitBattleAndCleanUp(true);
    else
        exitBattleAndCleanUp(true, type_);
}
