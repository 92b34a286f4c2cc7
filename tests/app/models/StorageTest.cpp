/*
 * Feeds the item store with replies and reads back its counts, lists by kind and recruit badges,
 * then checks how item pictures, descriptions, flags and rewards are derived from the tables. An
 * update replaces everything held, and the lists and badges follow the new contents. The static
 * lookups take an id and need no held item, so their tests only prepare table rows or texts. Those
 * lookups see a row changed with set on their next call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/WzCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/itemCfg.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "engine/core/Log.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

class StorageTest : public ModelsTest {
  protected:
    // In this class the name means the item model, not the recording storage that the ModelsTest
    // cases reach as storage->writes.
    Storage& storage = Storage::instance();
};

bool badge(const std::string& key) {
    return RedPointCenter::instance().get(key);
}

}  // namespace

TEST_F(StorageTest, AnUpdateReplacesTheStoreWithTheCountsAboveZero) {
    storage.update(json::parse(R"({"info": {"1004": 9}})"));
    // Only 1006 survives: zero, a negative count, text and 1e300, which no whole number type
    // holds, are all dropped without spoiling the rest of the reply.
    storage.update(
        json::parse(R"({"info": {"1006": 3, "1007": 0, "1008": -2, "1009": "x", "1010": 1e300}})"));
    EXPECT_EQ(storage.getItemNumById("1006"), 3);
    EXPECT_EQ(storage.getItemNumById(1006), 3);
    EXPECT_EQ(storage.getItemNumById("1007"), 0);
    EXPECT_EQ(storage.getItemNumById(1007), 0);
    EXPECT_EQ(storage.getItemNumById("1004"), 0) << "an item missing from the new data is no longer held";
    EXPECT_EQ(storage.getAllItems().size(), 1u);
    // An info that is no record empties the store instead of leaving the earlier items in place.
    storage.update(json::parse(R"({"info": "broken"})"));
    EXPECT_TRUE(storage.getAllItems().empty());
}

TEST_F(StorageTest, TheRecruitBadgesNeedATokenAndTheOfficerLevel) {
    struct Case {
        int level;
        const char* items;
        bool first, fourth;
    };
    // Each badge has its own token, 1267 for the first and 1272 for the fourth, and both need
    // officer level 50. The last case follows lit ones, so it also shows that the first badge goes
    // out again when the tokens are gone.
    const std::vector<Case> cases = {
        {49, R"({"info": {"1267": 1, "1272": 2}})", false, false},
        {50, R"({"info": {"1267": 1, "1272": 2}})", true, true},
        {50, R"({"info": {"1267": 1}})", true, false},
        {60, R"({"info": {}})", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // User and storage are filled together because a badge depends on both the level and the
        // tokens.
        ModelCenter::instance().fill({{"user", {{"level", c.level}}}, {"storage", json::parse(c.items)}});
        EXPECT_EQ(badge("REDPOINT_GETOFFICER1"), c.first);
        EXPECT_EQ(badge("REDPOINT_GETOFFICER4"), c.fourth);
    }
}

TEST_F(StorageTest, ListsOfAKindAreInInventoryOrder) {
    storage.update(json::parse(R"({"info": {"1004": 1, "1009": 1, "1010": 1, "1018": 1, "1022": 1}})"));
    // Sorting by id would put 1004 first; the order comes from the item table instead.
    EXPECT_EQ(storage.getItemsByType(2), (std::vector<std::string>{"1009", "1010", "1004"}));
    EXPECT_EQ(storage.getItemsByType(1), (std::vector<std::string>{"1018", "1022"}));
    // Kind 0 stands for every kind, so it lists 3 + 2 = 5 items. A kind without items, or a
    // negative one, gives an empty list.
    EXPECT_EQ(storage.getItemsByType(0).size(), 5u);
    EXPECT_TRUE(storage.getItemsByType(3).empty());
    EXPECT_TRUE(storage.getItemsByType(-1).empty());
}

TEST_F(StorageTest, AHeldItemWithoutItsRowIsLeftOutOfEveryKindAndToldOncePerStore) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it has to be taken down at the end of the test,
    // before that vector is gone.
    engine::Log::setSink([&lines](const std::string& line) { lines.push_back(line); });
    storage.update(json::parse(R"({"info": {"1009": 1, "9999": 4, "1018": 1}})"));
    EXPECT_EQ(storage.getItemsByType(0), (std::vector<std::string>{"1018", "1009"}));
    EXPECT_EQ(storage.getItemsByType(1), (std::vector<std::string>{"1018"}));
    EXPECT_EQ(storage.getItemsByType(2), (std::vector<std::string>{"1009"}));
    EXPECT_EQ(storage.getItemNumById("9999"), 4) << "still held";
    // Three lists were asked for above, yet the missing row is reported a single time.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("9999") != std::string::npos; }),
              1);
    storage.update(json::parse(R"({"info": {"9999": 3}})"));
    EXPECT_TRUE(storage.getItemsByType(0).empty());
    // The lines were not cleared in between, so 2 means one from each update.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("9999") != std::string::npos; }),
              2)
        << "told again for the new store";
    engine::Log::setSink({});
}

TEST_F(StorageTest, ItemPicturesFollowTheirRules) {
    auto& tables = GameConfigStore::instance();
    // The icon field decides the folder. Text 0 and empty text both fall back to a picture named
    // after the item id, and a name that fits none of the special folders goes to the icon folder.
    const std::vector<std::pair<const char*, std::string>> icons = {
        {"0", "ccs/UiImages/icon/item_7001.png"},
        {"", "ccs/UiImages/icon/item_7001.png"},
        {"commonIcon_img_tuzhi_big_1.png", "ccs/UiImages/common/commonIcon_img_tuzhi_big_1.png"},
        {"active_newyear_box.png",
         "languageRes/" + getPlatLanguage() + "/newactivity/active_newyear_box.png"},
        {"IconGold.png", "ccs/UiImages/commonIcon/IconGold.png"},
        {"IconDiamond.png", "ccs/UiImages/commonIcon/IconDiamond.png"},
        {"box.png", "ccs/UiImages/icon/box.png"},
    };
    for (const auto& [icon, path] : icons) {
        tables.set("itemCfg", "7001", {{"icon", icon}, {"quality", 3}});
        EXPECT_EQ(Storage::getItemIcon("7001"), path) << icon;
    }
    // The number 0 is treated like the text 0, so a table may hold either.
    tables.set("itemCfg", "7001", {{"icon", 0}});
    EXPECT_EQ(Storage::getItemIcon("7001"), "ccs/UiImages/icon/item_7001.png");
    EXPECT_EQ(Storage::getItemIcon("1009"), "ccs/UiImages/icon/wangpaitegongling.png");
    EXPECT_EQ(Storage::getItemIcon("../../x"), itemCfg::kDefaultIcon) << "an id from a reply is no path";
}

TEST_F(StorageTest, DescriptionsCarryTheirValue) {
    const std::vector<std::pair<long long, std::string>> cases = {
        {1035, "28888"}, {1022, "8"}, {1256, ""}, {1130, "4"}, {1076, "50"}, {1004, ""},
    };
    for (const auto& [id, value] : cases) {
        SCOPED_TRACE(id);
        const std::string key = "item_desc_" + std::to_string(id);
        // The brackets make an empty value visible: item 1004 has none and must give [] rather
        // than a leftover %s.
        wzCfg().set(getPlatLanguage(), {{key, "[%s]"}});
        EXPECT_EQ(Storage::getItemDesc(id), "[" + value + "]");
        EXPECT_EQ(Storage::getItemDesc(std::to_string(id)), "[" + value + "]");
    }
}

TEST_F(StorageTest, PartFlagsByPartId) {
    // The ids 20 and 21 lie on either side of a border between two flags. An id past the last
    // range, such as 61, has an empty path.
    const std::vector<std::pair<long long, std::string>> cases = {
        {1, "ccs/UiImages/common/common_img_guoqi07.png"},
        {20, "ccs/UiImages/common/common_img_guoqi07.png"},
        {21, "ccs/UiImages/common/common_img_guoqi01.png"},
        {40, "ccs/UiImages/common/common_img_guoqi01.png"},
        {60, "ccs/UiImages/common/common_img_guoqi02.png"},
        {61, ""},
    };
    for (const auto& [id, flag] : cases)
        EXPECT_EQ(Storage::getCountryByType(id), flag) << id;
}

TEST_F(StorageTest, AnItemRewardIsTheItemsOwnPresentation) {
    auto record = parseReward("1_3_1009").at(0);
    EXPECT_EQ(record.quality, 5);
    EXPECT_EQ(record.icon, Storage::getItemIcon("1009"));
    EXPECT_EQ(record.title, getlocal("item_1009"));
    EXPECT_EQ(record.desc, Storage::getItemDesc("1009"));
    // An item without a row still yields a record, with quality 1, no icon and a title looked up
    // by its id, so at(0) succeeds.
    auto unknown = parseReward("1_3_99999").at(0);
    EXPECT_EQ(unknown.quality, 1);
    EXPECT_EQ(unknown.icon, "");
    EXPECT_EQ(unknown.title, getlocal("item_99999"));
}

TEST_F(StorageTest, TheShippedItemRowsAndTheirChannelCopies) {
    // The expected figures are the same for each channel, so a copy that disturbed one of these
    // rows would show up under its channel name.
    for (const char* channel : {"", "tirava", "tirava_ios", "tirava_test"}) {
        SCOPED_TRACE(channel);
        loadTables(channel);
        EXPECT_EQ(itemCfg::quality("1004"), 4);
        EXPECT_EQ(itemCfg::quality("1009"), 5);
        EXPECT_EQ(itemCfg::sortid("1010"), 32000);
        EXPECT_EQ(itemCfg::get("1007")["twinLukcyBoxId"], "1259");
        EXPECT_EQ(itemCfg::get("1008")["icon"], "gaojitegongling.png");
        EXPECT_EQ(itemCfg::get("1005")["randomId"], "0");
    }
    // Runs on the tables of tirava_test, the last channel bound. Each gift must name a reward text
    // that parses to at least one entry, or opening it would yield nothing.
    for (int gift = 1022; gift <= 1035; ++gift)
        EXPECT_NE(parseReward(itemCfg::get(std::to_string(gift))["randomId"].get<std::string>()).size(), 0u);
    EXPECT_FALSE(parseReward(itemCfg::get("1257")["randomId"].get<std::string>()).empty());
}
