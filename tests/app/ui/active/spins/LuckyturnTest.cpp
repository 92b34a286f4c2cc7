// The lucky turntable: the ranking row, the hub's page (spin kinds and gem checks, the slots, the time line
// and the tall screen), the result dialog (critical multipliers and their timing, the spin-again throttle,
// the price line and the lost request) and the stand-alone dialog (its ranking, its end and its slots).

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/rankings/LimtankCellUi.h"
#include "app/ui/active/spins/LuckTurnDoubleUi.h"
#include "app/ui/active/spins/LucktoturnDialog.h"
#include "app/ui/active/spins/LucktoturnUi.h"
#include "app/ui/commonDialog/CommonCongratulations.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace active_test {
namespace {

using nlohmann::json;

constexpr const char* kSpin = "limactive.getluckyturnrewards";
constexpr const char* kRank = "limactive.getluckyturnrank";
// Count colours in the result dialog: green for a count the multiplier raised, white for one it
// left alone.
const engine::Color4B kGreen{40, 219, 114, 255};
const engine::Color4B kWhite{255, 255, 255, 255};

// rate and allRewards are left out altogether unless given, so a plain spin's reply lacks the keys
// instead of holding null or empty values.
json spinReply(const std::string& one, const std::string& two, const std::string& three, json rate = nullptr,
               const std::string& all = "") {
    json record = {{"oneReward", one}, {"twoReward", two}, {"threeReward", three}};
    if (!rate.is_null()) record["rate"] = rate;
    if (!all.empty()) record["allRewards"] = all;
    return record;
}

// Searches depth first, starting with the node itself, and returns the first T in child order or
// null. The pointer is borrowed from the tree.
template <class T>
T* firstOf(engine::Node& node) {
    if (auto* found = dynamic_cast<T*>(&node)) return found;
    for (const auto& child : node.children())
        if (auto* found = firstOf<T>(*child)) return found;
    return nullptr;
}

class LuckyturnTest : public ActiveTest {
  protected:
    // The clock is virtual and starts at 100, so the spin-again throttle can be tested at exact
    // readings. The prices and points set here turn up in the expectations below: 30 and 90 as
    // spin prices, 10 as the ordinary spin's points, 500 as the points needed for the ranking.
    void SetUp() override {
        ActiveTest::SetUp();
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/ui/active/spins/fixtures");
        clock = std::make_shared<engine::VirtualClock>(100);
        engine::Clock::install(clock);
        configs({{"luckyturn",
                  {{"cost", 30}, {"SpCost", 90}, {"points", 10}, {"spPoints", 40}, {"rankPoints", 500}}}});
    }
    // Starts from a running turntable with no free spins, 120 points and no last prize, then lets
    // the given fields replace these. Each call builds the whole record again, so a field passed
    // to an earlier call falls back to its default unless it is repeated.
    void turn(const json& fields = json::object()) {
        json record = {
            {"st", kNow - 3600}, {"et", kNow + 7 * 86400}, {"freeNum", 0}, {"point", 120}, {"lastGet", ""}};
        record.update(fields);
        activity({{"luckyturn", record}});
    }
    static void gems(long long count) { fill({{"user", {{"gem", count}}}}); }
    // The reward string the page's slot shows.
    static std::string slotOf(BaseUi& ui, int slot) {
        // Slots count from 1 here, as in the field names. A missing node or an empty slot gives an
        // empty string, so a wrong slot shows up as a failed comparison and not as a crash.
        auto* node = ui.findField("prizeNode" + std::to_string(slot));
        auto* cell = node ? firstOf<CommonItemCellUi>(*node) : nullptr;
        return cell ? cell->rewardId() : std::string();
    }
    // The same lookup for the stand-alone dialog, whose slots hold CommonItemCell where the page
    // has CommonItemCellUi. Null when the slot has no icon.
    static CommonItemCell* iconOf(BaseUi& ui, int slot) {
        auto* node = ui.findField("prizeNode" + std::to_string(slot));
        return node ? firstOf<CommonItemCell>(*node) : nullptr;
    }
    // The result dialog's cells count from 0, unlike the slots of the two helpers above.
    static engine::Label* countLabel(LuckTurnDoubleUi& dialog, int slot) {
        return dialog.cell(slot)->field<engine::Label>("numLabel");
    }
    // Opens the result without a spin before it. kind takes the same values as the free parameter
    // of the request: 0 for a free spin, 1 for an ordinary one paid in gems, 2 for a luxury one.
    std::shared_ptr<LuckTurnDoubleUi> openResult(const json& record, int kind = 1) {
        auto dialog = BaseUi::make<LuckTurnDoubleUi>("lucktoturngetrewardtitle", record, kind);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    static void closeDialogs() {
        for (auto& shown : BaseDialog::showingDialog())
            shown->close();
    }
    std::shared_ptr<engine::VirtualClock> clock;
};

TEST_F(LuckyturnTest, ARankingRowShowsAMedalForTheFirstThreePlacesOnly) {
    struct Case {
        const char* place;
        bool medal;
    } cases[] = {{"1", true}, {"3", true}, {"4", false}, {"01", false}, {"10", false}};
    // The place is compared as text: "01" equals 1 as a number but gets no medal, and "10" must
    // not pass for its first digit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        auto row = show<LimtankCellUi>(c.place, "Ann", "350", LimtankCellUi::Callback{}, false);
        EXPECT_EQ(row->field("rankingSprite")->isVisible(), c.medal);
        EXPECT_EQ(row->field("rankingLable")->isVisible(), !c.medal);
        if (!c.medal) {
            EXPECT_EQ(text(*row, "rankingLable"), getlocal("limtankrankingnum", {c.place}));
        }
        EXPECT_EQ(text(*row, "nameLable"), "Ann");
        EXPECT_EQ(text(*row, "rankLable"), "350");
    }
    EXPECT_EQ(LimtankCellUi::medalOf("2"), "ccs/UiImages/commonIcon/No2.png");
    // The last argument picks the background: false shows Image_1, true shows bgImage, never both.
    auto line = show<LimtankCellUi>("5", "Bo", "1", LimtankCellUi::Callback{}, false);
    auto backdrop = show<LimtankCellUi>("5", "Bo", "1", LimtankCellUi::Callback{}, true);
    EXPECT_TRUE(line->field("Image_1")->isVisible());
    EXPECT_FALSE(line->field("bgImage")->isVisible());
    EXPECT_FALSE(backdrop->field("Image_1")->isVisible());
    EXPECT_TRUE(backdrop->field("bgImage")->isVisible());
    EXPECT_GT(LimtankCellUi::staticSize().height, 0);
}

TEST_F(LuckyturnTest, ThePagesButtonsChooseTheSpinAndCheckTheGems) {
    struct Case {
        const char* name;
        std::optional<long long> freeNum;  // none: no state
        long long gems;
        bool luxury;
        std::optional<int> sent;  // none: the toast
    } cases[] = {
        {"free spins left", 2, 0, false, 0},
        {"gems equal to cost", 0, 30, false, 1},
        {"a gem short of cost", 0, 29, false, std::nullopt},
        {"luxury while free spins are left", 2, 90, true, 2},
        {"a gem short of the luxury price", 2, 89, true, std::nullopt},
        {"no state takes the ordinary way", std::nullopt, 30, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.freeNum)
            turn({{"freeNum", *c.freeNum}});
        else
            activity(json::object());
        gems(c.gems);
        auto ui = page("LucktoturnUi");
        // Requests add up over the cases, so each case counts from where the last one stopped.
        const auto before = sent(kSpin).size();
        tap(*ui, c.luxury ? "diamondButton" : "freeButton");
        const auto spins = sent(kSpin);
        if (c.sent) {
            ASSERT_EQ(spins.size(), before + 1);
            EXPECT_EQ(spins.back()["params"], (json{{"free", *c.sent}}));
            // The spin is answered and its result closed before the next case; a request still
            // waiting or a dialog still open would get in the way of the next tap.
            answer(spinReply("1_1_1013", "1_2_1013", "1_3_1013"));
            runFrames(1);
            closeDialogs();
            runFrames(1);
        } else {
            EXPECT_EQ(spins.size(), before);
            EXPECT_EQ(newestToast(), getlocal("gem") + getlocal("not_enough"));
        }
        ui->removeFromParent();
    }
}

TEST_F(LuckyturnTest, ThePageShowsTheFreeLineTheSlotsAndTheLastDayInRed) {
    // One second more than a day is left, so the time line is not red yet. Moving the server time
    // on by 1 below leaves exactly 86400 s, the first value that turns it red.
    turn({{"freeNum", 2}, {"et", kNow + 86401}});
    auto ui = page("LucktoturnUi");
    EXPECT_FALSE(ui->field("diamondIcon_Copy_0")->isVisible());
    EXPECT_FALSE(ui->field("timeLabledes")->isVisible());
    EXPECT_EQ(text(*ui, "freetimeslab"), getlocal("lucktoturnfreeofcharge", {2}));
    EXPECT_EQ(text(*ui, "rankNumLable"), " 120");
    EXPECT_EQ(text(*ui, "ordinaryIntegrallab"), getlocal("lucktoturnintegral", {10}));
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(slotOf(*ui, slot), "4_300") << "before the first spin";
    EXPECT_NE(ui->field<engine::Label>("alltimeLable")->textColor(), (engine::Color4B{255, 50, 50, 255}));

    base().setServerTime(kNow + 1);
    // The free spins are gone, so the price takes the place of the free line, and the slots change
    // from the placeholder to the pieces of lastGet in order.
    turn({{"freeNum", 0}, {"et", kNow + 86401}, {"lastGet", "1_5_1013|3_200|1_1_1009|4_9"}});
    runFrames(1);
    EXPECT_EQ(ui->field<engine::Label>("alltimeLable")->textColor(), (engine::Color4B{255, 50, 50, 255}))
        << "red at exactly 86400 s";
    EXPECT_TRUE(ui->field("diamondIcon_Copy_0")->isVisible());
    EXPECT_EQ(text(*ui, "timeLabledes"), " 30");
    EXPECT_FALSE(ui->field("freetimeslab")->isVisible());
    EXPECT_EQ(slotOf(*ui, 1), "1_5_1013");
    EXPECT_EQ(slotOf(*ui, 2), "3_200");
    EXPECT_EQ(slotOf(*ui, 3), "1_1_1009") << "a fourth piece has no slot";

    // The end moves ten days away, yet the colour must not go back: once red, the label stays red
    // for as long as this page lives.
    turn({{"et", kNow + 10 * 86400}});
    runFrames(1);
    EXPECT_EQ(ui->field<engine::Label>("alltimeLable")->textColor(), (engine::Color4B{255, 50, 50, 255}))
        << "and stays red";
}

TEST_F(LuckyturnTest, ASpinFillsTheSlotsOpensTheResultAndLaterSpinsThereRedrawThePage) {
    turn({{"freeNum", 1}});
    auto ui = page("LucktoturnUi");
    tap(*ui, "freeButton");
    // Slots and total differ on purpose: the first prize is 1_2_1013 but 1_4_1013 after the
    // multiplier. The page's slots must show the single prizes, and the dialog must receive the
    // reply unchanged.
    const json first = spinReply("1_2_1013", "3_500", "1_1_1009", 2, "1_4_1013|3_500|1_2_1009");
    answer(first);
    runFrames(1);
    EXPECT_EQ(slotOf(*ui, 1), "1_2_1013");
    EXPECT_EQ(slotOf(*ui, 3), "1_1_1009");
    auto dialog =
        std::dynamic_pointer_cast<LuckTurnDoubleUi>(BaseDialog::getDialogForName("LuckTurnDoubleUi"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dateRewards(), first);
    EXPECT_EQ(dialog->rewardTypes(), 0);

    gems(100);
    turn({{"freeNum", 0}});
    // Moves the clock well past the throttle, so the tap below is judged by the free spins alone.
    // None are left and 100 gems cover the price, hence free 1.
    clock->advance(5);
    tap(*dialog, "bottomButton1");
    ASSERT_EQ(sent(kSpin).back()["params"], (json{{"free", 1}}));
    answer(spinReply("3_100", "3_200", "3_300"));
    // The page behind learns of a spin made in the dialog from the activity state, so the test
    // sends a new lastGet after the reply.
    turn({{"freeNum", 0}, {"lastGet", "3_100|3_200|3_300"}});
    runFrames(1);
    EXPECT_EQ(slotOf(*ui, 2), "3_200") << "the page behind follows lastGet";
}

TEST_F(LuckyturnTest, OnATallScreenTheButtonsSitHalfTheExcessLower) {
    turn();
    engine::Director::instance().setWinSize({640, 960});
    const double laidOut = page("LucktoturnUi")->findField("btnPanel")->position().y;
    // The excess is 1136 - 960 = 176, half of it 88, and a smaller y is lower. The page is made
    // anew after the size changes, so the shift is checked on a freshly built one.
    engine::Director::instance().setWinSize({640, 1136});
    EXPECT_DOUBLE_EQ(page("LucktoturnUi")->findField("btnPanel")->position().y, laidOut - 88);
}

TEST_F(LuckyturnTest, TheResultShowsEachMultiplierWithItsCountsPromptAndParticles) {
    struct Case {
        const char* name;
        json rate;
        std::string all;
        std::array<bool, 3> green;
        std::string prompt;
    } cases[] = {
        {"2 with slots 1 and 3 doubled",
         2,
         "1_4_1013|4_50|1_2_1009",
         {true, false, true},
         "lucktoturnCriticalOne"},
        {"6", 6, "1_12_1013|4_300|1_6_1009", {true, true, true}, "lucktoturnCriticalTwo"},
        {"30 as text", "30", "1_60_1013|4_1500|1_30_1009", {true, true, true}, "lucktoturnCriticalThree"},
        {"1", 1, "1_2_1013|4_50|1_1_1009", {false, false, false}, ""},
        {"none", nullptr, "", {false, false, false}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = openResult(spinReply("1_2_1013", "4_50", "1_1_1009", c.rate, c.all));
        EXPECT_TRUE(countLabel(*dialog, 1)->isVisible()) << "gem counts show";
        EXPECT_EQ(countLabel(*dialog, 1)->string(), "50");
        EXPECT_EQ(text(*dialog, "PromptLable"), c.prompt.empty() ? "" : getlocal(c.prompt));
        EXPECT_EQ(dialog->findField("dialogPanel")->getChildByName("criticalBanner") != nullptr,
                  !c.prompt.empty());
        // Reads the count on both sides of the change at 0.5 s: still the single prize at 0.4 s,
        // the multiplied one by 0.6 s.
        runFor(0.4);
        EXPECT_EQ(countLabel(*dialog, 0)->string(), "2") << "the single prize until 0.5 s";
        runFor(0.2);
        // Without allRewards the cells have nothing to change to and must still show the single
        // prizes.
        const auto pieces =
            c.all.empty() ? std::vector<std::string>{"1_2_1013", "4_50", "1_1_1009"} : Split(c.all, "|");
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(dialog->cell(slot)->rewardId(), pieces[static_cast<std::size_t>(slot)]) << slot;
            EXPECT_EQ(countLabel(*dialog, slot)->textColor(),
                      c.green[static_cast<std::size_t>(slot)] ? kGreen : kWhite)
                << slot;
            EXPECT_TRUE(countLabel(*dialog, slot)->isVisible());
        }
        EXPECT_EQ(dialog->field<engine::ParticleSystem>("Particle_2")->isActive(), !c.prompt.empty());
        dialog->close();
        runFrames(1);
    }
}

TEST_F(LuckyturnTest, TheBannerPlaysFromOneToTwoPointTwoSecondsAndAnOlderOneLeavesByItself) {
    turn({{"freeNum", 3}});
    auto dialog =
        openResult(spinReply("1_1_1013", "1_1_1013", "1_1_1013", 6, "1_6_1013|1_6_1013|1_6_1013"), 0);
    auto* panel = dialog->findField("dialogPanel");
    // Collects every banner by name, because for a while two of them share the panel and a lookup
    // by name would give just one.
    auto banners = [panel] {
        std::vector<engine::Node*> found;
        for (const auto& child : panel->children())
            if (child->name() == "criticalBanner") found.push_back(child.get());
        return found;
    };
    ASSERT_EQ(banners().size(), 1u);
    engine::Node* older = banners().front();
    EXPECT_DOUBLE_EQ(older->scaleX(), LuckTurnDoubleUi::kBannerScale);
    EXPECT_DOUBLE_EQ(older->position().y, LuckTurnDoubleUi::kBannerY);
    // By now the first banner is 0.95 s old. The second spin starts at this point, so the two run
    // 0.95 s apart from here on.
    runFor(0.95);
    EXPECT_EQ(older->opacity(), 0) << "waits a second";

    clock->advance(5);
    tap(*dialog, "bottomButton1");
    answer(spinReply("1_2_1013", "1_2_1013", "1_2_1013", 30, "1_60_1013|1_60_1013|1_60_1013"));
    ASSERT_EQ(banners().size(), 2u);
    // The older banner reaches 1.6 s and the newer one 0.65 s. After the next run they are at 2.25
    // s and 1.3 s, so just the older is past its 2.2 s; the last run takes the newer one to 2.25 s
    // as well.
    runFor(0.65);
    EXPECT_GT(older->opacity(), 200) << "faded in by 1.6 s";
    runFor(0.65);
    EXPECT_EQ(banners().size(), 1u) << "the older banner left at the end of its own fade-out";
    runFor(0.95);
    EXPECT_EQ(banners().size(), 0u) << "the newer one played its full 2.2 s";
}

TEST_F(LuckyturnTest, SpinAgainIsThrottledByWholeSecondsFollowsTheFreeSpinsAndSurvivesALostRequest) {
    turn({{"freeNum", 1}});
    gems(100);
    auto dialog = openResult(spinReply("3_1", "3_2", "3_3"), 0);
    EXPECT_EQ(text(*dialog, "priceLable2"), getlocal("lucktoturnfreeofcharge", {1}));
    EXPECT_FALSE(dialog->field("Sprite_15")->isVisible());

    turn({{"freeNum", 0}});
    runFrames(1);
    EXPECT_TRUE(dialog->field("Sprite_15")->isVisible());
    EXPECT_EQ(text(*dialog, "priceLable"), " 30") << "the last free spin is gone";
    EXPECT_FALSE(dialog->field("priceLable2")->isVisible());

    struct Tap {
        double clock;
        // The gap is counted in whole seconds from the last accepted tap and must be at least 2.
        // The tap at 101 is refused and does not restart the count, or the one at 102 would be
        // refused too. At 104.9 the gap from 102 is 2.9 s, which passes. The first tap passes
        // although the clock has not moved since the dialog opened.
        bool accepted;
    } taps[] = {{100, true}, {101, false}, {102, true}, {103, false}, {104.9, true}};
    std::size_t spins = 0;
    for (const auto& t : taps) {
        SCOPED_TRACE(t.clock);
        clock->set(t.clock);
        tap(*dialog, "bottomButton1");
        if (t.accepted) {
            ASSERT_EQ(sent(kSpin).size(), ++spins);
            EXPECT_EQ(sent(kSpin).back()["params"], (json{{"free", 1}}));
            // Answered at once, so that a refused tap in the next round is the throttle's doing
            // and not that of a request still open.
            answer(spinReply("3_1", "3_2", "3_3"));
        }
        EXPECT_EQ(sent(kSpin).size(), spins);
    }

    clock->set(110);
    tap(*dialog, "bottomButton1");
    ASSERT_EQ(sent(kSpin).size(), ++spins);
    EXPECT_TRUE(dialog->sending());
    // Drops the request from both the wait and the queue, so no reply will ever come and the
    // dialog is left to its own time limit.
    base().cancleWait();
    SocketHelper::instance().cancleAllWaitQueue();
    runFor(LuckTurnDoubleUi::sendingGiveUp() - 0.5);
    // 10 s after the last accepted tap the throttle is over, so the refusal here can come only
    // from the request still pending. The frames so far end 0.5 s short of the limit; the next
    // second crosses it.
    clock->set(120);
    tap(*dialog, "bottomButton1");
    EXPECT_EQ(sent(kSpin).size(), spins) << "still waiting for the lost reply";
    runFor(1);
    EXPECT_FALSE(dialog->sending()) << "given up with the queue";
    clock->set(125);
    tap(*dialog, "bottomButton1");
    EXPECT_EQ(sent(kSpin).size(), spins + 1);
}

TEST_F(LuckyturnTest, ALuxuryResultPricesLuxuryAndACloseBeforeHalfASecondLeavesTheCountsAlone) {
    turn({{"freeNum", 3}});
    // Kind 2 must show the luxury price of 90 even with three free spins left, since those apply
    // to the ordinary spin.
    auto luxury = openResult(spinReply("1_5_1013", "1_5_1013", "3_1", 2, "1_10_1013|1_10_1013|3_1"), 2);
    EXPECT_EQ(text(*luxury, "priceLable"), " 90");
    EXPECT_FALSE(luxury->field("priceLable2")->isVisible());
    runFor(0.3);
    // Closed at 0.3 s, before the change to the multiplied counts. The frames after it pass the
    // 0.5 s mark, and the cells must still hold the single prize in white. The shared pointer
    // keeps the closed dialog readable.
    luxury->close();
    runFor(0.5);
    EXPECT_EQ(luxury->cell(0)->rewardId(), "1_5_1013");
    EXPECT_EQ(countLabel(*luxury, 0)->textColor(), kWhite);
}

class LucktoturnDialogTest : public LuckyturnTest {
  protected:
    std::shared_ptr<LucktoturnDialog> openDialog() {
        auto dialog = BaseUi::make<LucktoturnDialog>();
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // A myrank of 0 stands for not being ranked. The rows carry no place of their own, so the
    // place shown has to come from their order.
    static json ranking(long long myrank) {
        return {{"myrank", myrank},
                {"rank", json::array({{{"name", "Ann"}, {"level", 60}, {"point", 350}},
                                      {{"name", "[color=ff0000]Bo"}, {"level", 50}, {"point", 200}}})}};
    }
};

TEST_F(LucktoturnDialogTest, TheRankingListsEachRowWithItsUnitAndThePlace) {
    turn();
    auto dialog = openDialog();
    EXPECT_EQ(sent(kRank).size(), 1u) << "the load at construction and the first frame's are one request";
    EXPECT_FALSE(loggedLineWith("already queued")) << "the first frame's points check sends nothing more";
    answer(ranking(0));
    runFrames(2);
    EXPECT_EQ(text(*dialog, "rankNumLable"), getlocal("limtanknot"));
    ASSERT_EQ(dialog->rankingList()->cells().size(), 2u);
    auto* first = firstOf<LimtankCellUi>(*dialog->rankingList()->cells().front());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->place(), "1");
    // The row shows the points with their unit behind them, where the bare number comes from the
    // server.
    EXPECT_EQ(first->score(), "350" + getlocal("lucktoturnbranch"));
    EXPECT_EQ(text(*dialog, "rankingnumLable"), " 120");
    auto* subtitle = dialog->findField("mainPanel")->getChildByName<engine::Label>("UpdesLabelArt");
    ASSERT_TRUE(subtitle);
    // The 500 is the rankPoints value from the configuration in SetUp, filled into the text.
    EXPECT_EQ(subtitle->string(), "Ranked players need at least 500 points.")
        << "filled, without colour tags";

    // Asking again empties the list at once, before a reply is there, so old rows are never shown
    // while waiting. A refused request then leaves it empty instead of bringing them back.
    dialog->getRanking();
    EXPECT_TRUE(dialog->rankingList()->cells().empty());
    answer(ranking(4));
    EXPECT_EQ(text(*dialog, "rankNumLable"), " 4");
    dialog->getRanking();
    answer({}, 3);
    EXPECT_TRUE(dialog->rankingList()->cells().empty()) << "a refused ranking leaves the list empty";
}

TEST_F(LucktoturnDialogTest, TheTimeLineCarriesTheTimeLeftAndTheDialogClosesAtTheEnd) {
    turn({{"et", kNow + 100}});
    auto dialog = openDialog();
    const std::string line = text(*dialog, "active_time");
    EXPECT_NE(line.find("(" + getlocal("lucktoturnalltime") + activityTime(100) + ")"), std::string::npos);
    EXPECT_EQ(dialog->field<engine::Label>("active_time")->textColor(),
              dialog->field<engine::Label>("active_timeTitle")->textColor());
    // One second before the end the dialog must still run; at the end itself, with nothing left,
    // it closes. That pins the limit to the second.
    base().setServerTime(kNow + 99);
    runFrames(1);
    EXPECT_TRUE(dialog->isRunning());
    base().setServerTime(kNow + 100);
    runFrames(2);
    EXPECT_FALSE(dialog->isRunning());
}

TEST_F(LucktoturnDialogTest, SlotsShowPlaceholdersAndSpinsAt1Point2AndLastGetAt1Point15) {
    turn();
    // With no lastGet the slots show a placeholder of 300 at the larger scale. The second dialog,
    // opened with a lastGet, uses the smaller one.
    auto placeholders = openDialog();
    EXPECT_EQ(iconOf(*placeholders, 1)->record().count, 300);
    EXPECT_DOUBLE_EQ(iconOf(*placeholders, 1)->scaleX(), LucktoturnDialog::kPrizeScale);
    placeholders->close();

    turn({{"lastGet", "1_5_1013|3_200|1_1_1009"}});
    auto dialog = openDialog();
    EXPECT_EQ(iconOf(*dialog, 2)->record().count, 200);
    EXPECT_DOUBLE_EQ(iconOf(*dialog, 2)->scaleX(), LucktoturnDialog::kLastGetScale);
    answer(ranking(1));

    gems(30);
    tap(*dialog, "freeButton");
    ASSERT_EQ(sent(kSpin).back()["params"], (json{{"free", 1}}));
    // Counted before the spin is answered, because opening the dialogs has already sent ranking
    // requests.
    const auto ranksBefore = sent(kRank).size();
    // The spin brings the points it earned; the reload after it is the one for them.
    turn({{"point", 160}});
    // Empties the log so that the check for a doubled request sees just what the spin causes.
    logged.clear();
    answer(spinReply("1_7_1013", "3_1", "4_1"));
    // The slot now shows the spin's own prize, 7, and is back at the larger scale, although
    // lastGet is no longer in the state.
    EXPECT_EQ(iconOf(*dialog, 1)->record().count, 7);
    EXPECT_DOUBLE_EQ(iconOf(*dialog, 1)->scaleX(), LucktoturnDialog::kPrizeScale);
    EXPECT_EQ(sent(kRank).size(), ranksBefore + 1) << "reloaded after the spin";
    runFrames(1);
    EXPECT_FALSE(loggedLineWith("already queued")) << "the points the spin brought are not loaded twice";
    answer(ranking(1));
    runFrames(1);
    auto congratulations = std::dynamic_pointer_cast<CommonCongratulations>(
        BaseDialog::getDialogForName("CommonCongratulations"));
    ASSERT_TRUE(congratulations);
    EXPECT_EQ(congratulations->rewardTypes(), 1);

    // A spin made in the congratulation dialog comes back here, and its points reload the ranking once.
    turn({{"freeNum", 2}});
    tap(*congratulations, "bottomButton1");
    answer(spinReply("1_9_1013", "3_2", "4_2"));
    EXPECT_EQ(iconOf(*dialog, 1)->record().count, 9);
    // Counted after the reply but before the new points arrive, so the one extra request is tied
    // to the points going to 170. Three frames are run to show that it is not repeated.
    const auto ranksAfterSpin = sent(kRank).size();
    turn({{"freeNum", 1}, {"point", 170}});
    runFrames(3);
    EXPECT_EQ(sent(kRank).size(), ranksAfterSpin + 1);
}

// The test server replaces the activity block whole with a draw's reply: each must hold the login's block
// with only its own activity moved on (the lucky turntable's, the wishing well's, the secret lab's and the
// new limited ship's draws).
TEST(LuckyDrawFixtures, EachReplyIsTheLoginsActivityBlockWithItsActivityMovedOn) {
    // Matches the fixtures' ${...} placeholders. They are replaced by 0 so that the text parses as
    // JSON.
    const std::regex placeholder(R"(\$\{[^}]*\})");
    // Parses without exceptions: text that is not valid JSON gives a discarded value, which the
    // is_object checks below turn into a failure that names the file.
    auto read = [&placeholder](const std::string& file) {
        std::ifstream in(std::string(FLEET_SOURCE_DIR "/res/testserver/default/game/") + file);
        std::stringstream text;
        text << in.rdbuf();
        return json::parse(std::regex_replace(text.str(), placeholder, "0"), nullptr, false);
    };
    const json login = read("user.login.json")["data"]["activity"];
    // key is the one activity the draw may change, and moved lists the fields of it whose new
    // values are checked.
    struct Case {
        const char* file;
        const char* key;
        json moved;
    } cases[] = {
        {"limactive.getluckyturnrewards+free=0.json", "luckyturn", {{"freeNum", 0}, {"point", 130}}},
        {"limactive.getluckyturnrewards+free=1.json", "luckyturn", {{"freeNum", 1}, {"point", 130}}},
        {"limactive.getluckyturnrewards+free=2.json", "luckyturn", {{"freeNum", 1}, {"point", 160}}},
        {"limactive.exchangewishwellrewards+free=0.json", "wishwell", {{"point", 460}}},
        {"limactive.exchangewishwellrewards+free=1.json", "wishwell", {{"point", 460}}},
        {"limactive.exchangewishwellrewards+free=2.json", "wishwell", {{"point", 550}}},
        {"limactive.getwishwellrewards.json", "wishwell", {{"hadget", {{"1", 1}, {"2", 1}}}}},
        {"limactive.getsecretlabrewards+free=0.json", "secretlab", {{"dayNum", 0}}},
        {"limactive.getnewlimship+spytype=1.json", "newlimship", {{"freeTime1", 0}, {"num1", 5}}},
        {"limactive.getnewlimship+spytype=4.json", "newlimship", {{"freeTime2", 0}, {"num2", 0}}},
    };
    ASSERT_TRUE(login.is_object());
    // The login has to start without a last prize, so the test server's page opens with the
    // placeholders.
    EXPECT_EQ(login["luckyturn"]["lastGet"], "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const json reply = read(c.file);
        ASSERT_TRUE(reply.is_object());
        json block = reply["data"]["activity"];
        for (const auto& [field, value] : c.moved.items())
            EXPECT_EQ(block[c.key][field], value) << field;
        // Once the moved fields are checked, the draw's own activity is put back to the login's
        // version and the whole blocks are compared. A difference in another activity, or one
        // missing or added, then fails. Fields of the draw's own activity that are not in moved
        // are overwritten here and so stay unchecked.
        block[c.key] = login[c.key];
        EXPECT_EQ(block, login);
    }
}

}  // namespace
}  // namespace active_test
