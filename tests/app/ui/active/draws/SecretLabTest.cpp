// The secret lab: the hub's page (the single-research block both ways, the research checks, the countdown,
// the last day and the tall screen), the stand-alone dialog (its ranking, its end, also under a reward
// dialog, and the ranking after researches repeated from the reward dialog) and the sparkle node.

#include <gtest/gtest.h>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/network/base.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/draws/SecretLabDialog.h"
#include "app/ui/active/rankings/LimtankCellUi.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"

namespace active_test {
namespace {

using nlohmann::json;

// Single and ten researches share this command. Its free parameter is 0 for a free one, 1 for a
// paid single one and 2 for ten.
constexpr const char* kResearch = "limactive.getsecretlabrewards";
constexpr const char* kRank = "limactive.getsecretlabrank";
const engine::Color4B kRed{255, 50, 50, 255};

// Depth first with the node itself tested first, and null when nothing matches. The result is
// owned by the tree, not by the caller.
template <class T>
T* firstOf(engine::Node& node) {
    if (auto* found = dynamic_cast<T*>(&node)) return found;
    for (const auto& child : node.children())
        if (auto* found = firstOf<T>(*child)) return found;
    return nullptr;
}

// The page and the dialog read the same activity record, so this fixture serves both and the
// dialog's cases extend it. A case changes the state or the server time and runs a frame to let
// the open view follow.
class SecretLabTest : public ActiveTest {
  protected:
    void SetUp() override {
        ActiveTest::SetUp();
        // The first price is for one research and the second for ten. 540 is less than 10 * 60 =
        // 600, so a ten price worked out from the single one would be noticed.
        configs(
            {{"secretlab", {{"gem", json::array({60, 540})}, {"paperId", "4"}, {"rewardsRequireNum", 100}}}});
    }
    // By default one free research is left and gettime is ten minutes ahead. The given fields
    // replace single keys of the record.
    void lab(const json& fields = json::object()) {
        json record = {{"st", kNow - 3600},     {"et", kNow + 7 * 86400}, {"dayNum", 1},
                       {"gettime", kNow + 600}, {"totalNum", 35},         {"code", 1}};
        record.update(fields);
        activity({{"secretlab", record}});
    }
    static void gems(long long count) { fill({{"user", {{"gem", count}}}}); }
    static bool shown(BaseUi& ui, const char* name) { return ui.findField(name)->isVisible(); }
    // Takes the reward popup away before the next row, which looks for its own popup under the
    // same name.
    static void closeDialogs() {
        for (auto& dialog : BaseDialog::showingDialog())
            dialog->close();
    }
};

TEST_F(SecretLabTest, TheSingleResearchBlockFollowsTheFreeCountBothWays) {
    // Only dayNum decides between free and paid: a gettime in the past with none left stays paid,
    // and its countdown stops at 00:00:00 instead of going negative. 3725 seconds are 1 hour, 2
    // minutes and 5 seconds, hence 01:02:05.
    struct Case {
        const char* name;
        long long dayNum;
        long long gettime;  // from now
        const char* title;
        const char* countdown;  // empty: hidden, with the free count shown
    } cases[] = {
        {"two free researches", 2, 600, "limtankfreedes", ""},
        {"none left", 0, 3725, "shop_getpaper_onece", " 01:02:05"},
        {"none left and gettime passed", 0, -30, "shop_getpaper_onece", " 00:00:00"},
        {"free again", 3, 600, "limtankfreedes", ""},
    };
    lab();
    // Built once before the loop, so each row tests how a living page changes over. The last row
    // goes back from paid to free.
    auto ui = page("SecretLabUi");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab({{"dayNum", c.dayNum}, {"gettime", kNow + c.gettime}});
        runFrames(1);
        const bool paid = *c.countdown != '\0';
        EXPECT_EQ(title(*ui, "freeButton"), getlocal(c.title));
        EXPECT_EQ(shown(*ui, "numsLab"), !paid);
        // The four parts of the paid block, icon, price, countdown and its caption, show and hide
        // together, opposite to the free count.
        for (const char* name : {"diconSprite", "priceLableOnce", "timeLable", "timeLabledes"})
            EXPECT_EQ(shown(*ui, name), paid) << name;
        if (paid) {
            EXPECT_EQ(text(*ui, "timeLable"), c.countdown);
        } else {
            EXPECT_EQ(text(*ui, "numsLab"), getlocal("secretlablab3", {c.dayNum}));
        }
    }
    EXPECT_EQ(text(*ui, "rankNumLable"), " 35");
    EXPECT_EQ(text(*ui, "priceLableOnce"), " 60");
    EXPECT_EQ(text(*ui, "priceLable"), " 540");
    EXPECT_EQ(text(*ui, "rankingRewardLable"), getlocal("secretlablab9", {100}));
}

TEST_F(SecretLabTest, TheButtonsChooseTheResearchAndCheckOnlyTheirOwnPrice) {
    // Ten researches are checked against the second price alone: 540 gems pass and 539 fail even
    // with free ones left. Without a state the single button cannot choose between free and paid
    // and sends nothing, while ten still works from the configuration.
    struct Case {
        const char* name;
        std::optional<long long> dayNum;  // none: no state
        long long gems;
        bool ten;
        std::optional<int> sent;  // none: nothing sent
        bool toast;
    } cases[] = {
        {"free left and no gems", 2, 0, false, 0, false},
        {"none left, gems equal to the first price", 0, 60, false, 1, false},
        {"none left, a gem short", 0, 59, false, std::nullopt, true},
        {"ten with free left on the second price", 2, 540, true, 2, false},
        {"ten a gem short, free left", 2, 539, true, std::nullopt, true},
        {"no state: the single button sends nothing", std::nullopt, 1000, false, std::nullopt, false},
        {"no state: ten needs only the configuration", std::nullopt, 540, true, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A row without dayNum gets an empty activity block, not a record with a zero, because
        // zero means that no free research is left.
        if (c.dayNum)
            lab({{"dayNum", *c.dayNum}});
        else
            activity(json::object());
        gems(c.gems);
        auto ui = page("SecretLabUi");
        const auto before = sent(kResearch).size();
        const auto toastsBefore = toasts().size();
        tap(*ui, c.ten ? "diamondButton" : "freeButton");
        const auto researches = sent(kResearch);
        if (c.sent) {
            ASSERT_EQ(researches.size(), before + 1);
            // Comparing the whole object makes sure that free is sent as a number and is the only
            // parameter.
            EXPECT_EQ(researches.back()["params"], (json{{"free", *c.sent}}));
            answer({{"rewards", "7_5_46|3_30000"}});
            runFrames(1);
            auto popup = std::dynamic_pointer_cast<CommonRewardNewUi>(
                BaseDialog::getDialogForName("CommonRewardNewUi"));
            ASSERT_TRUE(popup);
            EXPECT_EQ(popup->rewards(), "7_5_46|3_30000");
            closeDialogs();
            runFrames(1);
        } else {
            EXPECT_EQ(researches.size(), before);
        }
        // Holds for the sent rows too: a successful research opens the popup but adds no toast.
        EXPECT_EQ(toasts().size(), toastsBefore + (c.toast ? 1 : 0));
        if (c.toast) {
            EXPECT_EQ(newestToast(), getlocal("gem") + getlocal("not_enough"));
        }
        ui->removeFromParent();
    }
    // No free research and 100 gems against a price of 60, so the request does go out and it is
    // the server that refuses.
    lab({{"dayNum", 0}});
    gems(100);
    auto ui = page("SecretLabUi");
    tap(*ui, "freeButton");
    answer({}, 3);
    runFrames(1);
    EXPECT_FALSE(BaseDialog::getDialogForName("CommonRewardNewUi")) << "a refusal opens no popup";
}

TEST_F(SecretLabTest, TheTimeLeftTurnsRedAtOneDayAndTheButtonsSitLowerOnATallScreen) {
    // One second more than a day, so the label starts in its normal colour and a single step of
    // the clock reaches exactly 86400.
    lab({{"et", kNow + 86401}});
    // This height gives the base position with which the taller screen is compared below.
    engine::Director::instance().setWinSize({640, 960});
    auto ui = page("SecretLabUi");
    const double laidOut = ui->findField("btnPanel")->position().y;
    EXPECT_NE(ui->field<engine::Label>("alltimeLable")->textColor(), kRed);
    base().setServerTime(kNow + 1);
    runFrames(1);
    EXPECT_EQ(ui->field<engine::Label>("alltimeLable")->textColor(), kRed) << "red at exactly 86400 s";
    // A second page is built after the change, since the offset is read from a new page here. The
    // buttons move down by half the extra height: (1136 - 960) / 2 = 88.
    engine::Director::instance().setWinSize({640, 1136});
    EXPECT_DOUBLE_EQ(page("SecretLabUi")->findField("btnPanel")->position().y, laidOut - 88);
}

TEST_F(SecretLabTest, TheSparkleNodeCarriesItsEmitter) {
    // The sparkle's layout is loaded from the test's own fixtures, so the folder has to be added
    // before showLayout asks for it.
    addResourceFolder(FLEET_SOURCE_DIR "/tests/app/ui/active/draws/fixtures");
    auto star = showLayout("active", "StarPartical");
    EXPECT_EQ(star->field("rootPanel")->contentSize(), (engine::Size{50, 50}));
    auto* emitter = firstOf<engine::ParticleSystem>(*star);
    ASSERT_TRUE(emitter);
    // The middle of the 50 by 50 panel.
    EXPECT_EQ(emitter->position(), (engine::Vec2{25, 25}));
}

// The dialog asks for its ranking as it opens, so most cases answer that request before they go on
// to the research or the end of the window.
class SecretLabDialogTest : public SecretLabTest {
  protected:
    std::shared_ptr<SecretLabDialog> openDialog() {
        auto dialog = BaseUi::make<SecretLabDialog>();
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // Row i has a total of 500 - i * 10, so the rows start at 490 and go down by 10. A myrank of 0
    // is the player without a place.
    static json ranking(long long myrank, int rows = 4) {
        json rank = json::array();
        for (int i = 1; i <= rows; ++i)
            rank.push_back({{"name", "Player" + std::to_string(i)}, {"totalNum", 500 - i * 10}});
        return {{"myrank", myrank}, {"rank", rank}};
    }
    // Gives null when no such dialog is open. It is looked up afresh at each call, which matters
    // once a repeated research has put up a new one.
    static std::shared_ptr<CommonGetRewardDialog> rewardDialog() {
        return std::dynamic_pointer_cast<CommonGetRewardDialog>(
            BaseDialog::getDialogForName("CommonGetRewardDialog"));
    }
};

TEST_F(SecretLabDialogTest, TheRankingShowsThePlaceTheRowsAndMedalsAndFillsOnce) {
    lab();
    auto dialog = openDialog();
    ASSERT_EQ(sent(kRank).size(), 1u);
    EXPECT_FALSE(sent(kRank).front().contains("params"));
    // Four rows are one more than there are medals, so the last row proves that the fourth place
    // gets none.
    answer(ranking(0));
    runFrames(1);
    EXPECT_EQ(text(*dialog, "rankingnumLable"), getlocal("limtanknot"));
    const auto& cells = dialog->rankingList()->cells();
    ASSERT_EQ(cells.size(), 4u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto* row = firstOf<LimtankCellUi>(*cells[i]);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->place(), std::to_string(i + 1));
        EXPECT_EQ(row->name(), "Player" + std::to_string(i + 1));
        // The index starts at 0 and the ranking at 1: cell 0 must show 500 - 10 = 490.
        EXPECT_EQ(row->score(), std::to_string(500 - (i + 1) * 10));
        EXPECT_TRUE(row->isShowLine()) << "the backdrop, not the line";
        EXPECT_EQ(row->field("rankingSprite")->isVisible(), i < 3) << "medals for places 1-3";
    }

    dialog->getRanking();
    EXPECT_TRUE(dialog->rankingList()->cells().empty()) << "emptied at once";
    // Asked again while the first request is still open. Had both filled the list, there would be
    // 6 rows instead of 3.
    dialog->getRanking();
    answer(ranking(7, 3));
    runFrames(1);
    EXPECT_EQ(dialog->rankingList()->cells().size(), 3u) << "a second ranking while one is queued fills once";
    EXPECT_EQ(text(*dialog, "rankingnumLable"), " 7");

    dialog->getRanking();
    // The earlier reply had emptied and refilled the list, so this shows that a refusal leaves the
    // emptied list alone and keeps the last known place of 7.
    answer({}, 3);
    EXPECT_TRUE(dialog->rankingList()->cells().empty()) << "a refused ranking leaves the list empty";
    EXPECT_EQ(text(*dialog, "rankingnumLable"), " 7");
}

TEST_F(SecretLabDialogTest, ItClosesAtTheEndAlsoUnderARewardDialogWhoseConfirmThenReloadsNothing) {
    // The window ends in 100 seconds and one free research is left, so the single button needs no
    // gems.
    lab({{"et", kNow + 100}, {"dayNum", 1}});
    auto dialog = openDialog();
    answer(ranking(2));
    EXPECT_NE(text(*dialog, "active_time").find("(" + activityTime(100) + ")"), std::string::npos);
    // Well inside the last day and still not red: unlike the page, the dialog does not change this
    // label's colour.
    EXPECT_NE(dialog->field<engine::Label>("active_time")->textColor(), kRed);
    tap(*dialog, "freeButton");
    ASSERT_EQ(sent(kResearch).back()["params"], (json{{"free", 0}}));
    answer({{"rewards", "3_30000"}});
    auto reward = rewardDialog();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->type(), SecretLabDialog::kOnceRewardType);
    answer(ranking(2));

    // One second before the end the dialog must still run. The next step lands exactly on et,
    // which already counts as over.
    base().setServerTime(kNow + 99);
    runFrames(1);
    EXPECT_TRUE(dialog->isRunning());
    base().setServerTime(kNow + 100);
    runFrames(2);
    EXPECT_FALSE(dialog->isRunning()) << "closed under the reward dialog";
    // The reward dialog outlives the one that opened it, so its confirm button runs when there is
    // no ranking left to refresh.
    ASSERT_TRUE(reward->isRunning());
    const auto ranks = sent(kRank).size();
    tap(*reward, "rightButton");
    EXPECT_EQ(sent(kRank).size(), ranks) << "the confirm reloads no closed dialog";
}

TEST_F(SecretLabDialogTest, AfterResearchesRepeatedFromTheRewardDialogTheRankingReloadsOnTheLastConfirm) {
    // No free research is left, and 5000 gems cover the three rounds of ten, 3 * 540 = 1620.
    lab({{"dayNum", 0}});
    gems(5000);
    auto dialog = openDialog();
    answer(ranking(3));
    tap(*dialog, "diamondButton");
    ASSERT_EQ(sent(kResearch).back()["params"], (json{{"free", 2}}));
    answer({{"rewards", "3_30000|7_1_46"}});
    EXPECT_EQ(requests().back()["cmd"], kRank) << "ten researches reload the ranking at once";
    answer(ranking(3));
    auto first = rewardDialog();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type(), SecretLabDialog::kTenRewardType);
    EXPECT_EQ(first->rewards(), "3_30000|7_1_46");

    // Counted after the ranking reload of the first research, so what follows measures the repeats
    // and the confirm alone.
    const auto ranks = sent(kRank).size();
    for (int again = 0; again < 2; ++again) {
        // Fetched anew in each round, because a repeat shows another reward dialog and the earlier
        // pointer would be the wrong one to tap.
        auto shown = rewardDialog();
        tap(*shown, "leftButton");
        ASSERT_EQ(sent(kResearch).back()["params"], (json{{"free", 2}}));
        answer({{"rewards", "3_10000"}});
        runFrames(1);
    }
    EXPECT_EQ(sent(kRank).size(), ranks) << "repeats from the reward dialog ask nothing";
    auto last = rewardDialog();
    ASSERT_TRUE(last);
    EXPECT_NE(last, first);
    // The left button repeats the research and the right one confirms. The ranking missed during
    // the repeats is caught up here with one request.
    tap(*last, "rightButton");
    EXPECT_EQ(sent(kRank).size(), ranks + 1) << "the last confirm asks once";
    answer(ranking(1));
    EXPECT_EQ(text(*dialog, "rankingnumLable"), " 1");
}

TEST_F(SecretLabDialogTest, TheTitleNoteAndDescriptionStandWhereTheHiddenLabelsWere) {
    lab();
    auto dialog = openDialog();
    auto* panel = dialog->findField("mainPanel");
    // The new labels are added to the main panel under names of their own, so they are found as
    // its direct children and not through the dialog's fields.
    auto* art = panel->getChildByName<engine::Label>("TitleLableArt");
    ASSERT_TRUE(art);
    EXPECT_EQ(art->string(), getlocal("limActivity_secretlab") + "--" + getlocal("tank30200"));
    EXPECT_DOUBLE_EQ(art->scaleX(), SecretLabDialog::kTitleScale);
    EXPECT_FALSE(dialog->findField("TitleLable")->isVisible());
    auto* note = panel->getChildByName("rankingRewardRich");
    ASSERT_TRUE(note);
    EXPECT_FALSE(dialog->findField("rankingRewardLable")->isVisible());
    // The hidden label still gives the height for its replacement, so moving it in the layout
    // moves the note as well.
    EXPECT_DOUBLE_EQ(note->position().y, dialog->findField("rankingRewardLable")->position().y);
    auto* desc = panel->getChildByName("activityDescRich");
    ASSERT_TRUE(desc);
    // The description sits 15 above the place of its label, where the note keeps the same height.
    EXPECT_DOUBLE_EQ(desc->position().y, dialog->findField("activityDescLabel")->position().y + 15);
    EXPECT_EQ(title(*dialog, "rewardInfoButton"), getlocal("secretlablab2"));
}

}  // namespace
}  // namespace active_test
