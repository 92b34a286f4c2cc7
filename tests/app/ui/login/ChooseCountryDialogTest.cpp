/*
 * Checks the camp carousel shown to a new player: three camps turn through a centre and two upper
 * slots, and Join hands the centre camp to the portrait screen. A test sets the recommended camp,
 * shows the screen, taps or drags, and moves time on by hand with runFor, so the moments between a
 * tap and its effect can be checked. Helpers read the outcome from the screen's item list, its
 * named nodes and the phone bridge's record of calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NewPlayerFixture.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/login/ChooseCountryDialog.h"
#include "app/ui/login/ChooseUserPicDialog.h"
#include "engine/device/RecordingPhoneBridge.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Label.h"

using new_player_test::NewPlayerTest;

namespace {

class ChooseCountryDialogTest : public NewPlayerTest {
  protected:
    // The recommendation must be in place before the screen is shown, because the opening order
    // and the badge depend on it.
    std::shared_ptr<ChooseCountryDialog> open(const nlohmann::json& recommended) {
        recommend(recommended);
        return show<ChooseCountryDialog>();
    }

    static int centre(const ChooseCountryDialog& screen) {
        return screen.midNode() ? screen.midNode()->effect : 0;
    }
    // The camps in the order of their slots: centre, upper left, upper right.
    static std::vector<int> slots(const ChooseCountryDialog& screen) {
        // Slot indices start at 1 and must stay within 1 to 3: camp 2 with index 1 lands in
        // element 0. An unclaimed slot stays 0, which no expected order contains.
        std::vector<int> camps(3);
        for (const auto& camp : screen.lsItem())
            camps[static_cast<std::size_t>(camp.index - 1)] = camp.effect;
        return camps;
    }
    // A missing label reads as empty text, so an expected "" holds for a blank label and an absent
    // one alike.
    static std::string text(const ChooseCountryDialog& screen, const std::string& label) {
        auto* node = screen.field<engine::Label>(label);
        return node ? node->string() : std::string();
    }
    void swipe(double across) { touch.drag({320, 400}, {320 + across, 420}, 5); }

    // The calls that reported the player to the phone's platform.
    static int platformReports() {
        int count = 0;
        for (const auto& call : testing_support::fakes().bridge->calls())
            count += call.method == "setLoginUserInfo";
        return count;
    }
};

// With camp 2 recommended the order is {2, 3, 1}: camp 2 in the centre, 3 upper left, 1 upper
// right. Camp 4 and null fall back to camp 1 in the centre with no badge, while "2" counts as the
// number.
TEST_F(ChooseCountryDialogTest, TheRecommendedCampStartsInTheCentreAndAloneWearsTheBadge) {
    struct Case {
        const char* name;
        nlohmann::json recommended;
        std::vector<int> slots;
        int badge;  // 0: none
    } cases[] = {
        {"camp 1", 1, {1, 2, 3}, 1},
        {"camp 2: one turn towards the right", 2, {2, 3, 1}, 2},
        {"camp 3: one turn towards the left", 3, {3, 1, 2}, 3},
        {"camp 2 as text", "2", {2, 3, 1}, 2},
        {"camp 4", 4, {1, 2, 3}, 0},
        {"no camp", nullptr, {1, 2, 3}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open(c.recommended);
        EXPECT_EQ(slots(*screen), c.slots);
        EXPECT_EQ(centre(*screen), c.slots[0]);
        const std::string mid = "CT" + std::to_string(c.slots[0]);
        EXPECT_EQ(screen->field(mid)->position(), (engine::Vec2{320, 480}));
        EXPECT_EQ(screen->field(mid)->scaleX(), 1);
        EXPECT_EQ(text(*screen, "lbCountry"), getlocal("login_camp_" + mid));
        EXPECT_EQ(text(*screen, "lbDescCountry"), getlocal("login_camp_desc_" + mid));
        // The centre camp's name stands in lbCountry, so its own label is blank; side camps carry
        // theirs.
        EXPECT_EQ(text(*screen, mid + "Name"), "");
        const std::string left = "CT" + std::to_string(c.slots[1]);
        EXPECT_EQ(screen->field(left)->position(), (engine::Vec2{128, 672}));
        EXPECT_EQ(screen->field(left)->scaleX(), 0.5);
        EXPECT_EQ(text(*screen, left + "Name"), getlocal("login_camp_" + left));
        EXPECT_EQ(screen->field(left + "plateSprite")->color(), (engine::Color3B{100, 100, 100}));
        for (int camp = 1; camp <= 3; ++camp)
            EXPECT_EQ(screen->field("CT" + std::to_string(camp) + "flag")->isVisible(), camp == c.badge)
                << camp;
        EXPECT_EQ(screen->field("upLine")->color(), screen->midNode()->color);
        screen->removeFromParent();
    }
}

// From {3, 1, 2} the right arrow brings camp 1 to the centre and sends camp 3 to the upper right.
// The badge belongs to the recommended camp, not to the centre slot, so it travels with camp 3.
TEST_F(ChooseCountryDialogTest, TheBadgeFollowsItsCampRoundTheCarousel) {
    auto screen = open(3);
    ASSERT_TRUE(tap(*screen, "rightButton"));
    runFor(0.6);
    EXPECT_EQ(slots(*screen), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(screen->field("CT3flag")->isVisible());
    EXPECT_EQ(screen->field("CT3flag")->scaleX(), 1.5) << "a side camp's badge is larger";
    EXPECT_FALSE(screen->field("CT1flag")->isVisible());
    EXPECT_EQ(screen->field("CT1flag")->scaleX(), 1);
    EXPECT_EQ(screen->field("CT3")->position(), (engine::Vec2{512, 672}));
}

// The limit is exclusive: 50 points leave {1, 2, 3}, 51 turn it. A drag to the right turns like
// the right arrow.
TEST_F(ChooseCountryDialogTest, SwipesTurnOnlyBeyondFiftyPointsAcross) {
    struct Case {
        double across;
        std::vector<int> slots;
    } cases[] = {{50, {1, 2, 3}}, {51, {2, 3, 1}}, {-50, {1, 2, 3}}, {-51, {3, 1, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.across);
        auto screen = open(1);
        swipe(c.across);
        runFor(0.6);
        EXPECT_EQ(slots(*screen), c.slots);
        EXPECT_EQ(centre(*screen), c.slots[0]);
        screen->removeFromParent();
    }
}

TEST_F(ChooseCountryDialogTest, ArrowsAndSideCampsTurnTheWayTheyShouldAndTheCentreTakesNoTap) {
    struct Case {
        const char* control;
        std::vector<int> slots;
    } cases[] = {
        {"leftButton", {3, 1, 2}},                             // the upper-right camp comes to the centre
        {"rightButton", {2, 3, 1}}, {"CT2Button", {2, 3, 1}},  // upper left: towards the right
        {"CT3Button", {3, 1, 2}},                              // upper right: towards the left
        {"CT1Button", {1, 2, 3}},                              // the centre
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        auto screen = open(1);
        const int clicks = clickSounds();
        ASSERT_TRUE(tap(*screen, c.control));
        runFor(0.6);
        EXPECT_EQ(slots(*screen), c.slots);
        // Picks the cases that bring another camp to the centre, where one tap must make exactly
        // one click sound.
        if (std::string(c.control).ends_with("Button") && c.slots[0] != 1) {
            EXPECT_EQ(clickSounds(), clicks + 1);
        }
        screen->removeFromParent();
    }
}

TEST_F(ChooseCountryDialogTest, AMoveSwitchesTheCampsAQuarterSecondInAndANewMoveDropsTheOldSwitches) {
    auto screen = open(1);
    ASSERT_TRUE(tap(*screen, "rightButton"));
    // Checks at 0.2 s and 0.3 s after the tap bracket the switch at 0.25 s; the camps reach their
    // places by 0.6 s.
    runFor(0.2);
    EXPECT_EQ(centre(*screen), 1);
    EXPECT_EQ(screen->field("CT2")->localZOrder(), 2) << "the drawing order changes at once";
    runFor(0.1);
    EXPECT_EQ(centre(*screen), 2);
    EXPECT_EQ(text(*screen, "lbCountry"), getlocal("login_camp_CT2"));
    EXPECT_EQ(text(*screen, "CT1Name"), getlocal("login_camp_CT1"));
    runFor(0.3);
    EXPECT_EQ(screen->field("CT2")->position(), (engine::Vec2{320, 480}));

    // Back again before the switch of the first move: that switch never comes.
    ASSERT_TRUE(tap(*screen, "rightButton"));
    runFor(0.1);
    ASSERT_TRUE(tap(*screen, "leftButton"));
    // Now 0.3 s have passed since the first tap but 0.2 s since the second, so the old switch
    // would be overdue and the new one still pending. A surviving old switch would show camp 3
    // here; later the second move would hide it by bringing camp 2 back.
    runFor(0.2);
    EXPECT_EQ(centre(*screen), 2);
    EXPECT_EQ(text(*screen, "lbCountry"), getlocal("login_camp_CT2"));
    runFor(0.5);
    EXPECT_EQ(centre(*screen), 2);
    EXPECT_EQ(screen->field("CT2")->position(), (engine::Vec2{320, 480}));
}

TEST_F(ChooseCountryDialogTest, JoinLocksTheCarouselAndHandsTheCentreCampOverAfterItsEffect) {
    PlatformManager::reload(engine::TargetPlatform::Android);
    auto screen = open(1);
    ASSERT_TRUE(tap(*screen, "rightButton"));
    // Joined while the move is under way: the choice is the camp in the centre when the effect starts.
    ASSERT_TRUE(tap(*screen, "joinButton"));
    EXPECT_EQ(platformReports(), 1);
    EXPECT_TRUE(screen->isReturn);

    // Each try adds 0.3 s. The first also carries the clock past the pending switch, so camp 2 is
    // already in the centre at its check.
    for (const std::function<void()>& turn : std::vector<std::function<void()>>{
             [&] { tap(*screen, "leftButton"); }, [&] { tap(*screen, "CT3Button"); }, [&] { swipe(-80); }}) {
        turn();
        runFor(0.3);
        EXPECT_EQ(centre(*screen), 2);
    }
    ASSERT_TRUE(tap(*screen, "joinButton"));
    EXPECT_EQ(platformReports(), 1) << "a second Join before the effect does nothing";

    // The centre camp's emblem, started by the move's switch, ends its loop within 1.2 s of the Join.
    runFor(0.3);
    ASSERT_EQ(screen->chosenCountry(), 2);
    ASSERT_TRUE(tap(*screen, "joinButton"));
    EXPECT_EQ(platformReports(), 2) << "a Join after the effect started reports again";

    EXPECT_FALSE(screen->animation()->isPlaying());
    runFor(1.4);
    EXPECT_TRUE(screen->animation()->isPlaying()) << "the cover fades in 1.4 s after the effect";
    EXPECT_EQ(screen->parent(), scene.get());
    runFor(0.8);
    EXPECT_EQ(screen->parent(), nullptr);
    // Each portrait screen on the scene adds an entry, so a hand-over repeated by the three Join
    // taps would not equal {2}.
    std::vector<int> choices;
    for (const auto& child : scene->children())
        if (auto* next = dynamic_cast<ChooseUserPicDialog*>(child.get())) choices.push_back(next->countryId);
    EXPECT_EQ(choices, (std::vector<int>{2})) << "one hand-over, with the chosen camp";
    EXPECT_EQ(statsSteps(), (std::vector<int>{3, 4}));
}

TEST_F(ChooseCountryDialogTest, TheScreenStaysOffTheDialogStackAndTheRefreshList) {
    auto screen = open(2);
    runFrames(2);
    EXPECT_TRUE(BaseDialog::showingDialog().empty());
    EXPECT_FALSE(screen->isInTick());
    EXPECT_TRUE(screen->midNode()->anim->isPlaying());
    // The test's own shared pointer keeps the screen alive off the scene, so its camps can still
    // be asked whether their emblems stopped.
    screen->removeFromParent();
    for (const auto& camp : screen->lsItem())
        EXPECT_FALSE(camp.anim->isPlaying()) << camp.node;
}

}  // namespace
