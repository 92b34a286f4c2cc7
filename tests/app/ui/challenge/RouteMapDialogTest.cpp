// The gate route map dialog: the selected stage and the spots, arrows and chests a gate opens with, the
// spot tap, chest claims, the new-stage animation after a win, a win opening the next gate, the header,
// home and the hint before a first fight.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GateFixture.h"
#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/models/Misc.h"
#include "app/ui/battle/controller/AttackChallengeController.h"
#include "app/ui/battle/controller/FightFixture.h"
#include "app/ui/challenge/ChallengeBigChallengeDialog.h"
#include "app/ui/challenge/ChallengePath.h"
#include "app/ui/challenge/ChallengeSideUi.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "support/TempDir.h"

namespace gate_test {
namespace {

using nlohmann::json;

// Drives the gate route map through player progress held in the shared Challenge model. A test
// sets that progress where it needs other than the fixture's, opens the dialog through openRoute,
// then taps, answers requests or runs frames and reads the nodes back. Spots, stars and chest
// buttons are found by tag, so the helpers depend on the dialog's tag numbers. Misc carries a
// second shared state, the new-stage flag, which has to be set before the dialog enters the scene
// again.
class RouteMapTest : public GateTest {
  protected:
    // Two frames run before the dialog is handed back, so tests read a map that has been through
    // the frame loop. The returned pointer also keeps the dialog alive after it is closed or taken
    // off the scene, which several tests rely on.
    std::shared_ptr<ChallengeBigChallengeDialog> openRoute(int chapter, int gate) {
        auto dialog = BaseUi::make<ChallengeBigChallengeDialog>(chapter, gate);
        dialog->show();
        runFrames(2);
        return dialog;
    }
    // A null chest, a missing child and a child of another type all give null, so the result may
    // be dereferenced only where the chest and its button are known to exist.
    static engine::Button* chestButton(engine::Node* chest) {
        return chest ? dynamic_cast<engine::Button*>(
                           chest->getChildByTag(ChallengeBigChallengeDialog::kChestButtonTag))
                     : nullptr;
    }
    // The glow and the attacks-left label shown. The tree ships no particle descriptions, so only a stopped
    // emitter can be told apart.
    static bool breathes(engine::Node* spot) {
        // A null spot or a spot without a glow counts as not breathing. Once the glow is visible
        // the label is dereferenced unchecked, so a spot with a glow must also have the label.
        auto* glow = spot ? spot->getChildByTag(ChallengeBigChallengeDialog::kGlowTag) : nullptr;
        return glow && glow->isVisible() &&
               spot->getChildByTag(ChallengeBigChallengeDialog::kLeftLabelTag)->isVisible();
    }
    // The spot and its glow must exist. The result has three entries in tag order, with null
    // standing where a tag holds no particle system, so an index always maps to tag index + 1.
    static std::vector<engine::ParticleSystem*> emitters(engine::Node* spot) {
        std::vector<engine::ParticleSystem*> found;
        auto* glow = spot->getChildByTag(ChallengeBigChallengeDialog::kGlowTag);
        for (int tag = 1; tag <= 3; ++tag)
            found.push_back(dynamic_cast<engine::ParticleSystem*>(glow->getChildByTag(tag)));
        return found;
    }
    // Tags 10 to 12 in the star row are the full stars, and the visible ones are counted: two
    // shown and one hidden gives 2. All three children must exist.
    static int fullStars(engine::Node* spot) {
        auto* row = spot->getChildByTag(ChallengeBigChallengeDialog::STAR_TAG);
        int shown = 0;
        for (int tag = 10; tag <= 12; ++tag)
            shown += row->getChildByTag(tag)->isVisible() ? 1 : 0;
        return shown;
    }
};

TEST_F(RouteMapTest, AClearedGateSelectsItsLastStageWithEverySpotArrowAndItsChestsInPlace) {
    json record = loginRecord("100106");
    // Marks the chest of stage 4 as collected while that of stage 5 stays open, which is what
    // separates the two chest checks further down.
    record["rewardinfo"] = {{"arrow", {{"100104", 1}}}};
    Challenge::instance().update(record);
    auto dialog = openRoute(1, 1);
    EXPECT_EQ(dialog->challengeNum(), 6);
    // Stage 6 is the last cleared one and the gate has no stage after it, so the selection stays
    // there instead of moving on by one.
    EXPECT_EQ(dialog->challengeId(), "100106");
    EXPECT_EQ(dialog->sideUi()->challengeId(), "100106");
    EXPECT_FALSE(dialog->touchCloseEnable());
    for (int place = 1; place <= 6; ++place) {
        auto* spot = dialog->spotAt(place);
        ASSERT_NE(spot, nullptr) << place;
        EXPECT_EQ(spot->tag(), 100 + place);
        EXPECT_TRUE(spot->isVisible());
        // The layout is looked up by the gate's number of stages first and the place second, so
        // the same place can lie elsewhere in a gate of another length.
        EXPECT_EQ(spot->position(), *ChallengePath::spotPosition(6, place));
        EXPECT_EQ(breathes(spot), place == 6) << place;
    }
    // Arrows join neighbouring spots, so six spots have five arrows.
    for (int arrow = 1; arrow <= 5; ++arrow)
        EXPECT_TRUE(dialog->challengePath()->getArrowByIndex(arrow)->isVisible());
    EXPECT_EQ(fullStars(dialog->spotAt(3)), 2);
    // The selected stage is cleared in the record and still shows no full star, so clearing a
    // stage and earning stars are separate facts here.
    EXPECT_EQ(fullStars(dialog->spotAt(6)), 0);
    EXPECT_EQ(dialog->chestAt(1), nullptr) << "stage 1 has no chest";
    ASSERT_NE(dialog->chestAt(4), nullptr);
    EXPECT_FALSE(dialog->chestAt(4)->isVisible()) << "a collected chest is not shown";
    EXPECT_FALSE(chestButton(dialog->chestAt(4))->isEnabled());
    ASSERT_NE(dialog->chestAt(5), nullptr);
    EXPECT_TRUE(dialog->chestAt(5)->isVisible());
    EXPECT_TRUE(chestButton(dialog->chestAt(5))->isEnabled()) << "cleared, not collected: ready";
    EXPECT_EQ(dialog->chestAt(5)->position(), *ChallengePath::chestPosition(6, 5));
}

TEST_F(RouteMapTest, TheGateBeingPlayedHidesLaterSpotsAndTheirArrowsButShowsTheirLockedChests) {
    // With 100202 as the last cleared stage, the one being played is 100203, place 3 of 10.
    Challenge::instance().update(loginRecord("100202"));
    auto dialog = openRoute(1, 2);
    EXPECT_EQ(dialog->challengeNum(), 10);
    EXPECT_EQ(dialog->challengeId(), "100203");
    for (int place = 1; place <= 10; ++place) {
        EXPECT_EQ(dialog->spotAt(place)->isVisible(), place <= 3) << place;
        EXPECT_EQ(breathes(dialog->spotAt(place)), place == 3) << place;
    }
    // Arrow n leads to spot n + 1 and is shown together with it: spots 1 to 3 are visible, so
    // arrows 1 and 2 are too and arrow 3 is not.
    for (int arrow = 1; arrow <= 9; ++arrow)
        EXPECT_EQ(dialog->challengePath()->getArrowByIndex(arrow)->isVisible(), arrow <= 2) << arrow;
    // Place 3 is the stage being played and place 7 a stage whose spot is still hidden. Both
    // chests are visible, so a chest's visibility does not follow its spot's.
    for (int place : {3, 7}) {
        ASSERT_NE(dialog->chestAt(place), nullptr) << place;
        EXPECT_TRUE(dialog->chestAt(place)->isVisible()) << place;
        EXPECT_FALSE(chestButton(dialog->chestAt(place))->isEnabled()) << "locked";
    }
    EXPECT_EQ(text(*dialog->sideUi(), "passTitleLabel"), getlocal("challenge_100203"));

    // The gate after the last cleared one starts at its first stage; a hidden spot takes no taps.
    Challenge::instance().update(loginRecord("100106"));
    auto next = openRoute(1, 2);
    EXPECT_EQ(next->challengeId(), "100201");
    // Calls the handler directly instead of tapping, so the refusal has to come from spotClick
    // itself and not from a hidden button missing the touch.
    next->spotClick("100205");
    EXPECT_EQ(next->challengeId(), "100201");
}

TEST_F(RouteMapTest, ATappedSpotBreathesAloneAndTheStagePanelSlidesIn) {
    auto dialog = openRoute(1, 1);
    ASSERT_EQ(dialog->challengeId(), "100106");
    // Taken before any tap, while the panel is at rest, as the reference for both slide checks
    // below.
    const engine::Vec2 home = dialog->sideUi()->position();
    // Listed by emitter tag, not by file number: tags 1, 2 and 3 use files 02, 03 and 01.
    const char* files[] = {"ccs/Particle/particle_zhanyi02.plist", "ccs/Particle/particle_zhanyi03.plist",
                           "ccs/Particle/particle_zhanyi01.plist"};
    for (int i = 0; i < 3; ++i) {
        // Spot 2 is not selected yet, so its emitters exist before the tap that makes it breathe.
        auto* system = emitters(dialog->spotAt(2))[i];
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->file(), files[i]);
    }
    ASSERT_TRUE(tap(*dialog, "spot2.spotButton"));
    for (auto* system : emitters(dialog->spotAt(6)))
        EXPECT_FALSE(system->isActive());
    EXPECT_EQ(dialog->challengeId(), "100102");
    EXPECT_EQ(dialog->sideUi()->challengeId(), "100102");
    EXPECT_TRUE(breathes(dialog->spotAt(2)));
    EXPECT_FALSE(breathes(dialog->spotAt(6)));
    runFor(0.15);
    // Both bounds are strict: the panel has left its resting place and comes in from the right,
    // less than 500 away. A panel that jumped or never moved would fail one of them.
    EXPECT_GT(dialog->sideUi()->position().x, home.x);
    EXPECT_LT(dialog->sideUi()->position().x, home.x + 500);
    // Tapped while the first slide is still under way. A slide that took the panel's current place
    // as its goal would leave it displaced to the right, so the end position must equal the one
    // stored before the first tap.
    ASSERT_TRUE(tap(*dialog, "spot3.spotButton"));
    runFor(0.4);
    EXPECT_EQ(dialog->sideUi()->position(), home) << "a second tap mid-slide ends at the panel's place";
    runFrames(1);
    EXPECT_EQ(text(*dialog->sideUi(), "passTitleLabel"), getlocal("challenge_100103"));
}

TEST_F(RouteMapTest, TheHeaderShowsOilSweepsAndTheSelectedSpotsAttacksLeft) {
    json record = loginRecord();
    // The middle number is the attacks made today: 2 made out of 5 leaves the 3/5 expected on the
    // spot's label.
    record["jinfo"]["100106"] = {0, 2, 0};
    Challenge::instance().update(record);
    auto dialog = openRoute(1, 1);
    runFrames(1);
    EXPECT_EQ(text(*dialog, "ownTitleLabel"), getlocal("own") + ":");
    EXPECT_EQ(text(*dialog, "ownOilLabel"), std::to_string(Player::instance().getOil()) + "/120");
    // Tag 12 is looked up on the spot itself. The star row uses the same number for one of its
    // stars, but under another parent.
    auto* left = dynamic_cast<engine::Label*>(dialog->spotAt(6)->getChildByTag(12));
    EXPECT_EQ(left->string(), getlocal("challenge_leftNum", {"3/5"}));
    EXPECT_EQ(text(*dialog, "sweepNumLabel"), std::to_string(Challenge::instance().getLastSweepCount()));
    // The value changes while the dialog is open, and the header has to follow within a frame: the
    // sweep count gives way to a fixed text.
    Player::instance().set("vip", 8);
    runFrames(1);
    EXPECT_EQ(text(*dialog, "sweepNumLabel"), getlocal("vip_times"));
}

TEST_F(RouteMapTest, AChestClaimHidesItAtOnceAndARefusalMakesItClaimableAgain) {
    auto dialog = openRoute(1, 1);
    ASSERT_TRUE(tap(*dialog, "chest5.chestOpenButton"));
    // Checked before any answer is given, so the chest is hidden by the tap and not by the reply.
    EXPECT_FALSE(dialog->chestAt(5)->isVisible());
    EXPECT_EQ(commands(), std::vector<std::string>{"challenge.getarrowreward"});
    EXPECT_EQ(lastRequest()["params"]["cid"], "100105");
    // A result code other than zero is the refusal; it must undo the hiding done by the tap.
    answer({}, 1);
    EXPECT_TRUE(dialog->chestAt(5)->isVisible()) << "the refused chest is back";
    EXPECT_TRUE(chestButton(dialog->chestAt(5))->isEnabled());
    EXPECT_EQ(BaseDialog::getDialogForName("CommonGetRewardDialog"), nullptr);

    ASSERT_TRUE(tap(*dialog, "chest5.chestOpenButton"));
    json record = loginRecord();
    record["rewardinfo"] = {{"arrow", {{"100105", 1}}}};
    answer({{"challenge", record}});
    EXPECT_FALSE(chestButton(dialog->chestAt(5))->isEnabled());
    auto reward = std::dynamic_pointer_cast<CommonGetRewardDialog>(
        BaseDialog::getDialogForName("CommonGetRewardDialog"));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(text(*reward, "titleLabel"), getlocal("storage_getreward_title"));
    // Closed here so that the last lookup of this dialog name can only find one opened by the late
    // claim.
    reward->close();

    // A claim answered after the dialog closed does nothing.
    ASSERT_TRUE(tap(*dialog, "chest4.chestOpenButton"));
    // The claim is still waiting for its answer at this point, and the test's own pointer keeps
    // the dialog object alive when that answer arrives.
    dialog->close();
    runFrames(1);
    answer({{"challenge", record}});
    EXPECT_EQ(BaseDialog::getDialogForName("CommonGetRewardDialog"), nullptr);
}

TEST_F(RouteMapTest, AWinThatOpensTheNextStageFadesItsArrowInThenShowsTheSpotAndReadiesTheChest) {
    Challenge::instance().update(loginRecord("100202"));
    auto dialog = openRoute(1, 2);
    Challenge::instance().update(loginRecord("100203"));
    Misc::instance().setIsUnlockNewChallenge(true);
    // Taking the dialog off the scene and adding it again makes it enter a second time, as on the
    // return from a battle. The new progress and the flag must be in place before that, since the
    // entry is what reads them.
    dialog->removeFromParent();
    scene->addChild(dialog, BaseDialog::kDefaultOrder);
    runFrames(1);
    // The flag is used up by the entry, so one win gives one animation.
    EXPECT_FALSE(Misc::instance().getIsUnlockNewChallenge());
    EXPECT_EQ(dialog->challengeId(), "100204");
    EXPECT_EQ(dialog->sideUi()->challengeId(), "100204");
    EXPECT_FALSE(breathes(dialog->spotAt(3)));
    auto* arrow = dialog->challengePath()->getArrowByIndex(3);
    EXPECT_TRUE(arrow->isVisible());
    // One frame in, the arrow is already visible but still partly transparent, which shows that
    // the fade is running.
    EXPECT_LT(arrow->opacity(), 255);
    EXPECT_FALSE(dialog->spotAt(4)->isVisible()) << "the spot waits for the arrow";
    EXPECT_TRUE(chestButton(dialog->chestAt(3))->isEnabled()) << "the chest of the stage just cleared";
    runFor(1.1);
    EXPECT_EQ(arrow->opacity(), 255);
    EXPECT_TRUE(dialog->spotAt(4)->isVisible());
    EXPECT_TRUE(breathes(dialog->spotAt(4)));

    // The fade ends with the dialog.
    Challenge::instance().update(loginRecord("100204"));
    // Set again because the first entry cleared it.
    Misc::instance().setIsUnlockNewChallenge(true);
    dialog->removeFromParent();
    scene->addChild(dialog, BaseDialog::kDefaultOrder);
    runFrames(1);
    dialog->close();
    // The same time let the earlier fade finish and reveal its spot, so a fade that survived the
    // close would have shown spot 5 by now.
    runFor(1.1);
    EXPECT_FALSE(dialog->spotAt(5)->isVisible());
}

TEST_F(RouteMapTest, AWinThatOpensTheNextGateClosesTheDialogWithoutAnAnimation) {
    testing_support::TempDir package;
    package.write("config/platCfg.json", R"({"pClassic": {"language": "en", "isNewChallengeUi": 0}})");
    addResourceFolder(package.path().string());
    platId = "pClassic";
    // Comes after the resource folder and platId are set, so that the configuration read from here
    // on is the one just written for pClassic.
    platCfg().reset();
    auto dialog = openRoute(1, 1);
    attackChallengeController().attack("100106", false);
    ASSERT_EQ(commands(), std::vector<std::string>{"challenge.attacknpc"});
    // The unlocked stage 100201 belongs to gate 2 while the open map shows gate 1, so there is no
    // arrow or spot on this map to animate.
    answer({{"battle", fight_test::battle()}, {"unlockcid", "100201"}, {"challenge", loginRecord("100106")}});
    runFrames(30);
    EXPECT_EQ(BaseDialog::getDialogForName("ChallengeBigChallengeDialog"), nullptr);
    // A flag left set would start the new-stage animation on the next map that enters the scene.
    EXPECT_FALSE(Misc::instance().getIsUnlockNewChallenge());
}

TEST_F(RouteMapTest, HomeClosesTheDialogAndTheCampaignScreen) {
    // Carries the campaign screen's dialog name, so the home button has a second dialog to close
    // besides the map.
    auto campaign = BaseUi::make<testing_support::NamedDialog>("ChallengeDialog");
    campaign->show();
    auto dialog = openRoute(1, 1);
    ASSERT_TRUE(tap(*dialog, "homeButton"));
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(campaign->parent(), nullptr);
}

TEST_F(RouteMapTest, TheHintShowsOnceBeforeTheFirstFightOfANewStageAndItsTouchFights) {
    Challenge::instance().update(loginRecord("100200"));
    engine::KeyValueStore::current().setString(ChallengeNewBigChallengeDialog::storyKey("100201"), "");
    auto dialog = openRoute(1, 2);
    ASSERT_EQ(dialog->challengeId(), "100201");
    // Checks the premise that this stage has a hint text of its own before the tap relies on it.
    ASSERT_NE(getlocal("challenge_dialog_100201"), "**");
    ASSERT_TRUE(tap(*dialog->sideUi(), "battleButton"));
    ASSERT_NE(dialog->getChildByTag(1001), nullptr) << "the hint covers the dialog";
    EXPECT_TRUE(commands().empty());
    // The touch lands near the corner, away from the battle button: it removes the hint and sends
    // the attack that the first tap held back.
    touch.tapAt({10, 10});
    EXPECT_EQ(dialog->getChildByTag(1001), nullptr);
    EXPECT_EQ(commands(), std::vector<std::string>{"challenge.attacknpc"});
    answer({}, 1);

    // Setting the stage again clears the battle button's three-second tap guard, without which the
    // next tap could be swallowed and the missing hint would prove nothing.
    dialog->sideUi()->setChallengeId("100201");
    ASSERT_TRUE(tap(*dialog->sideUi(), "battleButton"));
    EXPECT_EQ(dialog->getChildByTag(1001), nullptr) << "shown once";
    // The list keeps earlier commands: one attack came from the touch on the hint and one from
    // this direct tap.
    EXPECT_EQ(commands().size(), 2u);
}

}  // namespace
}  // namespace gate_test
