// Every reward and every id of an item, ship, officer, medal, part, blueprint or paint scheme that the
// shipped data names is one the client can show: its kind's table holds it, as the edition that ships the
// file reads it. The data: every game data table, main and channel copies (read with that channel's
// tables), and every fixture of the test server (read with the main tables). What counts as a reference:
// - a text of the reward string's form anywhere in the data ("1_5_1014|3_15000");
// - a record with a numeric `type` and an `item` (the drop and draw pools), and the stage records' lists
//   `itemType` and `itemId`, taken pairwise;
// - the fields that name an item, a blueprint, a ship, an officer or a paint scheme by its id (kReferences)
//   and the exchange tables keyed by such ids (kKeyedBy).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/RewardKinds.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Keys whose values take the reward string's form without being rewards: the fight logs' keys (kind,
// time, id).
const std::set<std::string> kNotRewards = {"log", "flogkey"};

// References that stay as they are, each with its reason.
const std::map<std::string, const char*> kKept = {
    {"itemCfg.json:/1121/randomId", "the arena token's content is fights, which no reward kind holds"},
    {"itemCfg.json:/1131/randomId", "the licence's content is plunders, which no reward kind holds"},
    // Pieces of the limited draws' own blueprints of a ship (196 builds ship 13100, which this client builds
    // from blueprint 61) and of the tirava draws' ships, in tables that no screen reads.
    {"activepaintexchangecfg.json:/1/rewards/5/r", "the limited draw's blueprint 196"},
    {"tirava/activepaintexchangecfg.json:/1/rewards/5/r", "the limited draw's blueprint 196"},
    {"tirava/activebuypapercfg.json:/1/rewards/21/r", "the tirava draw's blueprint 205"},
    {"tirava/activebuypapercfg.json:/1/rewards/22/r", "the tirava draw's blueprint 206"},
    {"tirava/activenewlimshiprandcfg_1_1.json:/3/61/item", "the tirava draw's blueprint 205"},
    {"tirava/activenewlimshiprandcfg_1_2.json:/3/61/item", "the tirava draw's blueprint 206"},
};

// A field that names an id of the reward kind `type`; "*" stands for any key on the way.
struct Reference {
    const char* table;
    const char* path;
    int type;
};
const Reference kReferences[] = {
    {"vipCfg", "*/giftId", 1},
    {"activebuyboxcfg", "*/*/item", 1},
    {"officerSpyCfg", "*/itemId", 1},
    {"officerItemCfg", "*/itemId", 1},
    {"spyCfg", "*/itemId", 1},
    {"spyItemCfg", "*/itemId", 1},
    {"trainCfg", "*/item", 1},
    {"manualUpgradeCfg", "*/item", 1},
    {"skillCfg", "*/upgradeCostItem", 1},
    {"medalShopCfg", "*/item", 1},
    {"medalShopCfg", "useHonorItemId", 1},
    {"crewBaseCfg", "skillNeedItem", 1},
    {"crewBaseCfg", "majorNeed", 1},
    {"countryMapBaseCfg", "spyitem", 1},
    {"globalCountryMapBaseCfg", "spyitem", 1},
    {"gameCfg", "partRemouldItem", 1},
    {"gameCfg", "renameItem", 1},
    {"gameCfg", "robProtectItem", 1},
    {"gameCfg", "saodangItem", 1},
    {"gameCfg", "trainCostItem", 1},
    {"itemCfg", "*/keyId", 1},
    {"itemCfg", "*/twinLukcyBoxId", 1},
};
// Exchange tables whose keys are ids of the reward kind `type`.
const Reference kKeyedBy[] = {
    {"shopCfg", "", 1},           {"allianceShopCfg", "", 1},    {"paperChargeCfg", "", 26},
    {"officerChargeCfg", "", 23}, {"paintingchargeCfg", "", 28},
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One reference: the reward item and where the data names it.
struct Named {
    std::string item;
    std::string where;
};

std::string idText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    return {};
}

bool isRewardString(const std::string& text) {
    static const std::regex form(R"(-?\d+_\d+(_\w*)?(\|-?\d+_\d+(_\w*)?)*)");
    return std::regex_match(text, form);
}

// The reward strings and typed records under `value`.
void collect(const json& value, const std::string& where, const std::string& key, std::vector<Named>& out) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (kNotRewards.count(key) == 0 && isRewardString(text)) {
            std::stringstream items(text);
            for (std::string item; std::getline(items, item, '|');)
                out.push_back({item, where});
        }
        return;
    }
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            collect(value[i], where + "/" + std::to_string(i), key, out);
        return;
    }
    if (!value.is_object()) return;
    if (value.contains("type") && value["type"].is_number_integer() && value.contains("item")) {
        const std::string id = idText(value["item"]);
        if (!id.empty()) out.push_back({std::to_string(value["type"].get<long long>()) + "_1_" + id, where});
    }
    if (value.contains("itemType") && value.contains("itemId") && value["itemType"].is_array() &&
        value["itemId"].is_array())
        for (std::size_t i = 0; i < value["itemType"].size() && i < value["itemId"].size(); ++i)
            out.push_back({idText(value["itemType"][i]) + "_1_" + idText(value["itemId"][i]),
                           where + "/itemId/" + std::to_string(i)});
    for (auto it = value.begin(); it != value.end(); ++it)
        collect(it.value(), where + "/" + it.key(), it.key(), out);
}

// The values at `path` ("*" any key) under `value`, with their places.
void follow(const json& value, const std::vector<std::string>& path, std::size_t step,
            const std::string& where, int type, std::vector<Named>& out) {
    if (step == path.size()) {
        const auto add = [&](const json& id, const std::string& at) {
            const std::string text = idText(id);
            if (!text.empty() && text != "0") out.push_back({std::to_string(type) + "_1_" + text, at});
        };
        if (value.is_array())
            for (std::size_t i = 0; i < value.size(); ++i)
                add(value[i], where + "/" + std::to_string(i));
        else
            add(value, where);
        return;
    }
    if (!value.is_object()) return;
    for (auto it = value.begin(); it != value.end(); ++it)
        if (!it.key().starts_with('_') && (path[step] == "*" || path[step] == it.key()))
            follow(it.value(), path, step + 1, where + "/" + it.key(), type, out);
}

std::vector<std::string> steps(const std::string& path) {
    std::vector<std::string> out;
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');)
        out.push_back(part);
    return out;
}

// Every reference of one data file; `table` is its table's name, empty for a fixture.
std::vector<Named> referencesOf(const json& data, const std::string& file, const std::string& table) {
    std::vector<Named> out;
    for (auto it = data.begin(); data.is_object() && it != data.end(); ++it)
        if (!it.key().starts_with('_')) collect(it.value(), file + ":/" + it.key(), it.key(), out);
    if (!data.is_object()) collect(data, file + ":", "", out);
    for (const auto& reference : kReferences)
        if (table == reference.table) follow(data, steps(reference.path), 0, file + ":", reference.type, out);
    for (const auto& keyed : kKeyedBy)
        if (table == keyed.table)
            for (auto it = data.begin(); it != data.end(); ++it)
                if (!it.key().starts_with('_'))
                    out.push_back({std::to_string(keyed.type) + "_1_" + it.key(), file + ":/" + it.key()});
    return out;
}

// Why the client cannot show `item`, or nothing.
std::string problemOf(const std::string& item) {
    if (item.starts_with("-1_")) return {};
    if (!is_valid_reward(item)) return "is no reward the client shows";
    const RewardList parsed = parseReward(item);
    if (parsed.size() != 1) return "is no single reward";
    RewardRecord record;
    record.rewardType = parsed[0].rewardType;
    record.rewardId = parsed[0].rewardId;
    record.count = parsed[0].count;
    if (!RewardKinds::present(record)) return "names an id that its kind's table lacks";
    return {};
}

class RewardReferencesTest : public ConfigTest {
  protected:
    static fs::path tables() { return shippedResources() / "config" / "gameConfig"; }

    // The problems of every data file directly in `folder`, read with the channel's tables bound.
    std::vector<std::string> problemsIn(const fs::path& folder, const std::string& channel) {
        GameConfigStore::instance().reset();
        GameConfigStore::instance().setChannel(channel);
        GameConfigStore::instance().loadAll();
        std::vector<std::string> problems;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // A table the client does not bind is the server's (the gold draw's weights): it shows none of
            // it.
            if (!GameConfigStore::instance().isBound(entry.path().stem().string())) continue;
            const json data = json::parse(readFile(entry.path()));
            const std::string file = fs::relative(entry.path(), tables()).string();
            for (const auto& named : referencesOf(data, file, entry.path().stem().string()))
                if (const std::string problem = problemOf(named.item);
                    !problem.empty() && !kKept.count(named.where))
                    problems.push_back(named.where + " " + named.item + " " + problem);
        }
        return problems;
    }
};

TEST_F(RewardReferencesTest, TheMainTablesNameOnlyWhatTheirKindsTablesHold) {
    for (const auto& problem : problemsIn(tables(), ""))
        ADD_FAILURE() << problem;
}

TEST_F(RewardReferencesTest, EachChannelsCopiesNameOnlyWhatThatChannelsTablesHold) {
    for (const auto& entry : fs::directory_iterator(tables())) {
        if (!entry.is_directory()) continue;
        for (const auto& problem : problemsIn(entry.path(), entry.path().filename().string()))
            ADD_FAILURE() << problem;
    }
}

TEST_F(RewardReferencesTest, TheTestServersRepliesNameOnlyWhatTheMainTablesHold) {
    GameConfigStore::instance().loadAll();
    const fs::path root = shippedResources() / "testserver";
    // The fixtures' own placeholders (${now+60}, ${host}) are filled as the server fills them, with a number.
    const std::regex placeholder(R"(\$\{[^}]*\})");
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        ++files;
        const std::string text = std::regex_replace(readFile(entry.path()), placeholder, "0");
        const json data = json::parse(text, nullptr, false);
        ASSERT_FALSE(data.is_discarded()) << entry.path();
        const std::string file = fs::relative(entry.path(), root).string();
        for (const auto& named : referencesOf(data, file, ""))
            if (const std::string problem = problemOf(named.item); !problem.empty())
                ADD_FAILURE() << named.where << " " << named.item << " " << problem;
    }
    EXPECT_GT(files, 100u) << "the fixtures were found";
}

}  // namespace
