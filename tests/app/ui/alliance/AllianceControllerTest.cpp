// The shared alliance commands: each outcome's toast, callback and reload by the data-changed rule, the
// name check of founding, the state fetch's badges and the animated badge by id.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "AllianceFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Alliance.h"
#include "app/models/SwitchRecord.h"
#include "app/ui/alliance/controller/AllianceController.h"

using nlohmann::json;

namespace {

using Controller = AllianceController;

// Describes one outcome of one operation: what is sent, what the server answers, and the toasts,
// callback and reloads that must follow. A new outcome needs just another row.
struct Case {
    std::string name;
    std::function<void(Controller&, Controller::Callback)> send;
    json data;
    int ret = 0;
    // Language keys and not texts, because the cases are built before SetUp of a test has run. The
    // test body turns them into texts.
    std::vector<std::string> toastKeys;
    bool called = false;
    // How often each panel or dialog is reloaded, by name. The whole map is compared, so a reload
    // not listed here fails the case.
    std::map<std::string, int> reloads;
};

// A flag of 1 tells that the alliance's data has changed. The value 2 is set but is not that
// signal, and it checks which operations react to exactly 1 and which to a flag being there at
// all.
const json kChanged = {{"alliance_update", 1}};
const json kOtherFlag = {{"alliance_update", 2}};

// The lambdas fix the arguments of each command and leave the callback open, which gives
// operations with different parameters one common signature.
std::vector<Case> cases() {
    auto apply = [](Controller& c, Controller::Callback done) { c.applyAlliance(7001, std::move(done)); };
    auto upgrade = [](Controller& c, Controller::Callback done) { c.upgradeAlliance(std::move(done)); };
    auto modify = [](Controller& c, Controller::Callback done) {
        c.modifyAlliance("Hi", 0, 2, std::move(done));
    };
    auto kick = [](Controller& c, Controller::Callback done) { c.kickAlliance(5, std::move(done)); };
    auto appoint = [](Controller& c, Controller::Callback done) { c.appointAlliance(5, 1, std::move(done)); };
    auto refuse = [](Controller& c, Controller::Callback done) { c.resuseAlliance(5, std::move(done)); };
    auto agree = [](Controller& c, Controller::Callback done) { c.agreeAlliance(5, std::move(done)); };
    auto cancel = [](Controller& c, Controller::Callback done) {
        c.cancelApplyAlliance(7001, std::move(done));
    };
    auto init = [](Controller& c, Controller::Callback done) { c.initAlliance(std::move(done)); };
    const std::map<std::string, int> join{{"AllianceJoinCardUi", 1}}, log{{"AllianceMyAllianceCardUi", 1}},
        audit{{"AllianceCheckCardUi", 1}}, manage{{"AllianceManageDialog", 1}};
    // With flag 1 most operations show the data-changed toast and skip the callback, but cancel
    // and init ignore it. With flag 2 upgrade still succeeds; apply and modify do nothing visible;
    // kick and refuse just reload. A refusal normally leaves no toast of the controller's own,
    // except for apply, and for upgrade with flag 1, which also reloads.
    return {
        {"apply", apply, json::object(), 0, {}, true, join},
        {"applyChanged", apply, kChanged, 0, {"alliance_data_changed"}, false, join},
        {"applyOtherFlag", apply, kOtherFlag, 0, {}, false, {}},
        {"applyRefused", apply, json::object(), 1, {"alliance_apply_sendFail"}, false, {}},
        {"upgrade", upgrade, json::object(), 0, {"alliance_upgrade_sendSuccess"}, true, {}},
        {"upgradeChanged", upgrade, kChanged, 0, {"alliance_data_changed"}, false, manage},
        {"upgradeOtherFlag", upgrade, kOtherFlag, 0, {"alliance_upgrade_sendSuccess"}, true, {}},
        {"upgradeRefusedChanged", upgrade, kChanged, 1, {"alliance_data_changed"}, false, manage},
        {"upgradeRefused", upgrade, json::object(), 1, {}, false, {}},
        {"modify", modify, json::object(), 0, {"alliance_modify_sendSuccess"}, true, {}},
        {"modifyChanged", modify, kChanged, 0, {"alliance_data_changed"}, false, {}},
        {"modifyOtherFlag", modify, kOtherFlag, 0, {}, false, {}},
        {"modifyRefused", modify, kChanged, 1, {}, false, {}},
        {"kick", kick, json::object(), 0, {"alliance_tick_success"}, true, log},
        {"kickChanged", kick, kChanged, 0, {"alliance_data_changed"}, false, log},
        {"kickOtherFlag", kick, kOtherFlag, 0, {}, false, log},
        {"kickRefused", kick, json::object(), 1, {}, false, {}},
        {"appoint", appoint, json::object(), 0, {"alliance_appoint_success"}, true, log},
        {"appointChanged", appoint, kChanged, 0, {"alliance_data_changed"}, false, log},
        {"appointRefused", appoint, kChanged, 1, {}, false, {}},
        {"refuse", refuse, json::object(), 0, {"alliance_refuse_success"}, true, audit},
        {"refuseChanged", refuse, kChanged, 0, {"alliance_data_changed"}, false, audit},
        {"refuseOtherFlag", refuse, kOtherFlag, 0, {}, false, audit},
        {"agree", agree, json::object(), 0, {"alliance_agree_success"}, true, audit},
        {"agreeRefused", agree, json::object(), 1, {}, false, {}},
        {"cancel", cancel, kChanged, 0, {}, true, join},
        {"cancelRefused", cancel, json::object(), 1, {}, false, {}},
        {"init", init, kChanged, 0, {}, true, {}},
        {"initRefused", init, json::object(), 1, {}, false, {}},
    };
}

class AllianceControllerTest : public alliance_test::AllianceScreenTest,
                               public testing::WithParamInterface<Case> {
  protected:
    // The toasts other than the refusal's own text.
    std::vector<std::string> controllerToasts() const {
        // A refused reply also shows a general refusal text. The cases refuse with code 1, so that
        // one text is filtered out and what remains was shown by the controller itself.
        std::vector<std::string> own;
        for (const auto& text : toasts())
            if (text != Base::refusalText("1")) own.push_back(text);
        return own;
    }
};

TEST_P(AllianceControllerTest, EachOutcomeToastsCallsAndReloadsByTheDataChangedRule) {
    const Case& c = GetParam();
    // All possible reload targets are open in each case, including those the operation should
    // leave alone. A reload of the wrong one is therefore counted and not lost for lack of a
    // target.
    for (const char* panel : {"AllianceJoinCardUi", "AllianceMyAllianceCardUi", "AllianceCheckCardUi"})
        showPanel(panel);
    showDialog("AllianceManageDialog");
    bool called = false;
    c.send(AllianceController::instance(), [&called] { called = true; });
    // The answer is delivered while the local flag that the callback writes to is still alive, and
    // the checks below rely on the callback having run by then.
    answer(c.data, c.ret);
    std::vector<std::string> expected;
    for (const auto& key : c.toastKeys)
        expected.push_back(getlocal(key));
    EXPECT_EQ(controllerToasts(), expected);
    EXPECT_EQ(called, c.called);
    EXPECT_EQ(reloads, c.reloads);
}

INSTANTIATE_TEST_SUITE_P(Operations, AllianceControllerTest, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

using AllianceControllerCases = alliance_test::AllianceScreenTest;

TEST_F(AllianceControllerCases, AnEmptySearchSendsNothingAndAFoundListReachesTheCallback) {
    int calls = 0;
    AllianceController::instance().searchAlliance("", [&calls](const engine::Reply&) { ++calls; });
    // No request may have been sent at all. This has to be checked before the second search, which
    // adds one.
    EXPECT_TRUE(socket->requests().empty());
    AllianceController::instance().searchAlliance("Loop", [&calls](const engine::Reply&) { ++calls; });
    EXPECT_EQ(lastRequest()["params"]["search"], "Loop");
    answer({{"alliance", {{"alliance_list", json::array({{{"id", 7001}}})}}}});
    // The counter is shared by both searches, so 1 means that the found list reached its callback
    // and the empty search did not call its own. The list is also stored in the model.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Alliance::instance().getAlianceList().size(), 1u);
}

TEST_F(AllianceControllerCases, FoundingToastsByTheNameCheck) {
    struct Name {
        json nameflag;
        std::vector<std::string> toasts;
        bool called;
    };
    // Flag 0 founds the alliance and runs the callback. Flags 2 and 3 each have their own toast,
    // and an unknown flag such as 7 shows nothing. It must not count as success either.
    for (const Name& n : {Name{0, {getlocal("alliance_create_success")}, true},
                          Name{2, {getlocal("alliance_longNot")}, false},
                          Name{3, {getlocal("checkNameError_3")}, false}, Name{7, {}, false}}) {
        // Toasts pile up over the loop, so they are cleared before each round. Otherwise the
        // second comparison would also see the first round's text.
        CommonDialogTool::removeAllTips();
        bool called = false;
        AllianceController::instance().createAlliance("Tide", 3, [&called] { called = true; });
        answer({{"nameflag", n.nameflag}});
        EXPECT_EQ(toasts(), n.toasts) << n.nameflag;
        EXPECT_EQ(called, n.called) << n.nameflag;
    }
}

TEST_F(AllianceControllerCases, APlayerAdmittedAtOnceHasNoJoinListToReload) {
    showPanel("AllianceJoinCardUi");
    bool called = false;
    AllianceController::instance().applyAlliance(7001, [&called] { called = true; });
    // A reply with "alliance_me" means that the player is already a member. The callback still
    // runs, but the join card, although open, is not reloaded, unlike after a plain application.
    answer({{"alliance", {{"alliance_me", {{"id", 7001}, {"name", "Loopback Fleet"}}}}}});
    EXPECT_TRUE(called);
    EXPECT_TRUE(reloads.empty());
}

TEST_F(AllianceControllerCases, TheStateFetchSetsTheBossBadgeUnlessTheBossIsSwitchedOff) {
    struct Badge {
        json bossSwitch;
        bool redflag, on;
    };
    // A missing switch counts as on, 0 turns the boss badge off even when the server sets its
    // flag, and 1 lets the flag decide. The second round follows one that lit the badge, so the
    // badge must be cleared and not just left alone.
    for (const Badge& b :
         {Badge{nullptr, true, true}, Badge{0, true, false}, Badge{1, false, false}, Badge{1, true, true}}) {
        // The record is emptied in each round so that a switch from the round before cannot stand
        // in for a missing one.
        SwitchRecord::instance().clear();
        if (!b.bossSwitch.is_null()) SwitchRecord::instance().update({{"funABoss", b.bossSwitch}});
        AllianceController::instance().initAlliance({});
        answer({{"redflag", b.redflag}, {"aredflag", true}});
        EXPECT_EQ(RedPointCenter::instance().get("REDPOINT_ALLIANCE_BOSS"), b.on) << b.bossSwitch;
        // The impeachment badge has its own flag and must be lit in all four rounds, also when the
        // boss is switched off.
        EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_ALLIANCE_IMPEACH"));
    }
}

TEST_F(AllianceControllerCases, AnAnimatedBadgeIsMadeByItsIdCountedRoundFifteen) {
    // Records class name and arguments of each badge made, so that the choice of class and the
    // passed flag are checked together.
    std::vector<json> made;
    for (const char* name : {"AllianceBadge2Ui", "AllianceBadge15Ui"})
        engine::ClassRegistry::instance().add<BaseUi>(
            name, [name, &made](const json& args) -> std::shared_ptr<BaseUi> {
                made.push_back({name, args});
                return BaseUi::make<main_ui_test::ScreenDouble>(name, args);
            });
    auto& controller = AllianceController::instance();
    // Ids wrap after 15 and start again at 1: 17 gives 2, while 30 gives 15 and not 0. An id may
    // come as a text. The second argument counts as true just for a real boolean, so "" and "true"
    // both arrive as false.
    EXPECT_NE(controller.getAllianceBadgeUi("17", ""), nullptr);
    EXPECT_NE(controller.getAllianceBadgeUi(30, true), nullptr);
    EXPECT_NE(controller.getAllianceBadgeUi(15, "true"), nullptr);
    EXPECT_EQ(made, (std::vector<json>{{"AllianceBadge2Ui", {false}},
                                       {"AllianceBadge15Ui", {true}},
                                       {"AllianceBadge15Ui", {false}}}));
    // Zero, a text that is no number, a fraction and null are not badge ids and give no badge.
    // Zero in particular is not wrapped round to 15.
    for (const json& bad : {json(0), json("x"), json(2.5), json(nullptr)})
        EXPECT_EQ(controller.getAllianceBadgeUi(bad, true), nullptr) << bad;
    // Id 4 has no double registered here, so this goes through the registry to the real class and
    // shows that the built name matches it.
    EXPECT_NE(controller.getAllianceBadgeUi(4, true), nullptr) << "the shipped badge class";
}

}  // namespace
