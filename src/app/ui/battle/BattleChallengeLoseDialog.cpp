/*
 * Builds the screen after a lost fight from the server's reply text and the battle param. The
 * constructor takes type_ and bid_ from the param, because bindLocalString already needs them to
 * choose the buttons; create then calls setUp, which parses the reply, shows the panels of the
 * fight's kind and starts the guides. The button handlers pass through one shared click gate and
 * then replay, fight again or leave the battle. The reply is kept as text as well as parsed, since
 * a replay is given the text.
 */
#include "app/ui/battle/BattleChallengeLoseDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/userLeaderCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/FeatureGate.h"
#include "app/models/Misc.h"
#include "app/models/Notification.h"
#include "app/models/Player.h"
#include "app/scenes/BattleEntry.h"
#include "app/scenes/battle/BattleScene.h"
#include "app/scenes/battle/SampleFight.h"
#include "app/ui/activationCode/ActivationCodeDialog.h"
#include "app/ui/battle/BlueprintUnlockTips.h"
#include "app/ui/battle/GlodMineBattleResultUi.h"
#include "app/ui/battle/ResultLeadLayer.h"
#include "app/ui/battle/controller/AttackChallengeController.h"
#include "app/ui/mainUi/MainLevelUpDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ProgressTimer.h"

namespace {

const engine::ClassRegistrar<BaseUi> registrar{"BattleChallengeLoseDialog",
                                               &BattleChallengeLoseDialog::create};
// Over the replay of the test server's answer to the attack on a campaign stage (SampleFight).
const DevOpener devOpener{"BattleChallengeLoseDialog",
                          SampleFight::resultOpener<BattleChallengeLoseDialog>()};

constexpr const char* kChallenge = "challenge";
constexpr const char* kLeftSmoke = "shibaiyan011";
constexpr const char* kRightSmoke = "shibaiyan012";

std::string languagePicture(const std::string& name) {
    return "languageRes/" + getPlatLanguage() + name;
}

// The panels each kind of fight shows: level, shortcuts, arena, robbing, gold mine.
struct TypeRow {
    // The order of the fields matters: typeRow fills them by position.
    bool level;
    bool shortcuts;
    bool arena;
    bool robbing;
    bool goldMine;
};

// Alliance fights share the gold mine's panel. A replaced arena fight shows the arena panel
// without the shortcuts, unlike a plain arena fight.
TypeRow typeRow(const std::string& type) {
    if (type == kChallenge) return {true, true, false, false, false};
    if (type == "pirate" || type == "defenseOil" || type == "robPiece1" || type == "robPiece2")
        return {false, true, false, false, false};
    if (type == "arena") return {false, true, true, false, false};
    if (type == "arenaReplace") return {false, false, true, false, false};
    if (type == "goldmine" || type == "allianceBattle" || type == "allianceContest")
        return {false, false, false, false, true};
    // Any other kind keeps the arena panel's names; the robbing panel has no data for it.
    return {false, true, true, false, false};
}

// Starts the named burst from the beginning, or stops it when `on` is false. A layout without that
// particle node is passed over.
void restartSmoke(BaseUi& owner, const char* name, bool on) {
    auto* smoke = owner.field<engine::ParticleSystem>(name);
    if (!smoke) return;
    if (on)
        smoke->resetSystem();
    else
        smoke->stopSystem();
}

}  // namespace

std::shared_ptr<BattleChallengeLoseDialog> BattleChallengeLoseDialog::create(const nlohmann::json& args,
                                                                             BattleScene& scene) {
    // The arguments count from 1: reply, then battle param. A reply that arrives already parsed is
    // turned back into text, the form that battleData_ keeps.
    const nlohmann::json& text = listAt(args, 1);
    auto dialog = BaseUi::make<BattleChallengeLoseDialog>(
        text.is_string() ? text.get<std::string>() : text.dump(), listAt(args, 2), scene);
    // Needed after construction: until setUp runs, data_ is null and the gains, the panels and the
    // first-defeat flag are not filled in.
    dialog->setUp();
    return dialog;
}

BattleChallengeLoseDialog::BattleChallengeLoseDialog(std::string battleData, nlohmann::json battleParam,
                                                     BattleScene& scene)
    : BaseDialog(uiPath("battle", "BattleChallengeLoseDialog")),
      battleData_(std::move(battleData)),
      battleParam_(std::move(battleParam)),
      scene_(std::static_pointer_cast<BattleScene>(scene.shared_from_this())) {
    type_ = engine::valueText(engine::member(battleParam_, "type"));
    // A param without a usable "bid" gives 0, which the gold mine checks treat like any value
    // other than 3.
    bid_ = engine::wholeOrTextOf(engine::member(battleParam_, "bid"), "bid").value_or(0);
    // A taunt is drawn at random up front, so closing has one to send even if the player never
    // edits it. Index and text belong together and change together.
    userSay_ = static_cast<int>(getRandomInt(6, 10));
    userSayCont_ = BattleResultCommon::tauntText(userSay_);
    FLEET_HANDLERS(BattleChallengeLoseDialog, replayButtonClick, redoButtonClick, closeDialogButtonClick,
                   upgradeButtonClick, trainButtonClick, arrayButtonClick, nextCheckpointBtnClick);
}

BattleChallengeLoseDialog::~BattleChallengeLoseDialog() = default;

const nlohmann::json& BattleChallengeLoseDialog::battle() const {
    return engine::member(data_, "battle");
}

void BattleChallengeLoseDialog::init() {
    BaseDialog::init();
    // Both bursts stay still until their frame events start them.
    restartSmoke(*this, kLeftSmoke, false);
    restartSmoke(*this, kRightSmoke, false);
}

void BattleChallengeLoseDialog::bindLocalString() {
    setLocalStringForLabel("astrongLabel", "battle_strong1");
    setLocalStringForLabel("bstrongLabel", "battle_strong2");
    setLocalStringForLabel("cstrongLabel", "battle_strong3");
    setLocalStringForButton("replayButton", "battle_replay");
    setLocalStringForButton("redoButton", "battle_redo");
    setLocalStringForButton("closeDialogButton", "battle_close");
    setLocalStringForButton("nextCheckpointBtn", "battle_next_stage");
    setShown(field("nextCheckpointBtn"), false);

    const long long needLevel = engine::wholeOf(gameCfg::get("attakAgainNeedLevel"), "attakAgainNeedLevel")
                                    .value_or(kRedoLevelFallback);
    // The second button has three uses. A campaign stage offers the re-fight once the level gate
    // is open, a gold mine with a bid other than 3 offers the taunt, and otherwise the button is
    // hidden.
    if (type_ == kChallenge && FeatureGate::check({.level = needLevel}).open()) {
        setShown(field("redoButton"), true);
    } else if (type_ == "goldmine" && bid_ != 3) {
        setShown(field("redoButton"), true);
        setLocalStringForButton("redoButton", "GoldMine_UserSay");
    } else {
        auto* redo = field("redoButton");
        setShown(redo, false);
        // Close moves into the hidden button's place, which leaves no gap in the row.
        if (auto* close = field("closeDialogButton"); close && redo) close->setPosition(redo->position());
    }
}

void BattleChallengeLoseDialog::setUp() {
    loadTextureForSprite(field<engine::Sprite>("spriteTitle"),
                         languagePicture("/battle/winLose_img_txt_addfighting_1.png"));
    greyOn(field("imageBg"));
    playCCSAction(0, std::nullopt, false);

    // Exceptions are off for the parse, so broken text gives a discarded value instead of
    // throwing. A discarded result is then made null, and the numbers read from it below fall back
    // to 0.
    data_ = engine::member(nlohmann::json::parse(battleData_, nullptr, false), "data");
    if (data_.is_discarded()) data_ = nullptr;
    // Ends the replay state that replayButtonClick sets.
    Misc::instance().setIsReplay(false);
    setDialogOuterOpacity(0);
    setTouchCloseEnable(false);

    exp_ = engine::numberOr(engine::member(data_, "exp"), 0);
    gold_ = engine::numberOr(engine::member(data_, "gold"), 0);
    const nlohmann::json& firstFail = engine::member(battle(), "firstFail");
    // The flag may come as a boolean or as a number: true and 1 both mean a first defeat, while 0
    // or an absent value does not.
    firstFail_ = firstFail.is_boolean() ? firstFail.get<bool>() : engine::numberOr(firstFail, 0) != 0;

    applyTypeTable();
    // Must follow the reading of firstFail_, which it tests and may clear.
    leadTheTutorial();
    if (type_ != "robPiece1" && type_ != "robPiece2") showBlueprintUnlockTips();
    setShown(field("progressLabel"), false);
    BattleResultCommon::fillExpBar(field<engine::ProgressTimer>("expLoadingBar"), exp_);
}

void BattleChallengeLoseDialog::applyTypeTable() {
    auto* title = field<engine::ImageView>("loseTitleBg");
    if (type_ == kChallenge) {
        loadTextureForImage(title, languagePicture("/battle/winLose_img_lose_1.png"));
    } else {
        loadTextureForImage(title, languagePicture("/battle/winLose_img_lose_jingjichang.png"));
        // Only the height changes; the title keeps the x of the layout.
        if (title) title->setPosition({title->position().x, kOtherTitleHeight});
    }
    const TypeRow row = typeRow(type_);
    setShown(field("loseTopPanel"), row.level);
    setShown(field("jumpButtonPanel"), row.shortcuts);
    setShown(field("arenaAndRobLoseUi"), row.arena);
    setShown(field("robPieceResult1Ui"), row.robbing);
    setShown(field("glodMineBattleResultUi"), row.goldMine);
    // The remaining data goes to the gold mine panel, so the other kinds of fight are finished
    // here.
    if (!row.goldMine) return;
    if (auto* mine = field<GlodMineBattleResultUi>("glodMineBattleResultUi"))
        mine->setReward(engine::member(battle(), "player"), engine::member(battle(), "getArr"),
                        engine::member(battleParam_, "bid"), engine::member(battle(), "star"),
                        engine::member(battle(), "success"),
                        engine::valueText(engine::member(battle(), "flogkey")), type_);
}

// Chooses at most one guide to follow the fight. A level-up that has a guide row takes precedence
// over the first-defeat guide; a level-up without one leaves the first-defeat guide in force.
void BattleChallengeLoseDialog::leadTheTutorial() {
    auto& misc = Misc::instance();
    auto& notices = Notification::instance();
    if (notices.getHaveUpLevel()) {
        if (auto row = BattleResultCommon::unlockGuideFor(BattleResultCommon::playerLevel())) {
            // Cleared before initLeadLayer, which reads it to pick the button. After a first
            // defeat with a level-up guide that starts, the hand therefore points at close, not at
            // train, and no speech panel appears. A row that does not start still suppresses the
            // first-defeat guide.
            firstFail_ = false;
            if (row->start) {
                initLeadLayer();
                misc.clearAllAutoOpen();
                misc.setLeadNextTo(static_cast<int>(row->guide));
            }
        }
        // A global delay: the level-up dialog opens even when this dialog has left meanwhile.
        engine::Director::instance().scheduler().scheduleOnce(
            [](double) { BaseUi::make<MainLevelUpDialog>([] {})->show(kLevelUpOrder); }, kLevelUpDelay);
        // Taken down once handled, so the same level-up is not announced again by the next result
        // dialog.
        notices.setHaveUpLevel(false);
    }
    if (firstFail_) {
        initLeadLayer();
        // The guide number comes from the config table; 31 stands in when the entry is missing or
        // not a whole number.
        const long long guide =
            engine::wholeOf(engine::member(userLeaderCfg::get("deployGameLead"), "firstfail"), "firstfail")
                .value_or(kFirstFailGuide);
        misc.setLeadNextTo(static_cast<int>(guide));
    }
}

void BattleChallengeLoseDialog::initLeadLayer() {
    // A second call keeps the existing layer and its target, so firstFail_ must have its final
    // value before the first call.
    if (leadLayer_) return;
    auto* button = field(firstFail_ ? "trainButton" : "closeDialogButton");
    if (!button) return;
    leadLayer_ = ResultLeadLayer::create(*button, kHandBounce);
    if (firstFail_) leadLayer_->addSpeechPanel(getlocal("LeadTank_56"));
    addChild(leadLayer_, 100);
}

void BattleChallengeLoseDialog::setActionToClick(engine::Vec2 position) {
    if (leadLayer_) leadLayer_->setActionToClick(position);
}

// The odd pair of events serves the left burst and the even pair the right one: play1 and play2
// start them, play3 and play4 stop them.
void BattleChallengeLoseDialog::onFrameEvent(const engine::FrameEvent& event) {
    if (event.name == "play1")
        restartSmoke(*this, kLeftSmoke, true);
    else if (event.name == "play2")
        restartSmoke(*this, kRightSmoke, true);
    else if (event.name == "play3")
        restartSmoke(*this, kLeftSmoke, false);
    else if (event.name == "play4")
        restartSmoke(*this, kRightSmoke, false);
}

// The level is read afresh from Player each time, while experience and gold stay as setUp read
// them from the reply.
void BattleChallengeLoseDialog::tick(double) {
    setStringForLabel("levelLabel", std::to_string(Player::instance().level()));
    setStringForLabel("expLabel", engine::numberText(exp_));
    setStringForLabel("goldLabel", engine::numberText(gold_));
}

void BattleChallengeLoseDialog::replayButtonClick() {
    // The gate is asked before anything else, so a refused click changes no state. The other
    // handlers begin the same way.
    if (!clicks_.accept()) return;
    auto scene = scene_.lock();
    if (!scene) return;
    Misc::instance().setIsReplay(true);
    scene->clear();
    // The scene receives the original reply text and param. The dialog stays until the scene calls
    // back, and the guarded callback then removes it.
    scene->replay(battleData_, battleParam_, guarded([this] { removeFromParent(); }));
}

void BattleChallengeLoseDialog::redoButtonClick() {
    if (!clicks_.accept()) return;
    // In the gold mine this button edits the taunt instead of fighting. The editor opens with the
    // current index and text, and its callback only stores the new pair; closeDialogButtonClick
    // sends it.
    if (type_ == "goldmine") {
        BaseUi::make<ActivationCodeDialog>(userSay_, ActivationCodeDialog::kTextInput,
                                           guarded([this](int index, const std::string& text) {
                                               userSay_ = index;
                                               userSayCont_ = text;
                                           }),
                                           userSayCont_)
            ->show();
        return;
    }
    // The re-fight flag is set before the attack is requested, so it is already in place when the
    // controller starts.
    Misc::instance().setIsReFight(true);
    attackChallengeController().attackAgain(battleParam_);
}

void BattleChallengeLoseDialog::closeDialogButtonClick() {
    if (!clicks_.accept()) return;
    // The taunt goes out with the fight's log key before the battle is torn down. Gold mine fights
    // with bid 3 offer no taunt button and send none.
    if (type_ == "goldmine" && bid_ != 3)
        GlodMineBattleResultUi::updateminegoldfightlog(engine::valueText(engine::member(battle(), "flogkey")),
                                                       userSay_, userSayCont_);
    setButtonDisable(field<engine::Button>("closeDialogButton"), true);
    attackChallengeController().dispose();
    exitBattleAndCleanUp(true);
}

// The common way out for the three shortcuts. The mark has to be stored before the battle is left,
// because the main scene acts on it afterwards.
void BattleChallengeLoseDialog::leaveFor(int mark, const char* value) {
    if (!clicks_.accept()) return;
    attackChallengeController().dispose();
    auto& misc = Misc::instance();
    // Older marks are cleared first; clearing after setAutoOpen would wipe the new one too. The
    // train shortcut, for example, leaves mark 9 with "1-shipDrawButton" as the only one.
    misc.clearAllAutoOpen();
    misc.setAutoOpen(mark, value);
    exitBattleAndCleanUp(true);
}

void BattleChallengeLoseDialog::upgradeButtonClick() {
    leaveFor(kPartsMark, kPartsValue);
}

void BattleChallengeLoseDialog::trainButtonClick() {
    leaveFor(kShipyardMark, kShipyardValue);
}

void BattleChallengeLoseDialog::arrayButtonClick() {
    leaveFor(kLineupMark, kLineupValue);
}
