// The package's data holds no server deployment settings: no secret key, password or database account in
// any settings file, no server table bound as a game data table (so `base` stays the name of the central
// object), and the server's first-week awards carried as data that nothing reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "app/config/gameConfig/GameConfigStore.h"

namespace {

namespace fs = std::filesystem;

// The lambda takes an unsigned char because std::tolower is undefined for negative values other
// than EOF, and a plain char can be negative for non-ASCII bytes.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The keys of a settings record that carry a server secret: the key itself, or a record that is a database
// account (a user with a database or a password).
void findSecrets(const nlohmann::json& value, const std::string& where, std::vector<std::string>& found) {
    // Array elements add their index to the place, so a password inside a list is reported as, for
    // example, "file.z1.cache[0].password".
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            findSecrets(value[i], where + "[" + std::to_string(i) + "]", found);
        return;
    }
    if (!value.is_object()) return;
    // A user alone is no account: {"user": "captain", "level": 3} passes, while {"user": "u",
    // "db": "tank_1"} is reported.
    if (value.contains("user") &&
        (value.contains("password") || value.contains("db") || value.contains("database")))
        found.push_back(where + ": a database account");
    for (const auto& [key, member] : value.items()) {
        // The whole lowered key must match, so "SECRETKEY" is found but "defaultPassword" is not.
        const std::string name = lower(key);
        if (name == "secretkey" || name == "password" || name == "mysql") found.push_back(where + "." + key);
        // The search goes on below a key that was already reported, so one record can give several
        // findings. A user with a password gives two, one for the account and one for the key.
        findSecrets(member, where + "." + key, found);
    }
}

// Gathers the findings of the JSON files at any depth under the root. Paths are made relative to
// the root, both for short messages and because the first path component decides whether a file is
// skipped.
std::vector<std::string> secretsUnder(const fs::path& root) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const fs::path relative = fs::relative(entry.path(), root);
        // Language tables map text keys to texts; a key there names a text, not a setting.
        if (*relative.begin() == "language") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, a malformed file comes back as a discarded value. It is then
        // reported as a finding, so a file that could not be searched fails the test instead of
        // passing unnoticed.
        const auto file = nlohmann::json::parse(in, nullptr, false);
        if (file.is_discarded()) {
            found.push_back(relative.string() + ": not JSON");
            continue;
        }
        findSecrets(file, relative.string(), found);
    }
    return found;
}

// Starts each finding on a new indented line, so the result can follow a message directly. No
// findings give an empty text.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines)
        out += "\n  " + line;
    return out;
}

// Proves the search on small records, so that an empty result for the shipped files means
// something.
TEST(ServerSettings, TheCheckFindsEachFormOfSecret) {
    struct Case {
        const char* name;
        const char* record;
        bool secret;
    };
    // The last two rows are near misses that must stay unreported: a key that merely contains
    // "password", and a user without database or password.
    const Case cases[] = {
        {"secret key", R"({"SECRETKEY": "0123456789abcdef0123456789abcdef"})", true},
        {"password deep in a zone", R"({"z1": {"cache": [{"password": "x"}]}})", true},
        {"database account", R"({"z1": {"store": {"user": "u", "db": "tank_1"}}})", true},
        {"connection table", R"({"mysql": {}})", true},
        {"login setting named apart", R"({"defaultPassword": "907381", "user": "dev"})", false},
        {"plain table", R"({"1": {"user": "captain", "level": 3}})", false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        findSecrets(nlohmann::json::parse(c.record), "file", found);
        EXPECT_EQ(!found.empty(), c.secret) << c.name << joined(found);
    }
}

TEST_F(ConfigTest, NoSettingsFileOfThePackageHoldsAServerSecret) {
    const auto found = secretsUnder(shippedResources() / "config");
    EXPECT_TRUE(found.empty()) << joined(found);
}

TEST_F(ConfigTest, NoServerTableIsBoundAsAGameDataTableInAnyEdition) {
    const char* serverTables[] = {"base", "config", "mysql", "countryServerCfg", "newuser"};
    // The empty name selects the main tables; the folder names found below add the channels, so a
    // new channel folder is covered without a change here.
    std::vector<std::string> channels = {""};
    for (const auto& entry : fs::directory_iterator(shippedResources() / "config/gameConfig"))
        if (entry.is_directory()) channels.push_back(entry.path().filename().string());
    auto& store = GameConfigStore::instance();
    for (const auto& channel : channels) {
        SCOPED_TRACE(channel);
        // The reset comes before the channel is chosen and loaded, so that bindings of the
        // previous pass do not count for this one.
        store.reset();
        store.setChannel(channel);
        store.loadAll();
        for (const char* name : serverTables)
            EXPECT_FALSE(store.isBound(name)) << name;
    }
    store.reset();
    // "newuser" is missing from this list on purpose: that file does ship, and the next test reads
    // it. It only must not be bound.
    for (const char* name : {"base", "config", "mysql", "countryServerCfg"})
        EXPECT_FALSE(fs::exists(shippedResources() / "config/gameConfig" / (std::string(name) + ".json")))
            << name;
}

TEST_F(ConfigTest, TheFirstWeekAwardsAreSevenDaysOfServerRewardKeys) {
    std::ifstream in(shippedResources() / "config/gameConfig/newuser.json");
    const auto table = nlohmann::json::parse(in);
    const auto& days = table.at("awardBy7Day");
    // This has to stop the test on failure, because the last check reads index 6, the seventh day.
    ASSERT_EQ(days.size(), 7u);
    // regex_match must cover the whole name, so "props_p12" passes while "props_p" or a name with
    // a further suffix fails.
    const std::regex key("userinfo_honors|userinfo_gems|props_p[0-9]+|troops_a[0-9]+");
    for (std::size_t day = 0; day < days.size(); ++day) {
        SCOPED_TRACE(day + 1);
        ASSERT_TRUE(days[day].is_object());
        EXPECT_TRUE(days[day].contains("userinfo_honors") && days[day].contains("userinfo_gems"));
        for (const auto& [name, count] : days[day].items()) {
            EXPECT_TRUE(std::regex_match(name, key)) << name;
            EXPECT_TRUE(count.is_number_integer() && count.get<int>() > 0) << name;
        }
    }
    EXPECT_EQ(days[6].at("userinfo_honors"), 500);
}

}  // namespace
