// The sailing screens against a fake server and an injected server clock: the list's bar (renewal
// countdown, refresh price, dispatches left), the rows' states and their switch when a voyage ends, the
// detail's places, picker and commands on the wire, the gem prices and their confirmation, claims, and
// replies or hand-backs that arrive after their screen closed.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Tank.h"
#include "app/network/base.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampTankIconUi.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/sailing/SailingCheckDialog.h"
#include "app/ui/sailing/SailingChooseShipDialog.h"
#include "app/ui/sailing/SailingChooseShipUnit.h"
#include "app/ui/sailing/SailingDialog.h"
#include "app/ui/sailing/SailingShipUnit.h"
#include "app/ui/sailing/SailingTaskCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"

namespace sailing_test {
namespace {

using nlohmann::json;
using State = SailingTask::State;

// st is the server time at which the voyage started, 0 for a task not dispatched; the voyage is
// over once st plus the quest's length is reached. Quest 550205 lasts two hours, so a start at
// now() - 600 leaves 6600 seconds.
json task(const std::string& qid, std::vector<std::string> ships, long long st, int claimed = 0) {
    return {{"qid", qid}, {"ships", ships}, {"st", st}, {"claimed", claimed}};
}

// tasknum counts the dispatches used, out of three, and a freeuse of 0 means that a free refresh
// is left. For no tasks pass json::object(), as empty braces would make a null.
json sailingPart(const json& info, int tasknum = 0, int freeuse = 0) {
    return {{"offlinetask",
             {{"tasknum", tasknum}, {"info", info}, {"lastfresh", 0}, {"freeuse", freeuse}, {"lastday", 0}}}};
}

// False for a field that does not exist as well as for a hidden one.
bool shown(BaseUi& screen, const char* name) {
    auto* node = screen.findField(name);
    return node && node->isVisible();
}

// A missing label gives an empty string, so a match with a non-empty text also shows that the
// label is there.
std::string text(BaseUi& screen, const char* label) {
    auto* node = screen.field<engine::Label>(label);
    return node ? node->string() : std::string();
}

// Every label text under `node`, depth first.
void labelsUnder(const engine::Node& node, std::vector<std::string>& texts) {
    // The node itself counts too, and texts are appended, so the caller starts with an empty
    // vector.
    if (auto* label = dynamic_cast<const engine::Label*>(&node)) texts.push_back(label->string());
    for (const auto& child : node.children())
        labelsUnder(*child, texts);
}

// Starts from the camp tests' fleet with one more ship, at a fixed hour. day and changes are
// members of the fixture, which gtest makes anew for each test, so neither carries over.
class SailingTest : public camp_test::CampTest {
  protected:
    void SetUp() override {
        CampTest::SetUp();
        json data = camp_test::fleet();
        // Ship 105 is a copy of 104, which gives the picker test a further ship to have at sea.
        data["tank"]["info"]["105"] = data["tank"]["info"]["104"];
        fill(data);
        // 10:00 of a local day.
        day = get0ClockTs(1'800'000'000);
        // Two hours before the noon renewal, so a test that runs a few seconds from here does not
        // meet one.
        base().setServerTime(day + 36000);
    }

    long long now() const { return base().serverTime; }

    // The list, opened on the model's tasks and answered with `reply`'s.
    std::shared_ptr<SailingDialog> openList(const json& reply) {
        auto dialog = BaseUi::make<SailingDialog>();
        dialog->show();
        runFrames(1);
        // The list asks for its tasks as soon as it opens, and the reply must answer this very
        // request, as the rows are built from it.
        EXPECT_EQ(lastRequest()["cmd"], "offlinetask.gettasksinfo");
        answer(reply);
        runFor(0.6);
        return dialog;
    }
    // Rows count from 1 in task-id order. Only rows in view have a cell, so nullptr can mean out
    // of view as well as absent.
    static SailingTaskCellUi* row(SailingDialog& dialog, int index) {
        auto it = dialog.taskCells().find(index);
        return it == dialog.taskCells().end() ? nullptr
                                              : dynamic_cast<SailingTaskCellUi*>(it->second.lock().get());
    }
    // The task must be in the model before this call, as the detail is given just its id. The
    // callback counts in changes how often the detail reports a change to its opener.
    std::shared_ptr<SailingCheckDialog> openDetail(const std::string& id) {
        auto dialog = BaseUi::make<SailingCheckDialog>(id, [this] { ++changes; });
        dialog->show();
        runFor(0.5);
        return dialog;
    }
    // Places count from 1, one for each requirement group, so nullptr tells that the task has
    // fewer than k groups.
    static SailingShipUnit* place(SailingCheckDialog& dialog, int k) {
        auto* row = dialog.field("shipPanel");
        auto* node = row ? row->getChildByName("place" + std::to_string(k)) : nullptr;
        return dynamic_cast<SailingShipUnit*>(node);
    }
    // One button serves the states in turn, and its title tells what a tap would do: complete at
    // once while under way, claim once finished.
    static std::string functionTitle(SailingCheckDialog& dialog) {
        auto* button = dialog.field<engine::Button>("btnFunction");
        return button ? button->titleText() : std::string();
    }
    // Counts over the requests of the whole test, the one sent on opening included; a match adds
    // 1, anything else 0.
    int commands(const std::string& cmd) const {
        int count = 0;
        for (const auto& request : requests())
            count += request["cmd"] == cmd;
        return count;
    }

    // Start of the local day, to which tests add seconds: day + 43200 is noon.
    long long day = 0;
    int changes = 0;
};

TEST_F(SailingTest, TheBarCountsToTheNextRenewalAndShowsPriceAndDispatchesLeft) {
    struct Case {
        long long secondsIntoDay;
        int freeuse, tasknum;
        const char* countdown;
        bool free;
        int dispatches;
    };
    // Renewals fall at 12:00, 18:00 and midnight. At 43199 one second is left; at 43200 noon has
    // passed and the next is 64800, six hours on; at 64801 it is 86400, 21599 seconds on.
    // Dispatches left are 3 - tasknum but not below 0, so 5 used gives 0.
    const Case cases[] = {
        {43199, 0, 0, "00:00:01", true, 3},
        {43200, 1, 3, "06:00:00", false, 0},
        {64801, 2, 1, "05:59:59", false, 2},
        {0, 0, 5, "12:00:00", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsIntoDay);
        base().setServerTime(day + c.secondsIntoDay);
        auto dialog = openList(sailingPart(json::object(), c.tasknum, c.freeuse));
        // Set again because opening ran frames, and the countdown is compared to the second.
        base().setServerTime(day + c.secondsIntoDay);
        dialog->tick(0);
        EXPECT_EQ(text(*dialog, "txtRefreshTime"), c.countdown);
        EXPECT_EQ(shown(*dialog, "txtFreeRefresh"), c.free);
        EXPECT_EQ(shown(*dialog, "spDiamond"), !c.free);
        EXPECT_EQ(shown(*dialog, "txtDiamondNum"), !c.free);
        if (!c.free) {
            EXPECT_EQ(text(*dialog, "txtDiamondNum"), "10");
        }
        EXPECT_EQ(text(*dialog, "txtActionTimes"), getlocal("sailing_dispatchesLeft", {c.dispatches}));
        EXPECT_TRUE(dialog->listView()->cells().empty()) << "an empty info lists nothing";
        dialog->close();
        runFrames(1);
    }
}

TEST_F(SailingTest, EachRowShowsOnePanelAndTheButtonOfItsState) {
    // A quest of zero length, for which a bar worked out as time passed over length would divide
    // by zero.
    GameConfigStore::instance().set("offlinerewardbasecfg", "550299",
                                    {{"quality", 3}, {"text_key", 1}, {"time_need", 0}});
    // Quest 550205 lasts 7200 seconds: task 2 is 600 seconds into it and task 8 starts 100 seconds
    // from now. Task 3 started 7300 seconds ago and is over, task 4 is claimed. Task 5 has no
    // ships and task 6 an unknown quest, so neither can be used.
    auto dialog = openList(sailingPart({
        {"10", task("550201", {}, 0)},
        {"2", task("550205", {"103"}, day + 36000 - 600)},
        {"3", task("550202", {"104"}, day + 36000 - 7300)},
        {"4", task("550203", {}, day + 36000 - 9000, 1)},
        {"5", json{{"qid", "550204"}}},
        {"6", task("999999", {}, 0)},
        {"7", task("550299", {"105"}, day + 36000)},
        {"8", task("550205", {"101"}, day + 36000 + 100)},
    }));
    const long long start = day + 36000;
    // Back to the moment the start times were reckoned from; the rows then redraw for it.
    base().setServerTime(start);
    // Cells are held weakly, so one that has gone is skipped.
    for (const auto& [index, cell] : dialog->taskCells())
        if (auto shown = cell.lock()) std::static_pointer_cast<SailingTaskCellUi>(shown)->tick(0);
    struct Expect {
        const char* id;
        State state;
        const char* panel;
        const char* button;
    };
    // Task-id order; an unusable record shows no panel and no button.
    const Expect rows[] = {
        {"2", State::UnderWay, "workingPanel", "btnCheck"},
        {"3", State::Finished, "finishPanel", "btnGetReward"},
        {"4", State::Claimed, "finishPanel", nullptr},
        {"5", State::Unusable, nullptr, nullptr},
        {"6", State::Unusable, nullptr, nullptr},
        {"7", State::Finished, "finishPanel", "btnGetReward"},
        {"8", State::UnderWay, "workingPanel", "btnCheck"},
        {"10", State::Offered, "sailingPanel", "btnDispatch"},
    };
    // Task-id order; only the rows in view are built, so each row is also built by itself.
    std::vector<std::string> order;
    for (const Expect& e : rows)
        order.push_back(e.id);
    // By number, not by text: 10 comes last, though as a string, and so as a key of the json
    // object, it sorts before 2.
    EXPECT_EQ(sailing::taskIds(), order);
    std::map<std::string, std::shared_ptr<SailingTaskCellUi>> cells;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Expect& e = rows[i];
        SCOPED_TRACE(e.id);
        // The first four rows have to be in view. The list counts its rows from 1, hence i + 1.
        if (i < 4) {
            ASSERT_NE(row(*dialog, static_cast<int>(i + 1)), nullptr);
            EXPECT_EQ(row(*dialog, static_cast<int>(i + 1))->taskId(), e.id);
        }
        auto cell = show<SailingTaskCellUi>(std::string(e.id), SailingTaskCellUi::Actions{});
        cells[e.id] = cell;
        EXPECT_EQ(cell->taskId(), e.id);
        EXPECT_EQ(cell->shownState(), e.state);
        // The other panels must be hidden, not just the right one shown; a null panel expects
        // none.
        for (const char* panel : {"sailingPanel", "workingPanel", "finishPanel"})
            EXPECT_EQ(shown(*cell, panel), e.panel && std::string(e.panel) == panel) << panel;
        for (const char* button : {"btnDispatch", "btnCheck", "btnGetReward"})
            EXPECT_EQ(shown(*cell, button), e.button && std::string(e.button) == button) << button;
        EXPECT_EQ(shown(*cell, "finishStateLabel"), e.state == State::Claimed);
        if (e.state == State::Unusable) {
            EXPECT_EQ(text(*cell, "txtTaskName"), getlocal("notopen_title"));
        }
    }
    EXPECT_EQ(text(*cells["2"], "txtTaskName"), getlocal("sailing_task_name_1"));
    // 7200 - 600 = 6600 seconds are left, which is 01:50:00. The bar shows 600 of 7200, or 100/12,
    // about 8.33 percent.
    EXPECT_EQ(text(*cells["2"], "txtWorkingCountdownTime"), "01:50:00");
    EXPECT_NEAR(cells["2"]->field<engine::ProgressTimer>("prgWorking")->percentage(), 100.0 / 12, 1e-9);
    EXPECT_EQ(text(*cells["10"], "txtSailingTime"), "Voyage time: 02:00:00");
    // A voyage of no length is over and full at once; a start ahead counts nothing passed.
    EXPECT_EQ(cells["7"]->field<engine::ProgressTimer>("prgFinished")->percentage(), 100);
    // The bar stays at 0 instead of going negative, while the countdown includes the wait for the
    // start: 7200 + 100 = 7300 seconds, 02:01:40.
    EXPECT_EQ(cells["8"]->field<engine::ProgressTimer>("prgWorking")->percentage(), 0);
    EXPECT_EQ(text(*cells["8"], "txtWorkingCountdownTime"), "02:01:40");
    EXPECT_TRUE(loggedLineWith("sailing task 5: the record lists no ships"));
    EXPECT_TRUE(loggedLineWith("sailing task 6: its quest has no definition"));
}

TEST_F(SailingTest, AVoyageThatEndsTurnsFinishedWithinASecondInTheRowAndTheDetail) {
    const long long end = now() + 2;
    const json tasks = sailingPart({{"1", task("550205", {"103"}, end - 7200)}});
    fill(tasks);
    auto list = openList(tasks);
    auto detail = openDetail("1");
    // Opening both dialogs ran frames, so the clock goes back to two seconds before the end.
    base().setServerTime(end - 2);
    detail->tick(0);
    ASSERT_NE(row(*list, 1), nullptr);
    EXPECT_TRUE(shown(*row(*list, 1), "btnCheck"));
    EXPECT_TRUE(shown(*detail, "workingPanel"));
    EXPECT_EQ(functionTitle(*detail), getlocal("sailing_complete"));
    EXPECT_EQ(text(*detail, "txtCountdownTime"), "00:00:02");
    // The end second itself already counts as finished. No new reply comes, so row and detail have
    // to notice by the clock alone.
    base().setServerTime(end);
    runFor(1.0);
    EXPECT_TRUE(shown(*row(*list, 1), "btnGetReward"));
    EXPECT_FALSE(shown(*row(*list, 1), "btnCheck"));
    EXPECT_TRUE(shown(*detail, "finishPanel"));
    EXPECT_FALSE(shown(*detail, "workingPanel"));
    EXPECT_EQ(functionTitle(*detail), getlocal("sailing_claim"));
    // The button that would have completed the voyage for gems now claims its reward.
    ASSERT_TRUE(tap(*detail, "btnFunction"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "offlinetask.receiverewards"}, {"params", {{"oid", "1"}}}}));
}

TEST_F(SailingTest, ThePickerOffersShipsOffTheLineupAndTheDetailDispatchesThem) {
    // Task 1 is the one to dispatch; task 3 serves to keep ship 105 away, as it is over but not
    // claimed.
    fill(sailingPart({{"1", task("550201", {}, 0)}, {"3", task("550202", {"105"}, now() - 7300)}}));
    auto detail = openDetail("1");
    // Two requirement groups: two places, each with its plus and its pair.
    ASSERT_NE(place(*detail, 2), nullptr);
    EXPECT_EQ(place(*detail, 3), nullptr);
    EXPECT_EQ(text(*place(*detail, 2), "txtType1"), getlocal("sailing_require_2"));
    EXPECT_EQ(text(*place(*detail, 2), "txtValue1"), "1");
    EXPECT_FALSE(shown(*place(*detail, 1), "txtType2"));
    std::vector<std::string> plates;
    labelsUnder(*detail->field("rewardListPanel"), plates);
    EXPECT_NE(std::find(plates.begin(), plates.end(), getlocal("sailing_reward_random")), plates.end());
    EXPECT_NE(std::find(plates.begin(), plates.end(), getlocal("sailing_reward_special")), plates.end());

    ASSERT_TRUE(tap(*place(*detail, 1), "btnPlus"));
    runFor(0.6);
    auto picker = std::static_pointer_cast<SailingChooseShipDialog>(
        BaseDialog::getDialogForName("SailingChooseShipDialog"));
    ASSERT_NE(picker, nullptr);
    std::vector<std::string> offered;
    SailingChooseShipUnit* atSea = nullptr;
    for (const auto& [index, cell] : picker->shipCells()) {
        auto* unit = dynamic_cast<SailingChooseShipUnit*>(cell.lock().get());
        ASSERT_NE(unit, nullptr);
        offered.push_back(unit->shipId());
        if (unit->shipId() == "105") atSea = unit;
    }
    // Built from the fleet's own sort order, so the comparison covers the order of the offer as
    // well as who is left out.
    std::vector<std::string> offLineup;
    for (const std::string& id : Tank::instance().getAllTankIdsForSort())
        if (id != "101" && id != "102") offLineup.push_back(id);
    EXPECT_EQ(offered, offLineup) << "the fleet's order without the line-up's 101 and 102";
    ASSERT_NE(atSea, nullptr);
    EXPECT_TRUE(shown(*atSea, "txtShipState")) << "a finished task's ship is still at sea";
    // Calls the tap handler directly: a ship at sea is listed, but a tap must not mark it.
    atSea->onIconTap();
    EXPECT_FALSE(atSea->marked());
    for (const char* id : {"103", "104"}) {
        for (auto& [index, cell] : picker->shipCells())
            if (auto* unit = dynamic_cast<SailingChooseShipUnit*>(cell.lock().get());
                unit && unit->shipId() == id) {
                // A real touch on the icon's button, so the way from touch to mark is covered too.
                ASSERT_TRUE(touch.tap(unit->field<CampTankIconUi>("campTankIconUi")->field("mainButton")));
            }
    }
    EXPECT_EQ(picker->marked(), (std::vector<std::string>{"103", "104"}));
    ASSERT_TRUE(tap(*picker, "btnConfirm"));
    runFor(0.5);
    // The hand-back fills more than the tapped place: the plus was on place 1, yet 104 lands in
    // place 2.
    EXPECT_EQ(detail->chosen(), (std::vector<std::string>{"103", "104"}));
    EXPECT_EQ(place(*detail, 2)->shipId(), "104");
    EXPECT_FALSE(shown(*place(*detail, 2), "btnPlus"));

    ASSERT_TRUE(tap(*detail, "btnFunction"));
    EXPECT_EQ(lastRequest(),
              (json{{"cmd", "offlinetask.dotask"}, {"params", {{"oid", "1"}, {"ps", {"103", "104"}}}}}));
    answer(sailingPart({{"1", task("550201", {"103", "104"}, now())}}, 1));
    runFrames(1);
    // The opener hears of the dispatch once, after the reply.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(detail->shownState(), State::UnderWay);
    EXPECT_TRUE(shown(*detail, "workingPanel"));
    EXPECT_FALSE(shown(*place(*detail, 1), "btnPlus")) << "a task under way shows no plus";
    // The ships now stand in the task's record, so the choice made before the dispatch is emptied.
    EXPECT_TRUE(detail->chosen().empty());
}

TEST_F(SailingTest, CompletingAtOnceAsksForTheGemsOfTheHoursLeft) {
    struct Case {
        long long left;
        long long gems;
        const char* price;
    };
    // Two hours cost 40, or 20 an hour. At that rate 30 seconds would come to about 0.17, yet the
    // price is 1, a whole gem.
    for (const Case& c : {Case{7200, 100, "40"}, Case{30, 100, "1"}}) {
        SCOPED_TRACE(c.left);
        // The start is set so that c.left seconds remain: for 30 it lies 7170 seconds back.
        fill(sailingPart({{"2", task("550205", {"103"}, now() + c.left - 7200)}}));
        auto detail = openDetail("2");
        ASSERT_TRUE(tap(*detail, "btnFunction"));
        runFrames(1);
        auto box =
            std::dynamic_pointer_cast<CommonMsgBoxDialog>(BaseDialog::getDialogForName("CommonMsgBoxDialog"));
        ASSERT_NE(box, nullptr);
        std::vector<std::string> texts;
        labelsUnder(*box, texts);
        EXPECT_NE(std::find(texts.begin(), texts.end(), getlocal("sailing_complete_confirm", {c.price})),
                  texts.end());
        // Button 2 accepts the price and sends the command.
        ASSERT_TRUE(touch.tap(box->getButtonByIndex(2)));
        runFrames(1);
        EXPECT_EQ(lastRequest(), (json{{"cmd", "offlinetask.completeatonce"}, {"params", {{"oid", "2"}}}}));
        // The reply moves the start a full 7200 seconds back with claimed still 0, so the voyage
        // is over but its reward is not yet taken.
        answer(sailingPart({{"2", task("550205", {"103"}, now() - 7200)}}));
        runFrames(1);
        EXPECT_EQ(detail->shownState(), State::Finished) << "left to be claimed";
        detail->close();
        runFrames(1);
    }
}

TEST_F(SailingTest, WithTooFewGemsTheRechargeScreenOpensAndNothingIsSent) {
    int made = 0;
    // Takes the name of the recharge screen, so opening it by name comes here and is counted. The
    // caller still gets a dialog, built on a layout of the camp screens.
    engine::ClassRegistry::instance().add<BaseUi>("ChargeDialog", [&made](const json&) {
        ++made;
        return BaseUi::make<BaseDialog>(BaseUi::uiPath("camp", "CampTankSelectDialog"));
    });
    json data = camp_test::fleet();
    // One gem short of the refresh price of 10, and well below the price of completing a voyage
    // with 6600 seconds left, as two hours cost 40.
    data["user"]["gem"] = 9;
    fill(data);
    // A freeuse of 1 means that no free refresh is left; the list gets the same value below, so
    // its refresh needs gems.
    fill(sailingPart({{"2", task("550205", {"103"}, now() - 600)}}, 0, 1));
    auto detail = openDetail("2");
    ASSERT_TRUE(tap(*detail, "btnFunction"));
    runFrames(1);
    // Closes the detail and the first recharge screen, so the second half starts with the list
    // alone.
    BaseDialog::closeAllDialog();
    runFrames(1);
    auto list = BaseUi::make<SailingDialog>();
    list->show();
    runFrames(1);
    answer(sailingPart({{"2", task("550205", {"103"}, now() - 600)}}, 0, 1));
    ASSERT_TRUE(tap(*list, "btnRefresh"));
    runFrames(1);
    // Once from the detail's button and once from the list's refresh.
    EXPECT_EQ(made, 2);
    // Too few gems lead straight to the recharge screen, without the question about the price.
    EXPECT_EQ(BaseDialog::getDialogForName("CommonMsgBoxDialog"), nullptr);
    EXPECT_EQ(commands("offlinetask.completeatonce") + commands("offlinetask.refreshtask"), 0);
}

TEST_F(SailingTest, ARefreshAndAClaimFromTheListRebuildIt) {
    auto dialog =
        openList(sailingPart({{"1", task("550201", {}, 0)}, {"3", task("550202", {"104"}, now() - 7300)}}));
    // With freeuse 0 this refresh is free, so the command goes out without a confirmation.
    ASSERT_TRUE(tap(*dialog, "btnRefresh"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "offlinetask.refreshtask"}}));
    // The reply replaces the tasks: task 1 is gone, 6 and 7 are new, and freeuse 1 brings the gem
    // price into view.
    answer(sailingPart({{"3", task("550202", {"104"}, now() - 7300)},
                        {"6", task("550206", {}, 0)},
                        {"7", task("550207", {}, 0)}},
                       0, 1));
    runFor(0.6);
    ASSERT_EQ(dialog->listView()->cells().size(), 3u);
    EXPECT_TRUE(shown(*dialog, "spDiamond"));
    // The rows are now tasks 3, 6 and 7, so row 1 is the finished task 3.
    ASSERT_TRUE(tap(*row(*dialog, 1), "btnGetReward"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "offlinetask.receiverewards"}, {"params", {{"oid", "3"}}}}));
    json claimed =
        sailingPart({{"3", task("550202", {}, now() - 7300, 1)}, {"6", task("550206", {}, 0)}}, 0, 1);
    // The reward travels beside the offlinetask part, so one reply both opens the reward dialog
    // and rebuilds the list.
    claimed["reward"] = "3_60000";
    answer(claimed);
    runFor(0.6);
    EXPECT_NE(BaseDialog::getDialogForName("CommonGetRewardDialog"), nullptr);
    // Task 7 is not in the reply and leaves the list; the claimed task 3 stays.
    ASSERT_EQ(dialog->listView()->cells().size(), 2u);
    EXPECT_EQ(row(*dialog, 1)->shownState(), State::Claimed);
}

TEST_F(SailingTest, TheListAsksAgainOnceAtEachRenewalMoment) {
    // Two seconds before the noon renewal at 43200.
    base().setServerTime(day + 43198);
    auto dialog = openList(sailingPart(json::object()));
    EXPECT_EQ(commands("offlinetask.gettasksinfo"), 1);
    // The clock crosses noon and runs on. The request sent at the renewal gets no reply, yet it is
    // not repeated in the seconds after: one at opening and one at noon make 2.
    for (long long t = 43199; t <= 43203; ++t) {
        base().setServerTime(day + t);
        runFor(1.0);
    }
    EXPECT_EQ(commands("offlinetask.gettasksinfo"), 2);
    // At 43203 the 18:00 renewal is 21597 seconds away, 05:59:57. The last digit is left out, so a
    // second passed in the frames does not matter.
    EXPECT_EQ(text(*dialog, "txtRefreshTime").substr(0, 7), "05:59:5");
}

TEST_F(SailingTest, RepliesAndHandBacksAfterTheirScreenClosedDoNothing) {
    fill(sailingPart({{"1", task("550201", {}, 0)}}));
    auto detail = openDetail("1");
    ASSERT_TRUE(tap(*detail, "btnFunction"));
    // Once the test drops its own pointer, the weak one tells whether anything else still holds
    // the closed detail.
    std::weak_ptr<SailingCheckDialog> gone = detail;
    detail->close();
    detail.reset();
    runFor(0.5);
    EXPECT_TRUE(gone.expired());
    answer(sailingPart({{"1", task("550201", {"103"}, now())}}));
    runFrames(1);

    // Puts the task back to offered, as a task under way shows no plus to tap.
    fill(sailingPart({{"1", task("550201", {}, 0)}}));
    detail = openDetail("1");
    ASSERT_TRUE(tap(*place(*detail, 1), "btnPlus"));
    runFor(0.6);
    auto picker = std::static_pointer_cast<SailingChooseShipDialog>(
        BaseDialog::getDialogForName("SailingChooseShipDialog"));
    ASSERT_NE(picker, nullptr);
    gone = detail;
    // The detail goes while the picker it opened stays on the screen.
    detail->close();
    detail.reset();
    runFor(0.5);
    EXPECT_TRUE(gone.expired());
    // Marks the ship without a tap. The confirmation then has no detail to hand it to, and the
    // picker must still close.
    picker->toggle("103");
    ASSERT_TRUE(tap(*picker, "btnConfirm"));
    runFrames(1);
    // Covers both halves: neither the late reply nor the late hand-back reported a change.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(BaseDialog::getDialogForName("SailingChooseShipDialog"), nullptr);
}

TEST_F(SailingTest, ADetailWhoseTaskLeftTheModelClosesAfterItsCommand) {
    fill(sailingPart({{"3", task("550202", {"104"}, now() - 7300)}}));
    auto detail = openDetail("3");
    ASSERT_TRUE(tap(*detail, "btnFunction"));
    // The reply lists no tasks, so the detail has nothing left to show. It still reports the
    // change to its opener once, then closes by itself.
    answer(sailingPart(json::object()));
    runFor(0.5);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(BaseDialog::getDialogForName("SailingCheckDialog"), nullptr);
}

}  // namespace
}  // namespace sailing_test
