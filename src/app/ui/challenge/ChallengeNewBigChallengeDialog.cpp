/*
 * Shows one gate's stages as a list of cards beside a side panel, and starts fights, resets and
 * sweeps for the selected stage. Each load runs in a fixed order: the gate is chosen, then the
 * stage within it, then the cards are built from both. Two marks in Misc, the stage last attacked
 * and whether a new stage was opened, carry the result of a fight into the next load, and loading
 * uses up the second. The selected stage is held both in challengeId_, which the buttons act on,
 * and in the check model the cards read. An attack may first pass through a story layer, shown
 * once for a stage, player and zone.
 */
#include "app/ui/challenge/ChallengeNewBigChallengeDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/challengeCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/FireSurround.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Challenge.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/battle/controller/AttackChallengeController.h"
#include "app/ui/challenge/ChallengeChallengeTextCellUi.h"
#include "app/ui/challenge/ChallengeNewBigChallengeCellUi.h"
#include "app/ui/challenge/ChallengeNewSideUi.h"
#include "app/ui/challenge/ChallengeRouteSteps.h"
#include "app/ui/challenge/ChallengeSweepSelectDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/lead/LeadMarks.h"
#include "app/ui/mainUi/MainUiClickCount.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/TouchDispatcher.h"

namespace {

// Made by name with the chapter and the gate, as the chapter map opens it.
std::shared_ptr<BaseUi> makeDialog(const nlohmann::json& args) {
    // Both numbers are clamped to 1 to 99 while still 64 bits wide, so the narrowing to int below
    // cannot overflow, and an absent argument becomes 1.
    const long long chapter = engine::wholeOr(listAt(args, 1), 1, "chapter");
    const long long gate = engine::wholeOr(listAt(args, 2), 1, "gate");
    return BaseUi::make<ChallengeNewBigChallengeDialog>(static_cast<int>(std::clamp(chapter, 1LL, 99LL)),
                                                        static_cast<int>(std::clamp(gate, 1LL, 99LL)));
}
const engine::ClassRegistrar<BaseUi, ChallengeNewBigChallengeDialog> registrar{
    "ChallengeNewBigChallengeDialog", &makeDialog};
const DevOpener devOpener{
    "ChallengeNewBigChallengeDialog",
    {.arguments = {{"chapter", DevOpener::Kind::Number}, {"gate", DevOpener::Kind::Number}},
     .sample = "1,1"}};

constexpr int kSweepChoiceOrder = 20;
constexpr int kStoryFontSize = 26;
constexpr double kContinueDrop = 11;
constexpr double kContinueSeconds = 0.6;

// A stage id or a table's stage number as a number; 0 for anything else.
long long stageNumber(const nlohmann::json& value) {
    return engine::wholeOrTextOf(value, "stage id").value_or(0);
}
long long stageNumber(const std::string& stageId) {
    return stageNumber(nlohmann::json(stageId));
}

long long maxCleared() {
    // Stages are compared by number throughout this dialog, since ids are strings and the tables
    // may hold either form. A stage counts as cleared when its number is not above this one.
    return stageNumber(Challenge::instance().getMaxId(false));
}

// The stage last attacked from this view, or "" for none (the mark holds 0 then).
std::string lastAttacked() {
    const std::string last = engine::valueText(Misc::instance().getLastAttackChallengeId());
    return last == "0" ? "" : last;
}

void toast(const std::string& text) {
    CommonDialogTool::tips(text);
}

}  // namespace

ChallengeNewBigChallengeDialog::ChallengeNewBigChallengeDialog(int chapter, int gateIndex)
    : BaseDialog(uiPath("challenge", "ChallengeNewBigChallengeDialog")),
      chapter_(chapter),
      index_(gateIndex) {
    FLEET_HANDLERS(ChallengeNewBigChallengeDialog, battleButtonClick, sweepButtonClick, changeCampClick,
                   homeButtonClick, sweepFiveButtonClick);
}

void ChallengeNewBigChallengeDialog::init() {
    BaseDialog::init();
    setShown(findField("homeButton"), false);
    // The mark must be cleared before loadListView() below, or a stage attacked from an earlier
    // view would replace the gate this dialog was opened for.
    Misc::instance().setLastAttackChallengeId(0);
    if (auto* attack = field("battleButton")) setFireSurround(*attack);
    setFrameTitle();
    setShown(findField("topInfoPanel"), false);
    loadListView();
}

void ChallengeNewBigChallengeDialog::bindLocalString() {
    setLocalStringForLabel("titleLabel", "challenge_pro");
    // This is only the first text of the label; fastTick later writes the oil amount over it.
    setStringForLabel("ownOilLabel", getlocal("own") + ":");
    setLocalStringForButton("changeCamp", "battle_strong3");
    setLocalStringForButton("sweepButton", "challenge_saodang");
    setLocalStringForButton("battleButton", "attack");
}

ChallengeNewSideUi* ChallengeNewBigChallengeDialog::sideUi() const {
    // Null when the node is absent or of another class, so callers test the result before using
    // it.
    return dynamic_cast<ChallengeNewSideUi*>(findField("challengeNewSideUi"));
}

void ChallengeNewBigChallengeDialog::setFrameTitle() {
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("challenge_chapter" + std::to_string(chapter_)));
}

// Only stores the new gate. The list, the title and the selected stage follow at the next
// loadListView(), for instance when the dialog is entered.
void ChallengeNewBigChallengeDialog::setChapterAndIndex(int chapter, int gateIndex) {
    chapter_ = chapter;
    index_ = gateIndex;
}

std::string ChallengeNewBigChallengeDialog::storyKey(const std::string& stageId) {
    const auto& zone = base().curZoneID;
    // Stage, player and zone all go into the key, so another account or zone on the same device
    // sees the story again. Without a zone the key just ends in the underscore.
    return "challenge_dialog_" + stageId + "_" + Player::instance().uidText() + "_" +
           (zone ? std::to_string(*zone) : "");
}

// --- The list

void ChallengeNewBigChallengeDialog::loadListView() {
    // The order matters: chooseStage() needs the chapter and gate set by the first call, and
    // addCells() needs the stage range and selection set by the second.
    chooseGate();
    chooseStage();
    addCells();
}

// A win that opened a stage shows that stage's gate; a stage attacked from here shows its own, and wins.
void ChallengeNewBigChallengeDialog::chooseGate() {
    auto show = [this](const std::string& stageId) {
        // The chapter function counts from 0 while chapter_ counts from 1, hence the added 1.
        chapter_ = Challenge::getGeneralBigChapter(stageId) + 1;
        index_ = Challenge::getGateNumber(stageId);
    };
    auto& challenge = Challenge::instance();
    // The unlock mark is only read here, because chooseStage() still needs it; that method clears
    // it.
    if (Misc::instance().getIsUnlockNewChallenge())
        show(challenge.getNextChallengeId(challenge.getMaxId(false)));
    if (const std::string last = lastAttacked(); !last.empty()) show(last);
    setFrameTitle();
}

// A cleared gate selects its last stage, the gate being played the stage after the highest cleared one (or
// its first when that one closed the previous gate); after a fight the stage attacked stays selected,
// unless the fight opened a new stage in the gate, which is selected then.
void ChallengeNewBigChallengeDialog::chooseStage() {
    auto& challenge = Challenge::instance();
    auto& misc = Misc::instance();
    challengeNum_ = challenge.getSmallChallengeNum(chapter_, index_);
    challengeMinId_ = Challenge::getMinChallengeIdByChapterAndIndex(chapter_, index_);
    curMaxId_ = challenge.getMaxChallengeIdByChapterAndIndex(chapter_, index_);
    if (stageNumber(curMaxId_) > maxCleared()) {
        // With a gate running from 100101 to 100105 and 100103 the highest cleared, the last stage
        // is still open, so 100104 is chosen. If 100103 closes its gate and 100104 has no row in
        // the table, the first stage of the gate shown is taken instead.
        curMaxId_ = std::to_string(maxCleared() + 1);
        if (challengeCfg::get(curMaxId_).is_null()) curMaxId_ = challengeMinId_;
    }
    const std::string last = lastAttacked();
    // The attacked stage is kept only while no new stage was opened. The mark is cleared right
    // after this test, so the next load does not treat the same win as a new one.
    challengeId_ = !last.empty() && !misc.getIsUnlockNewChallenge() ? last : curMaxId_;
    misc.setIsUnlockNewChallenge(false);
    if (auto* side = sideUi()) side->setChallengeId(challengeId_);
}

// The cleared stages, the next one and the one after it when it lies in the gate (covered as locked).
void ChallengeNewBigChallengeDialog::addCells() {
    // The list view is made once, on the first load that finds its panel, and later loads empty
    // and refill it. Without a panel nothing is built and the check model stays as it was,
    // possibly null.
    if (!listView_) {
        auto* panel = field("passListPanel");
        if (!panel) return;
        listView_ = ListView::create(*panel, kCellWidth, kCellHeight, 1);
        listView_->setQuickRelease(true);
    }
    listView_->clear();
    // Every load gets a new model instead of resetting the old one. Cards hold the model they were
    // made with, so any card that outlives the clearing cannot change the new selection.
    checkModel_ = std::make_shared<ChallengeCheckModel>();
    // This text cell has no entry in the check model, so place 1 remains the first stage card
    // whether or not the text is listed.
    if (getPlatLanguage() != "jp")
        listView_->addCell([chapter = chapter_, gate = index_] {
            return std::static_pointer_cast<engine::Node>(
                BaseUi::make<ChallengeChallengeTextCellUi>(chapter, gate));
        });
    auto& challenge = Challenge::instance();
    // If the highest cleared stage is 100103 and the next is 100104, the last one listed is
    // 100105, which appears covered. The loop stops at the end of the gate before that if the gate
    // is shorter.
    const long long last = stageNumber(challenge.getNextChallengeId(challenge.getMaxId(false))) + 1;
    const long long first = stageNumber(challengeMinId_);
    long long stars = 0;
    for (int i = 1; i <= challengeNum_; ++i) {
        // Ids are built by counting up from the gate's first stage, which relies on the stages of
        // a gate being numbered without gaps.
        const std::string stageId = std::to_string(first + i - 1);
        if (stageNumber(stageId) > last) break;
        stars += challenge.getStar(stageId, false);
        // One entry is added for each stage card, in the same order, so that a card's place i
        // finds its own entry.
        checkModel_->add(stageId == challengeId_);
        // The stage id is copied into this callback, while the attack callback below acts on
        // challengeId_. That works because a card runs its select callback at the start of each
        // touch, before it can attack.
        auto onSelect = guarded([this, stageId] { selectStage(stageId); });
        auto onAttack = guarded([this] { battleButtonClick(); });
        // The cell is handed over as a function, so everything it needs is captured by value; the
        // loop's variables are gone when a card is built later.
        listView_->addCell([i, gate = index_, stageId, onSelect, onAttack, model = checkModel_] {
            return std::static_pointer_cast<engine::Node>(BaseUi::make<ChallengeNewBigChallengeCellUi>(
                i, gate, std::nullopt, stageId, onSelect, model, onAttack));
        });
    }
    listView_->jumpToPercentVertical(0);
    // The left number sums the stars of the listed stages, while the right one covers the whole
    // gate, including stages not listed yet.
    setStringForLabel("challengePro",
                      std::to_string(stars) + "/" + std::to_string(challengeNum_ * kStarsAStage));
}

void ChallengeNewBigChallengeDialog::selectStage(const std::string& stageId) {
    // The card marks itself in the check model, so only the side panel and the stage used by the
    // buttons are set here.
    if (auto* side = sideUi()) side->setChallengeId(stageId);
    challengeId_ = stageId;
}

void ChallengeNewBigChallengeDialog::onEnter() {
    BaseDialog::onEnter();
    // The list is rebuilt on every entry, which is how new stars, a newly opened stage or another
    // gate appear after a fight.
    loadListView();
    scrollToSelected();
}

void ChallengeNewBigChallengeDialog::scrollToSelected() {
    const int total = checkModel_ ? checkModel_->size() : 0;
    // Leaving here on an empty or missing model also prevents a division by zero below.
    if (total == 0) return;
    const long long n = stageNumber(challengeId_) - stageNumber(challengeMinId_) + 1;
    // The selected card's place is turned into a share of the listed stages: place 3 of 6 gives 50
    // percent. The clamp covers a selected stage that lies outside the listed range.
    const double percent = std::clamp(static_cast<double>(n) * 100 / total, 0.0, 100.0);
    // The jump waits for kScrollDelay and then checks that the list exists and the dialog is still
    // running, as it may have left the screen in the meantime.
    engine::Director::instance().scheduler().scheduleOnce(guarded([this, percent](double) {
                                                              if (listView_ && isRunning())
                                                                  listView_->jumpToPercentVertical(percent);
                                                          }),
                                                          kScrollDelay, this);
}

// --- Every frame

void ChallengeNewBigChallengeDialog::fastTick(double dt) {
    BaseDialog::fastTick(dt);
    // Until a stage with a table row is selected, neither the buttons nor the oil text are
    // updated.
    if (!challengeCfg::get(challengeId_).is_object()) return;
    const bool left = Challenge::instance().getAttacksLeft(challengeId_, false) > 0;
    onValueChange("attacksLeft", left, [this, left] {
        // One button serves both actions. With no attacks left it reads "reset", matching the
        // branch battleClick() takes at 0, and sweeping is switched off because it uses the same
        // attacks.
        setLocalStringForButton("battleButton", left ? "attack" : "reset");
        if (auto* sweep = field<engine::Button>("sweepButton")) {
            sweep->setEnabled(left);
            sweep->setBright(left);
        }
    });
    const long long most = engine::wholeOr(engine::member(gameCfg::get("oil"), "maxoil"), 0, "maxoil");
    const std::string oil = std::to_string(Player::instance().getOil()) + "/" + std::to_string(most);
    // The text is captured by reference, so the callback must run within this call and must not be
    // stored.
    onValueChange("oil", oil, [this, &oil] { setStringForLabel("ownOilLabel", oil); });
}

// --- Attack and reset

void ChallengeNewBigChallengeDialog::battleButtonClick() {
    const std::string stageId = challengeId_;
    const nlohmann::json& row = challengeCfg::get(stageId);
    // Covered cards can still be tapped and selected, so this is where an attack on a stage whose
    // requirement is not met gets refused.
    if (maxCleared() < stageNumber(engine::member(row, "reqStage"))) {
        toast(getlocal("error_challenge_eliteNotEnough3"));
        return;
    }
    // Cleared stages skip the story, and so do those whose story text is "**".
    if (stageNumber(stageId) <= maxCleared() || getlocal("challenge_dialog_" + stageId) == "**") {
        battleClick();
        return;
    }
    auto& store = engine::KeyValueStore::current();
    const std::string key = storyKey(stageId);
    if (!store.getString(key).empty()) {
        battleClick();
        return;
    }
    addChild(addLeadLayer(stageId), kLeadLayerOrder, kLeadLayerTag);
    // The story counts as seen as soon as its layer is added, not once the fight has begun, so
    // leaving halfway does not bring it back.
    store.setString(key, "1");
}

void ChallengeNewBigChallengeDialog::battleClick() {
    const std::string stageId = challengeId_;
    // The mark is set before the attack or reset starts, so that the next load can return to this
    // stage's gate and keep it selected.
    Misc::instance().setLastAttackChallengeId(stageId);
    const nlohmann::json& row = challengeCfg::get(stageId);
    if (row.is_object() && Challenge::instance().getAttacksLeft(stageId, false) == 0) {
        // When no reset goes through, the method returns early and the user lead does not move to
        // its next step.
        if (!challenge_route::offerReset(*this, stageId, getlocal("reset"),
                                         challenge_route::ShortOfGems::Say))
            return;
    } else {
        attackChallengeController().attack(stageId, false);
    }
    setNextUserLead();
}

// The instructor on the dialogue plate with the story's first page; the first touch turns the portrait to
// the right and shows the second page, the next one (the first, for a story of one page) starts the fight.
std::shared_ptr<engine::Node> ChallengeNewBigChallengeDialog::addLeadLayer(const std::string& stageId) {
    const std::vector<std::string> pages = Split(getlocal("challenge_dialog_" + stageId), "|");
    // The layer covers the whole window, while the texts and the arrow are placed as fractions of
    // the plate's size and so follow its picture.
    const engine::Size screen = engine::Director::instance().winSize();
    auto layer = engine::LayerColor::create({0, 0, 0, 100}, screen);
    layer->setName("storyLayer");
    auto& platform = PlatformManager::instance();

    auto plate = platform.createSprite("ccs/UiImages/common/commonPanelParts_img_duihua.png");
    const engine::Size box = plate->contentSize();
    plate->setName("storyPlate");
    plate->setAnchorPoint({0.5, 0});
    plate->setPosition(screen.width / 2, 0);
    layer->addChild(plate, 1);

    auto portrait = platform.createSprite(LeadMarks::leaderHeadPicture());
    portrait->setName("storyPortrait");
    portrait->setAnchorPoint({0, 0});
    portrait->setPosition(0, box.height);
    layer->addChild(portrait, 1);

    auto next = platform.createSprite(LeadMarks::continuePicture());
    next->setPosition(box.width * 0.9, box.height * 0.15);
    LeadMarks::swingForever(*next, {0, -kContinueDrop}, kContinueSeconds);
    plate->addChild(next, 2);

    // The test for no pages is needed because front() on an empty vector is undefined.
    auto text = engine::Label::create(pages.empty() ? "" : pages.front(), getFont(), kStoryFontSize);
    text->setName("storyText");
    text->setDimensions({box.width * 0.85, box.height * 0.9});
    text->setAnchorPoint({0, 1});
    text->setPosition(box.width * 0.1, box.height * 0.9);
    plate->addChild(text, 2);

    auto listener = std::make_shared<engine::TouchListener>();
    listener->setSwallowTouches(true);
    auto battle = guarded([this] {
        // The layer is found by its tag, so it must be added to this dialog under kLeadLayerTag,
        // as battleButtonClick() does.
        removeChildByTag(kLeadLayerTag);
        battleClick();
    });
    // The listener's callback holds the nodes and the listener itself weakly. A strong pointer to
    // the listener inside its own callback would keep it alive forever.
    std::weak_ptr<engine::Node> weakPortrait = portrait;
    std::weak_ptr<engine::Label> weakText = text;
    std::weak_ptr<engine::TouchListener> weakListener = listener;
    // The flag is shared through a pointer because the lambda's own captures are read-only, and
    // copies of the callback must see the same state.
    auto turned = std::make_shared<bool>(false);
    const std::string second = pages.size() > 1 ? pages[1] : "";
    const bool twoPages = pages.size() > 1;
    const double plateWidth = box.width;
    listener->onBegan = [=](const engine::Touch&) {
        if (twoPages && !*turned) {
            *turned = true;
            if (auto figure = weakPortrait.lock()) {
                if (auto* sprite = dynamic_cast<engine::Sprite*>(figure.get())) sprite->setFlippedX(true);
                // The portrait is anchored at its lower left corner, so its width is subtracted to
                // bring its right edge to the plate's: on a plate 1000 wide, a portrait of 300
                // moves to x 700.
                figure->setPosition(plateWidth - figure->contentSize().width, figure->position().y);
            }
            if (auto label = weakText.lock()) label->setString(second);
            return true;
        }
        // The listener is switched off before the fight starts, so a further touch cannot start a
        // second one.
        if (auto own = weakListener.lock()) own->setEnabled(false);
        battle();
        return true;
    };
    engine::TouchDispatcher::instance().attach(*layer, listener, kLeadLayerPriority);
    return layer;
}

// --- Sweeps, fleet, home

bool ChallengeNewBigChallengeDialog::mayBeSwept(const std::string& stageId) const {
    // The level is tested before the stars, so the star message appears only to a player who has
    // reached the sweep level.
    if (!challenge_route::sweepLevelReached()) return false;
    if (Challenge::instance().getStar(stageId, false) < 3) {
        toast(getlocal("error_challenge_starNotEnough"));
        return false;
    }
    return true;
}

void ChallengeNewBigChallengeDialog::sweepButtonClick() {
    const std::string stageId = challengeId_;
    if (!mayBeSwept(stageId)) return;
    // The count is a function because it is needed twice: once for the choice dialog, and again
    // when the larger sweep is pressed, as the attacks left may have changed by then. The copied
    // stage id keeps the sweep on the stage the dialog was opened for.
    auto sweepsNow = [stageId] {
        return std::min(Challenge::instance().getAttacksLeft(stageId, false), kMostSweeps);
    };
    auto choice = BaseUi::make<ChallengeSweepSelectDialog>(
        sweepsNow(), [stageId] { attackChallengeController().sweepChallenge(stageId, 1, false); },
        [stageId, sweepsNow] { attackChallengeController().sweepChallenge(stageId, sweepsNow(), false); });
    addChild(choice, kSweepChoiceOrder);
}

void ChallengeNewBigChallengeDialog::sweepFiveButtonClick() {
    const std::string stageId = challengeId_;
    if (!mayBeSwept(stageId)) return;
    // This sweeps at once, without the choice dialog, for as many attacks as are left up to
    // kMostSweeps.
    attackChallengeController().sweepChallenge(
        stageId, std::min(Challenge::instance().getAttacksLeft(stageId, false), kMostSweeps), false);
}

void ChallengeNewBigChallengeDialog::changeCampClick() {
    SceneDialogs::open("CampDialog");
    setNextUserLead();
    mainUiClickCount(4);
}

void ChallengeNewBigChallengeDialog::homeButtonClick() {
    // This view closes first, then the campaign dialog if it is open; the second step uses no
    // member of this dialog, so it does not depend on what close() leaves behind.
    close();
    if (auto campaign = BaseDialog::getDialogForName("ChallengeDialog")) campaign->close();
}
