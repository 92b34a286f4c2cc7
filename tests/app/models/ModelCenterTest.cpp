/*
 * Checks how ModelCenter spreads a server reply over the registered models and how it empties them
 * at logout. A model is registered with a name, the key of its part, its callbacks and the names
 * of the models it reads. Those names decide the order: a fill reaches a model after the ones it
 * reads, a logout reaches it before them. Tests add models of their own next to the real ones, and
 * the center's reset removes these again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/models/SwitchRecord.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

// A reply is a partial update: what it lacks stays as it was, so music 1 and banet 9 survive a
// reply that has only a user. Keys that no model claims, such as "other", are passed over.
TEST_F(ModelsTest, TheFillHandsEachModelItsPartAndLeavesTheOthers) {
    auto& center = ModelCenter::instance();
    center.fill(json::parse(R"({"user": {"uid": 5, "level": 3}, "switch": {"funCountry": 1},
                                "setting": {"info": {"music": 1}, "banet": 9}, "other": {"x": 1}})"));
    EXPECT_EQ(Player::instance().get("level"), 3);
    EXPECT_EQ(SwitchRecord::instance().get("funCountry"), 1);
    EXPECT_EQ(Setting::instance().getMusic(), 1);

    center.fill(json::parse(R"({"user": {"uid": 5, "level": 4}})"));
    EXPECT_EQ(Player::instance().get("level"), 4);
    EXPECT_EQ(SwitchRecord::instance().get("funCountry"), 1);
    EXPECT_EQ(Setting::instance().getBanet(), 9);

    // Malformed input must not wipe state: neither parts of the wrong type nor a reply that is an
    // array or null changes the earlier values.
    center.fill(json::parse(R"({"user": 5, "switch": [1], "setting": "x"})"));
    center.fill(json::array({1}));
    center.fill(nullptr);
    EXPECT_EQ(Player::instance().get("level"), 4);
    EXPECT_EQ(SwitchRecord::instance().get("funCountry"), 1);
    EXPECT_EQ(Setting::instance().getMusic(), 1);
}

// Models with no reads between them go by name, in the fill and in the logout. The logout is
// therefore not the fill run backwards: with Alpha and Mike both reading Zulu the fill is Zulu,
// Alpha, Mike and the logout Alpha, Mike, Zulu, where a plain reversal would put Mike first.
TEST_F(ModelsTest, AModelIsFilledAfterWhatItReadsAndClearedBeforeIt) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, Names>> reads;  // each stand-in with the models it reads
        Names fill;
        Names logout;
    };
    const Case cases[] = {
        {"no reads: by name",
         {{"Zulu", {}}, {"Alpha", {}}, {"Mike", {}}},
         {"Alpha", "Mike", "Zulu"},
         {"Alpha", "Mike", "Zulu"}},
        {"a chain against the names",
         {{"Alpha", {"Mike"}}, {"Mike", {"Zulu"}}, {"Zulu", {}}},
         {"Zulu", "Mike", "Alpha"},
         {"Alpha", "Mike", "Zulu"}},
        {"a chain along the names",
         {{"Zulu", {"Mike"}}, {"Mike", {"Alpha"}}, {"Alpha", {}}},
         {"Alpha", "Mike", "Zulu"},
         {"Zulu", "Mike", "Alpha"}},
        {"two readers of one model",
         {{"Alpha", {"Zulu"}}, {"Mike", {"Zulu"}}, {"Zulu", {}}},
         {"Zulu", "Alpha", "Mike"},
         {"Alpha", "Mike", "Zulu"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& center = ModelCenter::instance();
        // Also drops the models of the previous round, whose callbacks refer to that round's own
        // lists; it has to come before the next fill or logout.
        center.reset();
        Names filled, cleared;
        // All share the key "part", so a single reply fills every one of them and the list shows
        // the pure order. The name is captured by value because the callbacks run after this loop
        // has ended.
        for (const auto& [name, reads] : c.reads)
            center.add({.name = name,
                        .dataKey = "part",
                        .update = [&filled, name](const json&) { filled.push_back(name); },
                        .clear = [&cleared, name] { cleared.push_back(name); },
                        .reads = reads});
        EXPECT_EQ(center.problem(), "");
        center.fill({{"part", json::object()}});
        center.clearForLogout();
        EXPECT_EQ(filled, c.fill);
        EXPECT_EQ(cleared, c.logout);
    }
}

TEST_F(ModelsTest, AReaderOfThePlayerSeesTheReplysPlayerAndIsClearedFirst) {
    json filledWith, clearedWith;
    // By its name it would come before the player.
    ModelCenter::instance().add({.name = "Armada",
                                 .dataKey = "fleet",
                                 .update = [&](const json&) { filledWith = Player::instance().get("level"); },
                                 .clear = [&] { clearedWith = Player::instance().get("level"); },
                                 .reads = {"Player"}});
    // "fleet" also sorts before "user" in the reply, so only the declared read can make the player
    // come first. Without it the callback would see no level, or an older one.
    ModelCenter::instance().fill({{"fleet", json::object()}, {"user", {{"level", 9}}}});
    EXPECT_EQ(filledWith, 9);
    ModelCenter::instance().clearForLogout();
    // The clear still finds level 9, which means the player was not yet emptied when Armada's turn
    // came.
    EXPECT_EQ(clearedWith, 9);
    EXPECT_TRUE(Player::instance().get("level").is_null());
}

// problem() describes a bad set of reads as text and is empty when there is none. A circle has no
// valid order, yet the fill must still go through for the models outside it.
TEST_F(ModelsTest, ACircleOfReadsOrAReadOfNoModelIsTold) {
    auto& center = ModelCenter::instance();
    center.add({.name = "Fleet", .reads = {"Harbour"}});
    center.add({.name = "Harbour", .reads = {"Fleet"}});
    EXPECT_EQ(center.problem(), "the models read each other in a circle: Fleet reads Harbour reads Fleet");
    center.fill({{"user", {{"level", 6}}}});
    EXPECT_EQ(Player::instance().get("level"), 6) << "the other models are still filled";

    // Needed so that the circle is gone and the second message can only come from the unknown
    // name.
    center.reset();
    center.add({.name = "Fleet", .reads = {"Harbor"}});
    EXPECT_EQ(center.problem(), "the model Fleet reads Harbor, which is no registered model");
}

// Adding a model under a name already taken replaces the registered one: the reply's level 2 goes
// to the callback here and the real Player stays without a level.
TEST_F(ModelsTest, AStandInTakesAModelsPlaceUntilTheResetAndOneFailureStopsNoOther) {
    auto& center = ModelCenter::instance();
    std::vector<std::string> order;
    center.add({.name = "Player", .dataKey = "user", .update = [&order](const json&) {
                    order.push_back("stand-in");
                }});
    // at() throws on a missing key. The fill has to contain that failure, since the switch from
    // the same reply must still arrive.
    center.add(
        {.name = "Broken", .dataKey = "b", .update = [](const json& part) { (void)part.at("missing"); }});
    center.fill(json::parse(R"({"b": {}, "user": {"level": 2}, "switch": {"funCountry": 1}})"));
    EXPECT_EQ(order, std::vector<std::string>{"stand-in"});
    EXPECT_TRUE(Player::instance().get("level").is_null());
    EXPECT_EQ(SwitchRecord::instance().get("funCountry"), 1);

    // After the reset the same kind of reply reaches the real Player again, and the list stays at
    // one entry because the replaced callback is no longer run.
    center.reset();
    EXPECT_FALSE(center.has("Broken"));
    center.fill(json::parse(R"({"user": {"level": 2}})"));
    EXPECT_EQ(Player::instance().get("level"), 2);
    EXPECT_EQ(order.size(), 1u);
}

// Runs on the client's real registrations. When a model is added or its reads change, this is
// where a circle, an unknown name, a double entry or a lost place in the logout shows up.
TEST_F(ModelsTest, TheClientsModelsReadNoCircleAndTheLogoutClearsThemInItsOrder) {
    auto& center = ModelCenter::instance();
    EXPECT_EQ(center.problem(), "");
    // Each model of the account's own data goes back to its start too, each before the models it reads:
    // the store and the blueprints before the player whose level and VIP level they read, the ships and
    // parts before the line-up.
    const auto order = center.logoutOrder();
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), order.size()) << "each model once";
    // Gives a model's place in the logout. A missing name is reported here and then yields the end
    // position, so the comparison below still has a number to work with.
    const auto at = [&order](const std::string& name) {
        const auto it = std::find(order.begin(), order.end(), name);
        EXPECT_NE(it, order.end()) << name << " is left out of the logout";
        return it - order.begin();
    };
    for (const auto& [model, read] : std::vector<std::pair<std::string, std::string>>{
             {"Shop", "Player"}, {"TankPaper", "Player"}, {"Tank", "Formation"}, {"TankPart", "Formation"}})
        EXPECT_LT(at(model), at(read)) << model << " reads " << read;
    // Called only for the check inside at(): these models must be part of the logout, at whatever
    // place.
    for (const char* kept : {"Misc", "Setting", "SwitchRecord", "Storage", "Tasks", "Tech"})
        at(kept);
    Player::instance().update({{"level", 3}});
    SwitchRecord::instance().update({{"funCountry", 1}});
    Setting::instance().update(json::parse(R"({"info": {"music": 1}})"));
    Misc::instance().setLeadNextTo(27);

    center.clearForLogout();
    EXPECT_TRUE(Player::instance().get("level").is_null());
    EXPECT_TRUE(SwitchRecord::instance().getSwitchRecordData().empty());
    EXPECT_EQ(Misc::instance().getLeadData(), 100);
    EXPECT_EQ(Setting::instance().getMusic(), 0) << "the next account never hears this one's music switch";
}

// A model may have a clear, an accountReset, both or neither. With both, the clear runs first.
// Fleet is registered after Harbour but reads it, so Fleet's two steps come before Harbour's one.
TEST_F(ModelsTest, TheLogoutReturnsTheModelsOfTheAccountsOwnDataToTheirStart) {
    auto& center = ModelCenter::instance();
    std::vector<std::string> steps;
    center.add({.name = "Harbour", .accountReset = [&steps] { steps.push_back("Harbour reset"); }});
    center.add({.name = "Fleet",
                .clear = [&steps] { steps.push_back("Fleet clear"); },
                .accountReset = [&steps] { steps.push_back("Fleet reset"); },
                .reads = {"Harbour"}});
    center.add({.name = "Ledger"});
    center.clearForLogout();
    EXPECT_EQ(steps, (std::vector<std::string>{"Fleet clear", "Fleet reset", "Harbour reset"}));
    const auto order = center.logoutOrder();
    EXPECT_EQ(std::count(order.begin(), order.end(), "Ledger"), 0) << "a model with neither keeps its state";
}
