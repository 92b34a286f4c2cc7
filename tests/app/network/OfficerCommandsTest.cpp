// The officer commands: what each sends, its toasts on success and failure, and no callback once the
// screen that asked is gone.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "NetworkFixture.h"
#include "app/models/ModelServices.h"
#include "app/network/OfficerCommands.h"

using nlohmann::json;

namespace {
const json kOk = {{"ret", 0}, {"data", json::object()}};
const json kRefused = {{"ret", -3}};
}  // namespace

// Records the tips shown through ModelServices in a list of their own, so a test can tell them
// from the toasts the base class records through NetworkToast. The hooks are cleared by the reset
// of ModelServices in the base TearDown.
class OfficerCommandsTest : public NetworkTest {
  protected:
    void SetUp() override {
        NetworkTest::SetUp();
        ModelServices::setTips([this](const std::string& text) { modelToasts.push_back(text); });
        // Returning the key in place of the text lets the expected toasts below be language keys,
        // whatever the tables say.
        ModelServices::setText([](const std::string& key, const std::vector<std::string>&) { return key; });
    }
    // The commands are tied to the lifetime of screen, so resetting that pointer plays the part of
    // closing the screen.
    OfficerCommands commands() { return OfficerCommands(GameRequests(engine::Lifetime::of(screen))); }

    // Its number is not read; what counts is that reset ends the object.
    std::shared_ptr<int> screen = std::make_shared<int>(0);
    std::vector<std::string> modelToasts;
    int done = 0;
};

TEST_F(OfficerCommandsTest, EachCommandSendsItsRequestAndToastsItsSuccess) {
    struct Case {
        const char* name;
        std::function<void(OfficerCommands&, OfficerCommands::Done)> send;
        json params;
        const char* toast;
        int callbacks;
    };
    const std::vector<Case> cases = {
        {"upgrade",
         [](auto& c, auto d) { c.officerUpgrade("1001", false, d); },
         {{"officerId", "1001"}, {"auto", false}},
         "upgrade_success",
         1},
        {"automatic upgrade",
         [](auto& c, auto d) { c.officerUpgrade("1001", true, d); },
         {{"officerId", "1001"}, {"auto", true}},
         "techCenter_autoupgrade_success",
         1},
        {"upgrade without a callback",
         [](auto& c, auto) { c.officerUpgrade("1002", false); },
         {{"officerId", "1002"}, {"auto", false}},
         "upgrade_success",
         0},
        {"promotion",
         [](auto& c, auto d) { c.officerChange("1001", d); },
         {{"officerId", "1001"}},
         "promotetip",
         1},
        {"break-up",
         [](auto& c, auto) {
             c.officerBreakup({"1001", "2003"}, 2);
         },
         {{"officerIds", {"1001", "2003"}}, {"mtype", 2}},
         "officer_breakupButtonTips",
         0},
    };
    // Runs parallel to cases and is indexed by the same i, so a new case needs its command at the
    // same place. The index also finds the request, since each case sends exactly one.
    const char* commandsSent[] = {"officer.upgrade", "officer.upgrade", "officer.upgrade", "officer.change",
                                  "officer.breakupofficer"};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        modelToasts.clear();
        done = 0;
        auto c = commands();
        cases[i].send(c, [this] { ++done; });
        EXPECT_EQ(sent(i)["cmd"], commandsSent[i]);
        // The conversion to json drops the wire order, so only keys and values are compared.
        EXPECT_EQ(json(sent(i)["params"]), cases[i].params);
        answer(i, kOk);
        EXPECT_EQ(modelToasts, std::vector<std::string>{cases[i].toast});
        EXPECT_EQ(done, cases[i].callbacks);
    }
}

TEST_F(OfficerCommandsTest, AFailureShowsTheServersErrorAndCallsNothingBack) {
    auto c = commands();
    c.officerChange("1001", [this] { ++done; });
    answer(0, kRefused);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(modelToasts.empty());
    EXPECT_EQ(toasts.size(), 1u) << "the error display of the reply check";

    c.officerBreakup({"1001"}, 1);
    answer(1, kRefused);
    // Break-up adds a failure tip of its own, where the refused promotion above left modelToasts
    // empty.
    EXPECT_EQ(modelToasts, std::vector<std::string>{"officer_breakupButtonTips2"});
}

TEST_F(OfficerCommandsTest, NoCallbackReachesAClosedScreen) {
    auto c = commands();
    c.officerUpgrade("1001", false, [this] { ++done; });
    // Closing before the answer means the reply still arrives, but neither callback nor success
    // tip follows.
    screen.reset();
    answer(0, kOk);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(modelToasts.empty());
}
