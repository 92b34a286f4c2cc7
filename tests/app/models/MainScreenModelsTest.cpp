// The models the main screen reads of other areas: the own alliance, the war maps, the system rewards and
// the chat state, as replies fill them and as the logout leaves them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/models/Alliance.h"
#include "app/models/CountryBattle.h"
#include "app/models/ModelCenter.h"
#include "app/models/ServerBattle.h"
#include "app/models/SystemReward.h"
#include "app/ui/chat/controller/ChatController.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

// The stored record changes only when alliance_me is in the part. A new record takes the old one's
// place, so {"id": 8} drops the name and level of id 7. An empty array counts as a record and
// empties the stored one, unlike a missing key.
TEST_F(ModelsTest, TheOwnAllianceIsReplacedWholeByEachRecordAndEmptyWithoutAnAlliance) {
    auto& center = ModelCenter::instance();
    center.fill({{"alliance", {{"alliance_me", {{"id", 7}, {"name", "Tide"}, {"level", 3}}}}}});
    EXPECT_EQ(Alliance::instance().getAlianceMe(), (json{{"id", 7}, {"name", "Tide"}, {"level", 3}}));
    center.fill({{"alliance", {{"alliance_list", json::array()}}}});
    EXPECT_EQ(Alliance::instance().getAlianceMe()["id"], 7) << "a part without the record keeps it";
    center.fill({{"alliance", {{"alliance_me", {{"id", 8}}}}}});
    EXPECT_EQ(Alliance::instance().getAlianceMe(), (json{{"id", 8}}));
    center.fill({{"alliance", {{"alliance_me", json::array()}}}});
    EXPECT_TRUE(Alliance::instance().getAlianceMe().empty());
}

// The merge is one level deep: myinfo {"b": 2} ousts {"a": 1}, while countrystart 5 from the first
// part stays. startTimes() drops entries, so its positions need not match those in activest: 30 is
// third there and second in the result.
TEST_F(ModelsTest, AWarMapMergesEachPartKeyByKeyAndReadsItsStartTimes) {
    auto& map = CountryBattle::instance();
    // These reads must come before the first update: a map without activest gives null and an
    // empty list of starts.
    EXPECT_TRUE(map.getActiveStart().is_null());
    EXPECT_TRUE(map.startTimes().empty());
    map.update({{"countrystart", 5}, {"activest", json::array({10, "x", 30})}, {"myinfo", {{"a", 1}}}});
    map.update({{"myinfo", {{"b", 2}}}});
    EXPECT_EQ(map.getMapInfo()["countrystart"], 5);
    EXPECT_EQ(map.getMapInfo()["myinfo"], (json{{"b", 2}})) << "a key's value is replaced whole";
    EXPECT_EQ(map.startTimes(), (std::vector<double>{10, 30})) << "a start that is no number is skipped";
    EXPECT_TRUE(ServerBattle::instance().getMapInfo().empty()) << "each war keeps its own map";
}

// The models are filled directly, then one call to ModelCenter has to reach them all, the chat
// controller included.
TEST_F(ModelsTest, TheLogoutEmptiesTheAllianceTheWarMapsTheRewardsAndTheChat) {
    Alliance::instance().update({{"alliance_me", {{"id", 7}}}});
    CountryBattle::instance().update({{"activest", json::array({1})}});
    ServerBattle::instance().update({{"activest", json::array({2})}});
    SystemReward::instance().update({{"info", json::array({json::array({1, 16, "4_1"})})}});
    ChatController::instance().addChat({{"channel", 1}, {"content", {{"message", "hi"}}}});
    // Asserted before the logout, since the checks for an empty reward list and a lowered chat
    // flag would otherwise pass without the logout doing anything.
    ASSERT_EQ(SystemReward::instance().getAmount(), 1u);
    ASSERT_TRUE(ChatController::instance().mainUiChannelFlag);

    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(Alliance::instance().getAlianceMe().empty());
    EXPECT_TRUE(CountryBattle::instance().getMapInfo().empty());
    EXPECT_TRUE(ServerBattle::instance().getMapInfo().empty());
    EXPECT_EQ(SystemReward::instance().getAmount(), 0u);
    EXPECT_TRUE(ChatController::instance().getChatByChannel(ChatController::kAllChannels).empty());
    EXPECT_FALSE(ChatController::instance().mainUiChannelFlag);
}
