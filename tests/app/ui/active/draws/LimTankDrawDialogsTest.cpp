// The two limited-ship draw dialogs: the place of the ranking reply, the free draw due by the state's
// `gettime`, the gem check, the reveal and its callback, the time left and the end of the window, the
// featured blueprint of each, and the draw animation's frames let go by one of them only.

#include <gtest/gtest.h>

#include "app/assets/ResourceCache.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/network/base.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/draws/LimActivity_limtankDialog.h"
#include "app/ui/active/draws/LimTankDialog.h"
#include "app/ui/shop/ShopPaperShowOneDialog.h"
#include "engine/scene/Director.h"
#include "support/RecordingResourceCache.h"

namespace active_test {
namespace {

using nlohmann::json;

// Each case sets the configuration and the state, opens a dialog, answers the ranking request that
// opening sends, and then reads labels, requests sent or the calls recorded by the cache. The
// state is pushed again during a case to imitate a server refresh.
class LimTankDrawDialogsTest : public ActiveTest {
  protected:
    void SetUp() override {
        ActiveTest::SetUp();
        cache = std::make_shared<testing_support::RecordingResourceCache>();
        // The recorder takes the place of the resource cache before a dialog opens, so that the
        // frames a dialog lets go of can be listed afterwards with callsOf.
        ResourceCache::install(cache);
    }
    // A null paperId leaves the key out altogether instead of writing a null, which is how a case
    // reaches the dialog's own default blueprint.
    static void limtankConfig(const json& gem, const json& paperId = "301") {
        json cfg = {{"gem", gem}};
        if (!paperId.is_null()) cfg["paperId"] = paperId;
        configs({{"limtank", cfg}});
    }
    // The same state in both stores.
    void limtank(const json& state) {
        activity({{"limtank", state}});
        // Filling the state may itself send a limactive.getactivecfg request. It is answered here,
        // and only if it is a new one, so that the next answer in a case is not spent on it.
        const auto before = socket->requests().size();
        fill({{"limactivity", {{"limtank", state}}}});
        if (socket->requests().size() > before &&
            json::parse(socket->requests().back().text)["cmd"] == "limactive.getactivecfg")
            answer();
    }
    // Times are absolute server seconds: gettime is when the next free draw falls due and et is
    // the end of the window. The 120 points are what rankNumLable shows later.
    static json state(double gettime, double et) {
        return {{"gettime", gettime}, {"point", 120}, {"st", kNow - 86400}, {"et", et}, {"seq", 1}};
    }
    // After the two frames the ranking request is already out, so a case has to answer it before
    // it counts on the place or the rows.
    template <class D>
    std::shared_ptr<D> open() {
        auto dialog = BaseUi::make<D>();
        dialog->show();
        runFrames(2);
        return dialog;
    }
    static bool freeOn(BaseUi& dialog) { return enabled(dialog, "freeButton"); }
    // Looks through the direct children of the running scene and gives null when no reveal is up,
    // so it also serves to prove that nothing opened.
    static std::shared_ptr<ShopPaperShowOneDialog> reveal() {
        for (const auto& child : engine::Director::instance().runningScene()->children())
            if (auto shown = std::dynamic_pointer_cast<ShopPaperShowOneDialog>(child)) return shown;
        return nullptr;
    }

    std::shared_ptr<testing_support::RecordingResourceCache> cache;
};

TEST_F(LimTankDrawDialogsTest, TheRankingShowsThePlaceAndTheRowsOrNotRankedForZero) {
    limtankConfig(100);
    limtank(state(kNow + 50, kNow + 90000));
    auto dialog = open<LimTankDialog>();
    ASSERT_EQ(sent("limactive.getlimtankcfg").size(), 1u);
    // A place of 0 stands for a player who is not ranked and is shown as a text, not as the
    // number.
    answer({{"myrank", 0},
            {"rank", json::array({{{"name", "Ann"}, {"score", 90}}, {{"name", "Bo"}, {"score", 80}}})}});
    runFrames(3);
    EXPECT_EQ(text(*dialog, "rankingnumLable"), getlocal("limtanknot"));
    EXPECT_EQ(dialog->listView()->cells().size(), 2u);
    EXPECT_EQ(text(*dialog, "rankNumLable"), "120");
    // The place of a ranked player; a refusal keeps the place and leaves the list empty.
    dialog->getRanking();
    answer({{"myrank", 3}, {"rank", json::array()}});
    runFrames(2);
    EXPECT_EQ(text(*dialog, "rankingnumLable"), "3");
    dialog->getRanking();
    answer({}, 5);
    runFrames(2);
    EXPECT_EQ(text(*dialog, "rankingnumLable"), "3");
    EXPECT_TRUE(dialog->listView()->cells().empty());
}

TEST_F(LimTankDrawDialogsTest, TheFreeDrawIsDueFromGettimeOnAndGoesOffAfterTheDraw) {
    limtankConfig(100);
    // The free draw is one second away, so the countdown must show formatSecond(1) and the button
    // must be off.
    limtank(state(kNow + 1, kNow + 90000));
    auto dialog = open<LimActivity_limtankDialog>();
    answer({{"myrank", 2}, {"rank", json::array()}});
    EXPECT_FALSE(freeOn(*dialog));
    EXPECT_TRUE(dialog->field("timeLable")->isVisible());
    EXPECT_EQ(text(*dialog, "timeLable"), formatSecond(1));
    const auto before = requests().size();
    dialog->freeButtonClick();
    EXPECT_EQ(requests().size(), before) << "not due yet: the tap does nothing";
    // Server time now equals gettime, a difference of exactly 0. The frame after it lets the
    // dialog update the button and hide the countdown.
    base().setServerTime(kNow + 1);
    runFrames(1);
    EXPECT_TRUE(freeOn(*dialog)) << "a difference of 0 counts as due";
    EXPECT_FALSE(dialog->field("timeLable")->isVisible());
    EXPECT_FALSE(dialog->field("timeLabledes")->isVisible());
    tap(*dialog, "freeButton");
    ASSERT_EQ(sent("limactive.getlimtankrewards").size(), 1u);
    EXPECT_EQ(sent("limactive.getlimtankrewards").back()["params"]["free"], true);
    answer({{"paperId", 301}, {"paperpieceId", 301}});
    // The refreshed state puts the next free draw a day ahead.
    limtank(state(kNow + 86401, kNow + 90000));
    runFrames(2);
    EXPECT_FALSE(freeOn(*dialog));
    EXPECT_EQ(sent("limactive.getlimtankcfg").size(), 2u) << "the ranking is asked again";
}

TEST_F(LimTankDrawDialogsTest, APaidDrawNeedsTheGemsAndItsRevealAsksForTheRankingOnceMore) {
    limtank(state(kNow + 500, kNow + 90000));
    // The price is one gem above what the player holds, as the draw at a price of 500 further down
    // confirms.
    limtankConfig(501);
    auto dialog = open<LimTankDialog>();
    answer({{"myrank", 2}, {"rank", json::array()}});
    tap(*dialog, "diamondButton");
    EXPECT_TRUE(sent("limactive.getlimtankrewards").empty());
    EXPECT_EQ(newestToast(), getlocal("gem") + getlocal("not_enough"));
    // The dialog stays open while the price changes, so this also shows that the price is read at
    // the tap and not kept from the opening.
    limtankConfig(500);
    tap(*dialog, "diamondButton");
    ASSERT_EQ(sent("limactive.getlimtankrewards").size(), 1u) << "gems equal to the price draw";
    EXPECT_EQ(sent("limactive.getlimtankrewards").back()["params"]["free"], false);
    answer({{"paperId", 301}, {"paperpieceId", 7301}});
    runFrames(2);
    // The first request came from opening the dialog and the second from the draw. Closing the
    // reveal brings the third.
    EXPECT_EQ(sent("limactive.getlimtankcfg").size(), 2u);
    answer({{"myrank", 2}, {"rank", json::array()}});
    auto shown = reveal();
    ASSERT_NE(shown, nullptr);
    shown->closeButtonClick();
    runFrames(2);
    EXPECT_EQ(sent("limactive.getlimtankcfg").size(), 3u) << "the reveal's callback asks once more";
    // A refused draw opens nothing.
    tap(*dialog, "diamondButton");
    answer({}, 9);
    runFrames(2);
    EXPECT_EQ(reveal(), nullptr);
    EXPECT_EQ(sent("limactive.getlimtankcfg").size(), 3u);
}

TEST_F(LimTankDrawDialogsTest, TheTimeLeftTurnsRedOnTheLastDayAndTheEndClosesOnTheNextFrame) {
    limtankConfig(100);
    // Seconds left against the expected colour: 86401 is still more than a day, while 86400 is
    // exactly one day and already counts as the last.
    struct Case {
        double left;
        bool red;
    } cases[] = {{86401, false}, {86400, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        limtank(state(kNow, kNow + c.left));
        auto dialog = open<LimActivity_limtankDialog>();
        auto* label = dialog->field<engine::Label>("alltimeLable");
        EXPECT_EQ(label->string(), formatSecond(c.left));
        // Comparing the green channel is enough to tell the last-day colour from the normal one.
        // The check works both ways, so a label that is red too early fails as well.
        EXPECT_EQ(label->textColor().g == activityPage::kLastDayColour.g, c.red);
        dialog->close();
        runFrames(2);
    }
    // Both dialogs go through the same end of the window, 100 seconds ahead. A parent means that
    // the dialog is on the scene, and losing it means that it closed.
    for (bool lim : {true, false}) {
        SCOPED_TRACE(lim);
        limtank(state(kNow, kNow + 100));
        std::shared_ptr<BaseDialog> dialog;
        if (lim)
            dialog = open<LimActivity_limtankDialog>();
        else
            dialog = open<LimTankDialog>();
        EXPECT_NE(dialog->parent(), nullptr);
        // A server time that jumps past the end closes too.
        base().setServerTime(kNow + 130);
        runFrames(2);
        EXPECT_EQ(dialog->parent(), nullptr);
        // Without setting the time back, the second dialog would open at kNow + 130, already past
        // its end at kNow + 100.
        base().setServerTime(kNow);
    }
    EXPECT_TRUE(cache->callsOf("frame- ").empty()) << "closing at the end lets go of nothing";
}

TEST_F(LimTankDrawDialogsTest, EachDialogFeaturesItsBlueprintAndOnlyTheRankedOneLetsGoOfTheFrames) {
    limtank(state(kNow, kNow + 90000));
    // The configured blueprint "2" builds ship 10200.
    limtankConfig(100, "2");
    auto lim = open<LimActivity_limtankDialog>();
    EXPECT_EQ(lim->featuredShip(), "10200");
    EXPECT_EQ(text(*lim, "tankNameLable"), getlocal("tank10200"));
    lim->closeButtonClick();
    runFrames(2);
    EXPECT_TRUE(cache->callsOf("frame- ").empty());
    // The null drops paperId from the configuration, so the dialog has to fall back on 301.
    limtankConfig(100, nullptr);
    EXPECT_EQ(open<LimActivity_limtankDialog>()->featuredPaper(), "301") << "without one, blueprint 301";
    limtankConfig(100, "2");
    auto ranked = open<LimTankDialog>();
    EXPECT_EQ(text(*ranked, "tanknameLable"), getlocal("tank10200"));
    // The close button is used here on purpose: the closing at the end of the window, checked in
    // the case above, releases no frames even for this dialog.
    ranked->closeButtonClick();
    runFrames(2);
    EXPECT_EQ(ranked->parent(), nullptr);
    std::vector<std::string> released;
    // The number follows two fixed zeros without padding to a width, so the names run from
    // kuang001.png to kuang009.png and then kuang0010.png.
    for (int n = 1; n <= 12; ++n)
        released.push_back("ccs/BigImages/shopGetCard/kuang00" + std::to_string(n) + ".png");
    // Comparing whole lists checks the order as well, and that no frame is released twice or left
    // out.
    EXPECT_EQ(cache->callsOf("frame- "), released);
}

}  // namespace
}  // namespace active_test
