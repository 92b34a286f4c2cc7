// The parade: the page's header by the game constants, its rank and buttons; the review's cyclic steps
// and its 7 s pass, with one ship and with none, and the release of its pictures however it leaves; the
// gift dialog's counters and its limit and cost checks, the gift and its refusal.

#include <gtest/gtest.h>

#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/parade/ParadeFlowersDialog.h"
#include "app/ui/active/parade/ParadeReview.h"
#include "app/ui/active/parade/ParadeTanksDialog.h"
#include "app/ui/active/parade/ParadeUi.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "engine/scene/Sprite.h"
#include "support/GameServerSide.h"

namespace active_test {
namespace {

using nlohmann::json;

// parade() sets the config and the running activity, holding() the player's means, and review()
// and gifts() open the dialogs directly without going through the page. Call parade() before
// opening a dialog, because the ship list, prices and limit come from it.
class ParadeTest : public ActiveTest {
  protected:
    // Blueprints 1-3 are the ships 10100, 10200 and 30100.
    void parade(const json& tanks, const json& time, const json& hadget = json::object()) {
        // The list holds blueprint ids in display order, and a position in it counts from 1. The
        // gem pair is the price of one gift and of ten; time is the gift limit per ship, with 0
        // for no limit.
        configs({{"parade",
                  {{"tanks", tanks}, {"gem", {20, 180}}, {"time", time}, {"rankRewards", json::object()}}}});
        // hadget maps a position, as text, to the number of gifts already made there.
        activity(
            {{"parade", {{"seq", 1}, {"st", kNow - 3600}, {"et", kNow + 86400 * 2}, {"hadget", hadget}}}});
    }
    // Flowers are stored as item 1411, and a gift can be paid for with them or with gems.
    static void holding(double gems, int flowers) {
        fill({{"user", {{"gem", gems}}}, {"storage", {{"info", {{"1411", flowers}}}}}});
    }
    // One frame only, so the pass across the screen has just begun when the test first looks.
    std::shared_ptr<ParadeTanksDialog> review() {
        auto dialog = BaseUi::make<ParadeTanksDialog>();
        dialog->show();
        runFrames(1);
        return dialog;
    }
    std::shared_ptr<ParadeFlowersDialog> gifts(int position) {
        auto dialog = BaseUi::make<ParadeFlowersDialog>(position);
        dialog->show();
        runFrames(20);
        return dialog;
    }
    static std::string shipTitle(const std::string& ship) {
        return getlocal("paradeTanksName", {getlocal("tank" + ship)});
    }
    // The panel's x is how the tests tell how far a pass has come, and whether it was started
    // again.
    static double panelX(BaseUi& dialog) { return dialog.field("tankPanel")->position().x; }
    // The review draws its ship in several numbered copies, counted from 1 to kCopies.
    static std::string picture(BaseUi& dialog, int copy) {
        return dialog.field<engine::Sprite>("ShowTank" + std::to_string(copy))->pictureName();
    }
};

// Expected places are worked out from the same constants the page uses and from the measured
// widths of its labels, so a change of constant or of translation does not break the test.
TEST_F(ParadeTest, TheHeaderStandsWhereTheGameConstantsPutIt) {
    parade(json::array({"1"}), 0);
    auto ui = page("ParadeUi");
    const double x = gameCfg::get("activity_base_x").get<double>();
    const double y = gameCfg::get("activity_base_y").get<double>();
    const double row = gameCfg::get("activity_spaceTitleAndTitle").get<double>();
    const double gap = gameCfg::get("activity_spaceTitleAndContent").get<double>();
    const int titleSize = gameCfg::get("activity_fontSize").get<int>();
    const int valueSize = gameCfg::get("activity_fontSize_small").get<int>();
    auto label = [&](const char* name) { return ui->field<engine::Label>(name); };
    // The width of active_content sets the value column for two rows: the ranking value stands
    // behind it as well, not behind its own title.
    const double contentWidth = label("active_content")->contentSize().width;
    // The rows hang from y: time at y, description one row lower, ranking three rows lower. The
    // total-time pair keeps the height its title has in the layout, and its value follows the
    // title without a gap.
    struct Case {
        const char* name;
        double x, y;
        int size;
    } cases[] = {
        {"active_timeTitle", x, y, titleSize},
        {"active_time", x + label("active_timeTitle")->contentSize().width + gap, y, valueSize},
        {"active_content", x, y - row, titleSize},
        {"activityDescLabel", x + contentWidth + gap, y - row, valueSize},
        {"rankingTitle", x, y - 3 * row, titleSize},
        {"rankingNum", x + contentWidth + gap, y - 3 * row, valueSize},
        {"alltimeLableTitle", x, label("alltimeLableTitle")->position().y, titleSize},
        {"alltimeLable", x + label("alltimeLableTitle")->contentSize().width,
         label("alltimeLableTitle")->position().y, valueSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(label(c.name)->position().x, c.x, 0.01);
        EXPECT_NEAR(label(c.name)->position().y, c.y, 0.01);
        // The anchor is at the left edge and half height. That is why a title's x plus its width
        // gives its right edge in the table above.
        EXPECT_EQ(label(c.name)->anchorPoint(), (engine::Vec2{0, 0.5}));
        EXPECT_EQ(label(c.name)->fontSize(), c.size);
    }
    // The plates behind the titles are stretched from this frame's own width to 1.3 times the
    // title's width. With a title 100 wide and a frame 65 wide, the scale would be 1.3 * 100 / 65
    // = 2.
    const double frame = engine::Sprite::create("#ccs/UiImages/camp/TankTip.png")->contentSize().width;
    for (const auto& [plate, title] :
         {std::pair{"ttileBg1", "active_timeTitle"}, std::pair{"titleBg2", "active_content"},
          std::pair{"titleBg3", "rankingTitle"}}) {
        SCOPED_TRACE(plate);
        const double width = label(title)->contentSize().width;
        // The title begins at x, so its plate is centred half a title width further right.
        EXPECT_NEAR(ui->field(plate)->position().x, x + width / 2, 0.01);
        EXPECT_NEAR(ui->field(plate)->position().y, label(title)->position().y, 0.01);
        EXPECT_NEAR(ui->field(plate)->scaleX(), 1.3 * width / frame, 1e-9);
    }
    // The description is drawn by a rich text node added beside the layout's label, which stays
    // hidden and only marks the place.
    auto* rich = dynamic_cast<RichTextNode*>(find(*ui, "activityDescLabelRich"));
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->text(), getlocal("paradeDes"));
    EXPECT_FALSE(label("activityDescLabel")->isVisible());
    // Label and rich text may have different parents, so the label's position goes through world
    // space into the page's space before the two are compared. The rich text sits 15 above it.
    const engine::Vec2 at = ui->convertToNodeSpace(
        label("activityDescLabel")->parent()->convertToWorldSpace(label("activityDescLabel")->position()));
    EXPECT_NEAR(rich->position().x, at.x, 0.01);
    EXPECT_NEAR(rich->position().y, at.y + 15, 0.01);
}

TEST_F(ParadeTest, TheRankIsAskedOnceAndShownAsNotRankedOrItsPlace) {
    // Rank 0 means not ranked and has its own text; a real place is shown as the number with a
    // space in front.
    struct Case {
        int rank;
        std::string shown;
    } cases[] = {{0, getlocal("limtanknot")}, {1, " 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        // The count is taken anew for each round because requests from earlier pages remain in the
        // log.
        const auto before = sent("limactive.getparaderank").size();
        auto ui = page("ParadeUi");
        ASSERT_EQ(sent("limactive.getparaderank").size(), before + 1);
        EXPECT_EQ(text(*ui, "rankingNum"), "") << "empty until the reply";
        answer({{"myrank", c.rank}});
        runFrames(2);
        EXPECT_EQ(text(*ui, "rankingNum"), c.shown);
        EXPECT_EQ(sent("limactive.getparaderank").size(), before + 1);
        ui->removeFromParent();
    }

    // A reply after the page left touches nothing of it.
    std::weak_ptr<BaseUi> gone = page("ParadeUi");
    // The test holds only a weak pointer, so removal from the scene should destroy the page while
    // its request is still waiting. If the request kept the page alive, expired() below would be
    // false.
    gone.lock()->removeFromParent();
    runFrames(1);
    answer({{"myrank", 9}});
    runFrames(1);
    EXPECT_TRUE(gone.expired());
}

TEST_F(ParadeTest, TheButtonsOpenRechargeRankingRewardsAndTheReview) {
    // Each replaced class records its name and constructor arguments as a pair, so both the order
    // of opening and what was passed can be checked.
    std::vector<json> made;
    for (const char* name : {"ChargeDialog", "LimtankLankingDialog", "LimtankInfoDialog"})
        engine::ClassRegistry::instance().add<BaseUi>(
            name, [&, name](const json& args) -> std::shared_ptr<BaseUi> {
                made.push_back({name, args});
                return BaseUi::make<testing_support::NamedDialog>(name);
            });
    parade(json::array({"1", "2"}), 0);
    auto ui = page("ParadeUi");
    // A rank of 4 is answered so that the 3 handed to both ranking dialogs cannot be mistaken for
    // the player's place.
    answer({{"myrank", 4}});
    for (const char* button : {"FigntlingButton", "rankingButton", "rewardInfoButton"})
        ASSERT_TRUE(tap(*ui, button));
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0][0], "ChargeDialog");
    EXPECT_EQ(made[1], json::array({"LimtankLankingDialog", {3}}));
    EXPECT_EQ(made[2], json::array({"LimtankInfoDialog", {3}}));
    ASSERT_TRUE(tap(*ui, "gotoParade"));
    EXPECT_NE(BaseDialog::getDialogForName("ParadeTanksDialog"), nullptr);
}

TEST_F(ParadeTest, TheReviewOpensOnTheLastShipAndPassesToTheFirstAfterSevenSeconds) {
    // A limit of 10 with four gifts made at position 3 leaves 6, the number expected on the
    // opening ship.
    parade(json::array({"1", "2", "3"}), 10, {{"3", 4}});
    auto dialog = review();
    EXPECT_EQ(dialog->position(), 3);
    EXPECT_EQ(text(*dialog, "tankName"), shipTitle("30100"));
    EXPECT_EQ(text(*dialog, "tankNameTitle"), shipTitle("30100"));
    for (int copy = 1; copy <= ParadeTanksDialog::kCopies; ++copy)
        EXPECT_EQ(picture(*dialog, copy), "ccs/BigImages/ship_fight/ship_fight_30100.webp") << copy;
    EXPECT_EQ(text(*dialog, "limiteNumberLable"), "6");
    // A pass starts at x 288 and covers 2494 in 7 seconds, about 356 a second. After the first
    // frame the panel must have left the start but not yet have gone one second's way.
    EXPECT_GT(panelX(*dialog), 288);
    EXPECT_LT(panelX(*dialog), 288 + 2494.0 / 7);

    runFor(3.5);
    EXPECT_EQ(dialog->position(), 3);
    // Half the time is half the way: 288 + 1247 = 1535. The tolerance, about 89, is what the panel
    // covers in a quarter of a second.
    EXPECT_NEAR(panelX(*dialog), 288 + 2494.0 / 2, 2494.0 / 7 / 4);
    // Together with the 3.5 seconds before, this makes 7.1: just past the end of the pass, so the
    // next ship is on and its own pass has barely begun.
    runFor(3.6);
    EXPECT_EQ(dialog->position(), 1) << "after the last comes the first";
    EXPECT_EQ(text(*dialog, "tankName"), shipTitle("10100"));
    EXPECT_EQ(text(*dialog, "limiteNumberLable"), "10") << "no entry counts 0 gifts made";
    EXPECT_LT(panelX(*dialog), 288 + 2494.0 / 7);

    // The arrows step at once, cyclically, and start the pass again.
    runFor(2);
    // Two seconds into a pass the panel is well beyond the first second's way, so the small x
    // after the tap can only come from a restart. From position 1, left wraps round to 3.
    ASSERT_TRUE(tap(*dialog, "leftButton"));
    EXPECT_EQ(dialog->position(), 3);
    EXPECT_LT(panelX(*dialog), 288 + 2494.0 / 7);
    // Two taps from position 3 go over the end of the list: 3, 1, 2.
    ASSERT_TRUE(tap(*dialog, "rightButton"));
    ASSERT_TRUE(tap(*dialog, "rightButton"));
    EXPECT_EQ(dialog->position(), 2);
}

TEST_F(ParadeTest, WithOneShipEveryStepStaysOnItAndWithNoneNothingMoves) {
    parade(json::array({"2"}), 0);
    auto dialog = review();
    EXPECT_EQ(dialog->position(), 1);
    // Slightly more than one pass. The position cannot show the step here, since the next ship is
    // the same one, so the panel's return to the start has to.
    runFor(7.2);
    EXPECT_EQ(dialog->position(), 1);
    EXPECT_LT(panelX(*dialog), 288 + 2494.0 / 7) << "its pass started again";
    for (const char* arrow : {"leftButton", "rightButton"}) {
        ASSERT_TRUE(tap(*dialog, arrow));
        EXPECT_EQ(dialog->position(), 1);
        EXPECT_EQ(text(*dialog, "tankName"), shipTitle("10200"));
    }
    EXPECT_EQ(text(*dialog, "limiteNumberLable"), getlocal("paradeNoLimite"));
    dialog->close();
    runFrames(2);

    parade(json::array(), 10);
    auto empty = review();
    // Position 0 means that there is no ship; with a list, positions begin at 1.
    EXPECT_EQ(empty->position(), 0);
    const double x = panelX(*empty);
    runFor(2);
    EXPECT_EQ(panelX(*empty), x);
    const auto before = requests().size();
    ASSERT_TRUE(tap(*empty, "GotoPresent"));
    EXPECT_EQ(BaseDialog::getDialogForName("ParadeFlowersDialog"), nullptr);
    // The gift dialog is built directly because the review refuses to open it for an empty list.
    // This checks that the dialog guards its position on its own.
    auto orphan = gifts(1);
    ASSERT_TRUE(tap(*orphan, "onceButton"));
    EXPECT_EQ(requests().size(), before) << "a position outside the list sends nothing";
}

TEST_F(ParadeTest, ABlueprintWithoutARowShowsThePlaceholderPicture) {
    // The blueprint id has no entry to give a ship, and the picture must still resolve to
    // something drawable.
    parade(json::array({"99999"}), 0);
    auto dialog = review();
    EXPECT_EQ(picture(*dialog, 1), "ccs/UiImages/common/tank_placeholder.webp");
}

TEST_F(ParadeTest, TheReviewReleasesItsPicturesOnceWhicheverWayItLeaves) {
    // Blueprint 3 is listed twice on purpose: its picture must be released once per review, not
    // once per entry.
    parade(json::array({"1", "3", "3"}), 0);
    // Counts releases per path from the texture cache's call log. The log is never emptied here,
    // so the numbers add up over both reviews.
    auto count = [&] {
        std::map<std::string, int> released;
        for (const auto& path : cache->callsOf("texture- "))
            ++released[path];
        return released;
    };
    auto dialog = review();
    EXPECT_TRUE(count().empty());
    BaseDialog::androidKeyBack();
    runFrames(2);
    EXPECT_EQ(BaseDialog::getDialogForName("ParadeTanksDialog"), nullptr);
    // Comparing the whole map also shows that no other picture was released.
    EXPECT_EQ(count(), (std::map<std::string, int>{{"ccs/BigImages/ship_fight/ship_fight_10100.webp", 1},
                                                   {"ccs/BigImages/ship_fight/ship_fight_30100.webp", 1}}));

    auto closed = review();
    ASSERT_TRUE(tap(*closed, "closeButton"));
    runFrames(2);
    // One release from the back key and one from the close button make 2; a path that released
    // twice, or not at all, would miss it.
    EXPECT_EQ(count().at("ccs/BigImages/ship_fight/ship_fight_10100.webp"), 2);
}

TEST_F(ParadeTest, TheGiftDialogShowsTheShipTheCountsAndThePrices) {
    parade(json::array({"1", "2"}), 0);
    holding(75, 5);
    auto dialog = gifts(2);
    EXPECT_EQ(text(*dialog, "tankNameLab"), shipTitle("10200"));
    auto* rich = dynamic_cast<RichTextNode*>(find(*dialog, "tankDesLabRich"));
    ASSERT_NE(rich, nullptr);
    // The ship's name is passed twice because the text takes it in two places.
    EXPECT_EQ(rich->text(), getlocal("paradeFlowerDes", {getlocal("tank10200"), getlocal("tank10200")}));
    EXPECT_EQ(rich->position().x, 562.5);
    EXPECT_FALSE(dialog->field("tankDesLab")->isVisible());
    EXPECT_EQ(text(*dialog, "flowerNums"), "5");
    EXPECT_EQ(text(*dialog, "diamondNums"), "75");
    EXPECT_EQ(text(*dialog, "onceNumLab"), getlocal("paradePrice", {20}));
    EXPECT_EQ(text(*dialog, "tenNumLab"), getlocal("paradePrice", {180}));
    EXPECT_EQ(text(*dialog, "flowerNum1"), " 1");
    EXPECT_EQ(text(*dialog, "flowerNum2"), " 10");
    EXPECT_EQ(title(*dialog, "onceButton"), getlocal("paradeOnce"));
    EXPECT_EQ(text(*dialog, "limiteNumberLable"), getlocal("paradeNoLimite"));
    // Changes the store under the open dialog; one frame later the label must show the new number.
    holding(75, 4);
    runFrames(1);
    EXPECT_EQ(text(*dialog, "flowerNums"), "4") << "the counts follow the store";
}

TEST_F(ParadeTest, GiftsAreRefusedByTheLimitOrWhenGemsAndFlowersBothFallShort) {
    // The limit allows a gift only if all of it fits: with 9 left, one goes and ten do not. A
    // count held as text, "3", must work like the number. Payment needs enough of either kind: 179
    // gems and 9 flowers both miss the price of ten, while 180 gems alone or, for one gift, a
    // single flower will do.
    struct Case {
        const char* name;
        json time;
        json hadget;
        double gems;
        int flowers;
        const char* button;
        // The request's free field: 1 from the single button and 2 from the button for ten, so it
        // is not the number of gifts.
        int free;             // 0: refused
        const char* refusal;  // "gem": the gem toast
    } cases[] = {
        {"9 left, one goes", 10, {{"2", 1}}, 1000, 50, "onceButton", 1, ""},
        {"9 left, ten refused", 10, {{"2", 1}}, 1000, 50, "tenButton", 0, "error_arena_notime"},
        {"none left", 3, {{"2", "3"}}, 1000, 50, "onceButton", 0, "error_arena_notime"},
        {"no limit, ten go", 0, {{"2", 40}}, 1000, 0, "tenButton", 2, ""},
        {"gems short, one flower", 0, json::object(), 10, 1, "onceButton", 1, ""},
        {"gems short, nine flowers", 0, json::object(), 179, 9, "tenButton", 0, "gem"},
        {"gems enough, no flowers", 0, json::object(), 180, 0, "tenButton", 2, ""},
        {"both short", 0, json::object(), 19, 0, "onceButton", 0, "gem"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        parade(json::array({"1", "2"}), c.time, c.hadget);
        holding(c.gems, c.flowers);
        auto dialog = gifts(2);
        const auto before = sent("limactive.getparaderewards").size();
        ASSERT_TRUE(tap(*dialog, c.button));
        if (c.free == 0) {
            // A refusal is decided before sending: no request may go out, only the toast.
            EXPECT_EQ(sent("limactive.getparaderewards").size(), before);
            EXPECT_EQ(newestToast(), std::string(c.refusal) == "gem"
                                         ? getlocal("gem") + getlocal("not_enough")
                                         : getlocal(c.refusal));
        } else {
            ASSERT_EQ(sent("limactive.getparaderewards").size(), before + 1);
            EXPECT_EQ(sent("limactive.getparaderewards").back()["params"],
                      json({{"mtype", 2}, {"free", c.free}}));
            // Answered so that no request is left waiting when the next case starts.
            answer({{"rewards", "1_2_1009|3_500"}});
        }
        // A successful case leaves the reward dialog open over the gift dialog, so everything
        // showing is closed before the next one.
        for (auto& shown : BaseDialog::showingDialog())
            shown->close();
        runFrames(2);
    }
}

TEST_F(ParadeTest, AGiftShowsItsRewardsOrTheFailure) {
    parade(json::array({"1"}), 0);
    // With no flowers, the gems carry both gifts: 20 for the single one, 180 for the ten.
    holding(500, 0);
    auto dialog = gifts(1);
    ASSERT_TRUE(tap(*dialog, "onceButton"));
    answer({{"rewards", "1_2_1009|3_500"}});
    runFrames(1);
    EXPECT_EQ(newestToast(), getlocal("paper_exchange_success"));
    EXPECT_NE(BaseDialog::getDialogForName("CommonGetRewardDialog"), nullptr);
    EXPECT_NE(BaseDialog::getDialogForName("ParadeFlowersDialog"), nullptr) << "the gift dialog stays";
    // It must be gone before the failed gift, or the last check would find this one and fail.
    BaseDialog::getDialogForName("CommonGetRewardDialog")->close();
    runFrames(2);

    ASSERT_TRUE(tap(*dialog, "tenButton"));
    answer({}, 3);
    runFrames(1);
    // A refusal gives two toasts, first the server's message and then the dialog's own. The size
    // is asserted because size() - 2 would wrap round on a shorter list.
    const auto shown = toasts();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], "The server refused the request (code 3).");
    EXPECT_EQ(shown.back(), getlocal("paper_exchange_fail"));
    EXPECT_EQ(BaseDialog::getDialogForName("CommonGetRewardDialog"), nullptr);
}

}  // namespace
}  // namespace active_test
