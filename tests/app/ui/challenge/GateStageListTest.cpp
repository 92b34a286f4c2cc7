// The gate stage list: which gate and stage it shows after opening and after a fight, its cards (pictures,
// names, types, stars, the lock cover, taps and drags), the frame refresh, the story before a first fight,
// the reset box and the sweep button's checks.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GateFixture.h"
#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/WzCfg.h"
#include "app/core/ui/FireSurround.h"
#include "app/models/Misc.h"
#include "app/network/base.h"
#include "app/ui/challenge/ChallengeNewSideUi.h"
#include "app/ui/challenge/ChallengeSweepSelectDialog.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "support/CaseNames.h"
#include "support/TempDir.h"

namespace gate_test {
namespace {

using nlohmann::json;

// One way to arrive at the gate list, with what it must then show. The first group of fields is
// the state at opening, the second a fight and its outcome before coming back, and the rest the
// expected gate, selected stage, card count and star total. A case without a fight leaves attacked
// empty, and the test then skips the second group.
struct GateCase {
    std::string name;
    std::string cleared;
    int gate;
    // A win before the opening that opened a stage of another gate.
    bool unlockedBeforeOpening;
    // A fight on this stage before coming back ("": none), its new highest cleared stage and whether it
    // opened a stage in the gate.
    std::string attacked;
    // Replaces the whole record on the way back; the same value as cleared stands for a loss.
    std::string clearedAfter;
    bool unlockedAfter;
    int shownGate;
    std::string selected;
    // Cards up to one past the next stage to play, capped at the gate's size: with "100103"
    // cleared the next is 4, so 5 are listed, and with "100105" cleared 7 becomes 6.
    int listed;
    // Stars gained over three per stage of the gate. The login record has 3 + 3 + 2 + 3 + 1 = 12
    // of 6 * 3 = 18. Stars above the cleared stage do not count: cleared to "100103" it is 8, to
    // "100104" 11.
    std::string stars;
};

const GateCase kGates[] = {
    {"AClearedGateSelectsItsLastStage", "100106", 1, false, "", "", false, 1, "100106", 6, "12/18"},
    {"TheGateBeingPlayedSelectsTheNextStage", "100103", 1, false, "", "", false, 1, "100104", 5, "8/18"},
    {"APreviousGatesEndOpensTheFirstStage", "100106", 2, false, "", "", false, 2, "100201", 2, "0/30"},
    {"AWinElsewhereShowsTheNewStagesGate", "100201", 1, true, "", "", false, 2, "100202", 3, "0/30"},
    {"BackFromALossTheSameStage", "100105", 1, false, "100102", "100105", false, 1, "100102", 6, "12/18"},
    {"BackFromAWinTheStageItOpened", "100103", 1, false, "100104", "100104", true, 1, "100105", 6, "11/18"},
};

class GateSelectionTest : public GateTest, public testing::WithParamInterface<GateCase> {};

TEST_P(GateSelectionTest, ShowsTheGateAndStageThatTheMarksAndTheProgressName) {
    const GateCase& c = GetParam();
    Challenge::instance().update(loginRecord(c.cleared));
    Misc::instance().setIsUnlockNewChallenge(c.unlockedBeforeOpening);
    auto dialog = open(c.gate <= 4 ? 1 : 2, c.gate);
    if (!c.attacked.empty()) {
        // The attacked stage, the new progress and the unlock mark are all set before the dialog
        // enters again, because that entering reads them to choose the stage. After a loss it is
        // the stage attacked; after a win with the mark, the one just opened.
        Misc::instance().setLastAttackChallengeId(c.attacked);
        Challenge::instance().update(loginRecord(c.clearedAfter));
        Misc::instance().setIsUnlockNewChallenge(c.unlockedAfter);
        backFromBattle(dialog);
    }
    EXPECT_EQ(dialog->index(), c.shownGate);
    EXPECT_EQ(dialog->challengeId(), c.selected);
    EXPECT_EQ(dialog->sideUi()->challengeId(), c.selected);
    EXPECT_EQ(dialog->checkModel()->size(), c.listed);
    // The last two digits of an id are the place in the gate: "100104" gives 4.
    EXPECT_EQ(selectedPlace(*dialog), std::stoi(c.selected.substr(4)));
    EXPECT_EQ(dialog->listView()->cells().size(), static_cast<std::size_t>(c.listed) + 1)
        << "the gate's text first";
    EXPECT_EQ(text(*dialog, "challengePro"), c.stars);
    EXPECT_FALSE(Misc::instance().getIsUnlockNewChallenge()) << "the list consumes the mark";

    // 1/60 s after entering, the list jumps to n x 100 / total percent of its stage cards.
    const double percent = std::stoi(c.selected.substr(4)) * 100.0 / c.listed;
    // Keeps a copy of where the list stands and then repeats the jump: if the position does not
    // change, the list had already made the same one. For place 4 of 5 cards that is 80 per cent.
    const engine::Vec2 shown = dialog->listView()->innerContainerPosition();
    dialog->listView()->jumpToPercentVertical(percent);
    EXPECT_EQ(dialog->listView()->innerContainerPosition().y, shown.y) << percent;
}

// The name field becomes the end of the test's name, so googletest needs it unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Gates, GateSelectionTest, testing::ValuesIn(kGates),
                         testing_support::CaseName<&GateCase::name>());

TEST_F(GateTest, ItIsBuiltAsTheCampaignExpectsAndTheJpEditionHasNoTextCell) {
    // Set before the opening to show that opening clears the mark back to 0, so an old fight
    // cannot steer the first selection.
    Misc::instance().setLastAttackChallengeId("100102");
    auto dialog = open(1, 1);
    EXPECT_EQ(engine::valueText(Misc::instance().getLastAttackChallengeId()), "0");
    EXPECT_EQ(BaseDialog::getDialogForName("ChallengeNewBigChallengeDialog"), dialog);
    EXPECT_FALSE(dialog->findField("homeButton")->isVisible());
    EXPECT_FALSE(dialog->findField("topInfoPanel")->isVisible());
    EXPECT_EQ(dialog->currentDim(), BaseDialog::normalOpacity);
    auto* battle = dialog->field("battleButton");
    for (int tag : kFireTags)
        EXPECT_NE(dynamic_cast<engine::ParticleSystem*>(battle->getChildByTag(tag)), nullptr) << tag;
    // The fire is already burning here, so the count of 2 after this call tells replacing from
    // adding.
    setFireSurround(*battle);
    int emitters = 0;
    for (const auto& child : battle->children())
        emitters += dynamic_cast<engine::ParticleSystem*>(child.get()) != nullptr;
    EXPECT_EQ(emitters, 2) << "setting the fire again replaces it";
    EXPECT_EQ(text(*dialog, "ownOilLabel"), "100/120");
    EXPECT_EQ(dialog->field<engine::Button>("battleButton")->titleText(), getlocal("attack"));
    dialog->close();

    testing_support::TempDir package;
    package.write("config/platCfg.json", R"({"pJp": {"language": "jp", "isNewChallengeUi": 1}})");
    addResourceFolder(package.path().string());
    // The platform id and the package folder are in place before the cached table is dropped, so
    // the next read picks up the new entry. The assertion after it makes sure that the edition
    // really changed.
    platId = "pJp";
    platCfg().reset();
    ASSERT_EQ(getPlatLanguage(), "jp");
    auto jp = open(1, 1);
    // The six stage cards alone; in other editions the gate's text would make it 7.
    EXPECT_EQ(jp->listView()->cells().size(), 6u);
}

TEST_F(GateTest, NoAttackLeftTurnsAttackIntoResetAndDimsTheSweep) {
    json record = loginRecord();
    // An entry holds stars, attacks used and resets bought. Five used leaves none on this stage,
    // so the attack button turns into the reset.
    record["jinfo"]["100106"] = {0, 5, 0};
    Challenge::instance().update(record);
    auto dialog = open(1, 1);
    ASSERT_EQ(dialog->challengeId(), "100106");
    auto* attack = dialog->field<engine::Button>("battleButton");
    auto* sweep = dialog->field<engine::Button>("sweepButton");
    EXPECT_EQ(attack->titleText(), getlocal("reset"));
    EXPECT_FALSE(sweep->isEnabled());
    EXPECT_FALSE(sweep->isBright());
    // What a reset leaves behind: no attack used, one reset bought. The open dialog has to pick
    // this up from the model in one frame.
    record["jinfo"]["100106"] = {0, 0, 1};
    Challenge::instance().update(record);
    runFrames(1);
    EXPECT_EQ(attack->titleText(), getlocal("attack"));
    EXPECT_TRUE(sweep->isEnabled());
}

// --- Cards

TEST_F(GateTest, ACardShowsItsPictureNameTypeStarsAndCover) {
    // The rows vary place and gate separately because the picture depends on both; they fit (place
    // + gate - 1) % 6 + 1. Place 1 of gate 5 gives 5 % 6 + 1 = 6, place 2 wraps round to 1, and
    // place 3 of gate 12 gives 14 % 6 + 1 = 3.
    struct Case {
        int place, gate;
        std::string stage;
        std::string cleared;
        std::string picture;
        std::string name;
        // Neither "110501" nor "121203" has an entry in the record. The first is the highest
        // cleared stage itself and shows 0; the second lies below the highest and shows 3. With an
        // entry, as for "100103", the entry's stars count.
        int stars;
        // The next stage to play is open, as "100106" after "100105"; a stage further on is
        // covered.
        bool covered;
        std::string frame;
        bool badge;
    } cases[] = {
        {1, 5, "110501", "110501", "06", "5-1 ", 0, false, "battle_img_01", false},
        {2, 5, "110502", "100101", "01", "5-2 ", 0, true, "battle_img_01", false},
        {3, 12, "121203", "121210", "03", "12-3 ", 3, false, "battle_img_01", false},
        {3, 1, "100103", "100105", "04", "1-3 ", 2, false, "battle_img_02", true},
        {6, 1, "100106", "100105", "01", "1-6 ", 0, false, "battle_img_03", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Challenge::instance().update(loginRecord(c.cleared));
        // Six places with none selected; the card is shown outside a list, so it gets its model
        // from here.
        auto model = std::make_shared<ChallengeCheckModel>(std::vector<int>(6, 0));
        auto cell = show<ChallengeNewBigChallengeCellUi>(c.place, c.gate, std::nullopt, c.stage, nullptr,
                                                         model, nullptr);
        EXPECT_EQ(cell->field<engine::Sprite>("tankSprite")->pictureName(),
                  "ccs/BigImages/background/battleChallenge_img_" + c.picture + ".webp");
        EXPECT_EQ(text(*cell, "challengeName"), c.name + getlocal("challenge_" + c.stage));
        EXPECT_EQ(cell->field<engine::ImageView>("kuangBg")->pictureName(),
                  "ccs/UiImages/battle/" + c.frame + ".webp");
        EXPECT_EQ(cell->field("bossSprite")->isVisible(), c.badge);
        int filled = 0;
        for (int slot = 1; slot <= 3; ++slot) {
            auto* holder = cell->field("starPlaceHolder" + std::to_string(slot));
            // Tag 1 is the empty star, which is there whatever the result; tag 2 is the filled
            // one, switched by visibility. So filled stars are counted by being visible, not by
            // existing.
            ASSERT_NE(holder->getChildByTag(1), nullptr) << "an empty star under each";
            filled += holder->getChildByTag(2)->isVisible();
        }
        EXPECT_EQ(filled, c.stars);
        EXPECT_EQ(cell->field("topBg")->isVisible(), c.covered);
        cell->removeFromParent();
    }
}

TEST_F(GateTest, TheFirstTapSelectsTheSecondAttacksOnceAndADragNeverAttacks) {
    Challenge::instance().update(loginRecord("100104"));
    auto dialog = open(1, 1);
    ASSERT_EQ(dialog->challengeId(), "100105");
    // The gate's text above, cards 1 and 2 whole in view.
    dialog->listView()->jumpToPercentVertical(21);
    runFor(0.5);
    // Cards exist just while the list has them built, so one out of view may be null; the jump
    // above brings this one in.
    ASSERT_NE(card(*dialog, 1), nullptr);
    auto* button = card(*dialog, 1)->field("clickButton");

    ASSERT_TRUE(touch.tap(button));
    runFrames(1);
    EXPECT_EQ(dialog->challengeId(), "100101");
    EXPECT_EQ(dialog->sideUi()->challengeId(), "100101");
    EXPECT_EQ(selectedPlace(*dialog), 1);
    EXPECT_TRUE(card(*dialog, 1)->field("selectPanel")->isVisible());
    EXPECT_TRUE(commands().empty()) << "a first tap only selects";

    // The same button again: the card is now the selected one, and that is what turns a tap into
    // an attack.
    ASSERT_TRUE(touch.tap(button));
    EXPECT_EQ(commands(), std::vector<std::string>{"challenge.attacknpc"});
    EXPECT_EQ(lastRequest()["params"]["cid"], "100101");
    answer({}, -1);

    // A drag that starts on card 2 selects it; one that starts on the selected card does not attack.
    auto* second = card(*dialog, 2)->field("clickButton");
    // Taken once and used for both drags, so they start from the same point of the screen.
    const engine::Vec2 at = testing_support::TouchDriver::centreOf(*second);
    touch.drag(at, {at.x, at.y + 40}, 4);
    runFrames(1);
    EXPECT_EQ(dialog->challengeId(), "100102");
    // Card 2 is selected by now, so a tap here would attack. A move of 12 points is enough to make
    // it a drag, and the command count stays at 1.
    touch.drag(at, {at.x, at.y + 12}, 2);
    runFrames(1);
    EXPECT_EQ(commands().size(), 1u);
    // The card must not stay in a pressed size after a drag.
    EXPECT_DOUBLE_EQ(card(*dialog, 2)->scaleX(), 1.0);
}

TEST_F(GateTest, ACoveredCardIsSelectableAndItsAttackIsRefused) {
    Challenge::instance().update(loginRecord("100104"));
    auto dialog = open(1, 1);
    // With "100104" cleared, stage 5 is next and stage 6 is listed under its cover as the last
    // card, so the list goes to its end.
    dialog->listView()->jumpToPercentVertical(100);
    runFor(0.5);
    auto* covered = card(*dialog, 6);
    ASSERT_NE(covered, nullptr);
    EXPECT_TRUE(covered->field("topBg")->isVisible());
    ASSERT_TRUE(touch.tap(covered->field("clickButton")));
    EXPECT_EQ(dialog->challengeId(), "100106");
    // The first tap selected the card in spite of the cover; this second one is the attack, which
    // ends in a toast without a command.
    ASSERT_TRUE(touch.tap(covered->field("clickButton")));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("error_challenge_eliteNotEnough3")});
    EXPECT_TRUE(commands().empty());
}

// --- Story

TEST_F(GateTest, AStoryShowsItsTwoPagesOncePerPlayerAndZoneBeforeTheFirstFight) {
    Challenge::instance().update(loginRecord("100102"));
    // The key of a shown story ends in the player's uid and the zone, so the zone has to be set
    // before the first attack.
    base().curZoneID = 3;
    auto dialog = open(1, 1);
    ASSERT_EQ(dialog->challengeId(), "100103");
    // The text holds its pages separated by a bar; the checks below rely on there being exactly
    // two.
    const std::vector<std::string> pages = Split(getlocal("challenge_dialog_100103"), "|");
    ASSERT_EQ(pages.size(), 2u);

    ASSERT_TRUE(tap(*dialog, "battleButton"));
    auto* story = dialog->getChildByTag(ChallengeNewBigChallengeDialog::kLeadLayerTag);
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(commands().empty());
    // The story is noted as shown when it appears, not when it has been read: the first page is
    // still up here.
    EXPECT_EQ(engine::KeyValueStore::current().getString("challenge_dialog_100103_42_3"), "1");
    auto* words = dynamic_cast<engine::Label*>(testing_support::TouchDriver::findNamed(*story, "storyText"));
    auto* portrait =
        dynamic_cast<engine::Sprite*>(testing_support::TouchDriver::findNamed(*story, "storyPortrait"));
    EXPECT_EQ(words->string(), pages[0]);
    EXPECT_FALSE(portrait->isFlippedX());
    touch.tapAt({320, 700});
    EXPECT_EQ(words->string(), pages[1]);
    EXPECT_TRUE(portrait->isFlippedX());
    EXPECT_TRUE(commands().empty()) << "the first touch turns the page";
    // A touch on the last page takes the layer away and starts the fight that the story held back.
    touch.tapAt({320, 700});
    EXPECT_EQ(dialog->getChildByTag(ChallengeNewBigChallengeDialog::kLeadLayerTag), nullptr);
    EXPECT_EQ(commands(), std::vector<std::string>{"challenge.attacknpc"});
    answer({}, -1);

    ASSERT_TRUE(tap(*dialog, "battleButton"));
    EXPECT_EQ(commands().size(), 2u) << "the story was shown to this player in this zone";
    answer({}, -1);
    // A new zone gives a key without a note, so the same player sees the story again. The dialog
    // is closed before the fight, which is why no command is added.
    base().curZoneID = 4;
    ASSERT_TRUE(tap(*dialog, "battleButton"));
    EXPECT_NE(dialog->getChildByTag(ChallengeNewBigChallengeDialog::kLeadLayerTag), nullptr)
        << "another zone";
    dialog->close();

    // No story has been noted in zone 5, so its absence below can come just from the stage being
    // cleared.
    base().curZoneID = 5;
    Challenge::instance().update(loginRecord("100103"));
    auto cleared = open(1, 1);
    // Opening would select "100104", the next stage; marking a fight on "100103" brings the
    // selection back to the cleared one.
    Misc::instance().setLastAttackChallengeId("100103");
    backFromBattle(cleared);
    ASSERT_EQ(cleared->challengeId(), "100103");
    ASSERT_TRUE(tap(*cleared, "battleButton"));
    EXPECT_EQ(cleared->getChildByTag(ChallengeNewBigChallengeDialog::kLeadLayerTag), nullptr)
        << "a cleared stage never shows its story";
    // The count runs over the whole test: two fights in zone 3 and this one.
    EXPECT_EQ(commands().size(), 3u);
}

TEST_F(GateTest, AStoryOfOnePageFightsOnTheFirstTouchAndAClosedDialogIgnoresIt) {
    // Replaces the text with one that has no bar, so the first page is also the last.
    wzCfg().set(getPlatLanguage(), {{"challenge_dialog_100103", "One page only"}});
    Challenge::instance().update(loginRecord("100102"));
    auto dialog = open(1, 1);
    ASSERT_TRUE(tap(*dialog, "battleButton"));
    ASSERT_NE(dialog->getChildByTag(ChallengeNewBigChallengeDialog::kLeadLayerTag), nullptr);
    touch.tapAt({320, 700});
    EXPECT_EQ(commands(), std::vector<std::string>{"challenge.attacknpc"});

    // Forgets that the story was shown; otherwise the next attack would go straight to the fight
    // and there would be no layer to close.
    engine::KeyValueStore::current().remove(ChallengeNewBigChallengeDialog::storyKey("100103"));
    answer({}, -1);
    ASSERT_TRUE(tap(*dialog, "battleButton"));
    dialog->close();
    touch.tapAt({320, 700});
    EXPECT_EQ(commands().size(), 1u) << "the overlay went with the dialog";
}

// --- Reset

TEST_F(GateTest, TheResetCostsTheNextPriceOfTheDayUntilNoneIsLeft) {
    struct Case {
        // The price is the next one of the day: 100 with no reset bought, 200 after two, 300 after
        // four. After five none is left, and a toast comes in place of the box.
        long long resetsBought;
        std::string box;
    } cases[] = {{0, "100"}, {2, "200"}, {4, "300"}, {5, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resetsBought);
        json record = loginRecord();
        record["jinfo"]["100106"] = {0, 5, c.resetsBought};
        Challenge::instance().update(record);
        // Clears the toasts of the case before, so the list checked below holds this case's alone.
        CommonDialogTool::removeAllTips();
        auto dialog = open(1, 1);
        ASSERT_TRUE(tap(*dialog, "battleButton"));
        runFrames(1);
        // The reset notes its stage as the last attacked.
        EXPECT_EQ(engine::valueText(Misc::instance().getLastAttackChallengeId()), "100106");
        auto box = std::dynamic_pointer_cast<CommonDialog>(BaseDialog::getDialogForName("CommonDialog"));
        if (c.box.empty()) {
            EXPECT_EQ(box, nullptr);
            EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("challenge_reset_max")});
        } else {
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->content(), getlocal("challenge_reset_confirm", {c.box}));
            box->close();
        }
        // Offering the reset sends nothing; a command needs the confirming tap.
        EXPECT_TRUE(commands().empty());
        dialog->close();
    }
}

TEST_F(GateTest, TheResetBoxKeepsOpenOnAGemShortageAndClosesOnTheServersYes) {
    json record = loginRecord();
    record["jinfo"]["100106"] = {0, 5, 0};
    Challenge::instance().update(record);
    // One gem short of the first price of 100.
    Player::instance().set("gem", 99);
    auto dialog = open(1, 1);
    ASSERT_TRUE(tap(*dialog, "battleButton"));
    runFrames(1);
    auto box = std::dynamic_pointer_cast<CommonDialog>(BaseDialog::getDialogForName("CommonDialog"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(tap(*box, "bottomButton3"));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("error_gemNotEnough")});
    EXPECT_NE(box->parent(), nullptr);
    EXPECT_TRUE(commands().empty());

    // The same box is still open, and its button reads the gems again at the tap, so it need not
    // be built anew.
    Player::instance().set("gem", 100);
    ASSERT_TRUE(tap(*box, "bottomButton3"));
    EXPECT_EQ(commands(), std::vector<std::string>{"challenge.reset"});
    EXPECT_EQ(lastRequest()["params"]["cid"], "100106");
    // The reset counts once the server has answered with the new record; that answer closes the
    // box and, a frame later, turns the button back into attack.
    record["jinfo"]["100106"] = {0, 0, 1};
    answer({{"challenge", record}});
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_EQ(toasts().back(), getlocal("challenge_reset_succuess"));
    runFrames(1);
    EXPECT_EQ(dialog->field<engine::Button>("battleButton")->titleText(), getlocal("attack"));

    // A reset answered after the dialog closed shows nothing.
    Player::instance().set("gem", 500);
    // Attacks used up again with one reset already bought, so the box comes back.
    record["jinfo"]["100106"] = {0, 5, 1};
    Challenge::instance().update(record);
    ASSERT_TRUE(tap(*dialog, "battleButton"));
    runFrames(1);
    box = std::dynamic_pointer_cast<CommonDialog>(BaseDialog::getDialogForName("CommonDialog"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(tap(*box, "bottomButton3"));
    // The dialog goes while the request is still waiting, and the number of toasts is taken before
    // the answer, so a late message would show up as a difference.
    dialog->close();
    const auto shown = toasts().size();
    answer({});
    EXPECT_EQ(toasts().size(), shown);
}

// --- Sweep button and change fleet

TEST_F(GateTest, TheSweepAsksForLevelTwentyAndThreeStarsThenOffersTheAttacksLeftUpToFive) {
    auto dialog = open(1, 1);
    // The level is checked before the stars: stage "100106" has no stars either, yet the first
    // toast is about the level.
    Player::instance().set("level", 19);
    dialog->sweepButtonClick();
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("challenge_saodang_needLevel", {20})});
    Player::instance().set("level", 20);
    ASSERT_EQ(dialog->challengeId(), "100106");
    dialog->sweepButtonClick();
    EXPECT_EQ(toasts().back(), getlocal("error_challenge_starNotEnough"));

    // Marks a fight on "100102", a stage with three stars, so that entering again selects it and
    // the sweep passes both checks.
    Misc::instance().setLastAttackChallengeId("100102");
    backFromBattle(dialog);
    ASSERT_EQ(dialog->challengeId(), "100102");
    ASSERT_TRUE(tap(*dialog, "sweepButton"));
    ChallengeSweepSelectDialog* choice = nullptr;
    for (const auto& child : dialog->children())
        if (auto* found = dynamic_cast<ChallengeSweepSelectDialog*>(child.get())) choice = found;
    ASSERT_NE(choice, nullptr) << "a child of the list, not of the scene";
    // One attack is used and many are left, so the offer is held at five.
    EXPECT_EQ(choice->leftNum(), 5);
    EXPECT_EQ(BaseDialog::topDialog().get(), choice);

    // The larger sweep counts the attacks left when it is tapped.
    json record = loginRecord();
    // 96 attacks used leave 3, changed while the choice is open. The request must ask for those 3,
    // not for the five offered when it opened.
    record["jinfo"]["100102"] = {3, 96, 0};
    Challenge::instance().update(record);
    ASSERT_TRUE(tap(*choice, "sweepFiveButton"));
    EXPECT_EQ(lastRequest()["cmd"], "challenge.mopupnpc");
    EXPECT_EQ(lastRequest()["params"]["num"], 3);
    answer({}, -1);

    ASSERT_TRUE(tap(*dialog, "changeCamp"));
    EXPECT_EQ(opened, std::vector<std::string>{"CampDialog"});
    EXPECT_EQ(clicks(4), 1);
}

TEST_F(GateTest, TheHiddenHomeClosesTheCampaignTooAndTheDirectSweepTakesUpToFive) {
    auto dialog = open(1, 1);
    Misc::instance().setLastAttackChallengeId("100102");
    backFromBattle(dialog);
    // Goes past the choice and sends at once, under the same limit of five.
    dialog->sweepFiveButtonClick();
    EXPECT_EQ(lastRequest()["params"], (json{{"cid", "100102"}, {"num", 5}}));
    answer({}, -1);

    auto campaign = BaseUi::make<testing_support::NamedDialog>("ChallengeDialog");
    campaign->show();
    runFrames(1);
    // Called directly, since the button is hidden and cannot be tapped.
    dialog->homeButtonClick();
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(campaign->parent(), nullptr);
}

TEST_F(GateTest, AGateWithoutStagesJumpsNowhereAndAClosedListIgnoresItsJump) {
    // No stage belongs to gate 99, so there is no total for place * 100 / total to divide by and
    // the jump has to be left out.
    auto empty = open(1, 99);
    EXPECT_EQ(empty->challengeNum(), 0);
    EXPECT_EQ(empty->checkModel()->size(), 0);
    EXPECT_EQ(text(*empty, "challengePro"), "0/0");
    empty->close();

    // Built here and not through open(), which runs two frames and would let the jump happen
    // before the close.
    auto dialog = BaseUi::make<ChallengeNewBigChallengeDialog>(1, 1);
    dialog->show();
    const engine::Vec2 top = dialog->listView()->innerContainerPosition();
    dialog->close();
    runFrames(2);
    EXPECT_EQ(dialog->listView()->innerContainerPosition().y, top.y) << "no jump after the close";
}

TEST_F(GateTest, ACardOutsideTheSelectionModelSelectsNothing) {
    // Two places, with the second selected; the card below claims place 3, one past the end.
    auto model = std::make_shared<ChallengeCheckModel>(std::vector<int>{0, 1});
    int selected = 0;
    auto cell = show<ChallengeNewBigChallengeCellUi>(
        3, 1, std::nullopt, "100103", [&] { ++selected; }, model, nullptr);
    runFrames(1);
    ASSERT_TRUE(touch.tap(cell->field("clickButton")));
    // The callback runs although the model has no such place, while the selection on place 2 stays
    // and the card does not show itself as selected.
    EXPECT_EQ(selected, 1) << "the list still hears the touch";
    EXPECT_TRUE(model->isSelected(2)) << "the shared model keeps its selection";
    EXPECT_FALSE(cell->field("selectPanel")->isVisible());
}

}  // namespace
}  // namespace gate_test
