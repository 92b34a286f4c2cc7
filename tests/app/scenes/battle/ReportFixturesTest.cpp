// Every fight report that the test server and the package carry keeps the order of fire: each hit falls
// on a manned ship of the fleet opposite the shooter that the order names, never on an empty slot or a
// sunk ship, the hit points left only fall, and the attacker wins. Each is then replayed headless to its
// result.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "app/config/BuildConfig.h"
#include "support/CaseNames.h"

namespace battle_test {
namespace {

using nlohmann::json;

struct ReportFile {
    std::string name;
    std::string text;
};

// The fixtures' times are placeholders the server fills; any number stands in for them here.
std::string withTimes(std::string text) {
    return std::regex_replace(text, std::regex(R"(\$\{now[+-]?[0-9]*\})"), "0");
}

std::vector<ReportFile> reportFiles() {
    std::vector<ReportFile> files;
    const std::filesystem::path root = FLEET_SOURCE_DIR "/res";
    std::vector<std::filesystem::path> paths{root / "battle" / "report.json"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "testserver"))
        if (entry.path().extension() == ".json") paths.push_back(entry.path());
    for (const auto& path : paths) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const auto reply = json::parse(withTimes(text.str()), nullptr, false);
        // A ranking's `battle` is a list of rows, not a report.
        if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object() ||
            !reply["data"].contains("battle") || !reply["data"]["battle"].is_object())
            continue;
        files.push_back({std::filesystem::relative(path, root).string(), withTimes(text.str())});
    }
    return files;
}

// The hit points of each manned slot of a fleet, by slot from 1.
std::map<int, double> manned(const json& fleet) {
    std::map<int, double> ships;
    for (std::size_t i = 0; i < fleet.size(); ++i)
        if (fleet[i].is_array() && fleet[i].size() >= 3 && fleet[i][2].get<double>() > 0)
            ships[static_cast<int>(i + 1)] = fleet[i][2].get<double>();
    return ships;
}

class ReportFixtureTest : public BattleTest, public testing::WithParamInterface<ReportFile> {};

TEST_P(ReportFixtureTest, KeepsTheOrderOfFireAndIsWon) {
    const json battle = json::parse(GetParam().text)["data"]["battle"];
    // Side 1 the defender, side 2 the attacker, as the replay counts them.
    std::map<int, std::map<int, double>> hp{{1, manned(battle["definfo"])}, {2, manned(battle["attinfo"])}};
    const int opener = battle["attSpd"].get<double>() >= battle["defSpd"].get<double>() ? 2 : 1;
    const auto& steps = battle["report"];
    std::size_t next = 0;
    int rounds = 0;
    std::map<int, int> hits{{1, 0}, {2, 0}};
    while (next < steps.size() && rounds < 30) {
        ++rounds;
        std::map<int, std::vector<int>> fired;
        int turn = opener;
        while (next < steps.size()) {
            auto pick = [&](int side) -> int {
                for (const auto& [slot, left] : hp[side])
                    if (left > 0 &&
                        std::find(fired[side].begin(), fired[side].end(), slot) == fired[side].end())
                        return slot;
                return 0;
            };
            int slot = pick(turn);
            if (slot == 0) {
                turn = 3 - turn;
                slot = pick(turn);
                if (slot == 0) break;
            }
            fired[turn].push_back(slot);
            const auto& step = steps[next];
            EXPECT_EQ(step[0], slot) << "step " << next + 1 << " names its shooter";
            for (const auto& hit : step[2]) {
                const int target = hit[0].get<int>();
                auto& enemy = hp[3 - turn];
                ASSERT_TRUE(enemy.contains(target)) << "step " << next + 1 << " hits empty slot " << target;
                ASSERT_GT(enemy[target], 0) << "step " << next + 1 << " hits sunk slot " << target;
                EXPECT_LE(hit[3].get<double>(), enemy[target]);
                EXPECT_EQ(hit[1].get<double>() == 0, hit[3].get<double>() == enemy[target])
                    << "step " << next + 1 << ": a miss leaves the hit points, a hit lowers them";
                enemy[target] = hit[3].get<double>();
                ++hits[3 - turn];
            }
            ++next;
            turn = 3 - turn;
        }
    }
    EXPECT_EQ(next, steps.size()) << "every step has a shooter";
    // Only the defeat scenario's fights are lost, and the last of the default campaign stage's sequence.
    const bool lost = battle["success"] == -1;
    EXPECT_EQ(lost, GetParam().name.find("defeat") != std::string::npos ||
                        GetParam().name.find("challenge.attacknpc/3.json") != std::string::npos);
    // The hostile scenario's fight has no step at all, and still reaches its result.
    if (!steps.empty()) {
        EXPECT_GT(hits[1], 0);
        EXPECT_GT(hits[2], 0) << "both fleets fire";
    }

    const bool boss = GetParam().name.find("attackworldnpc") != std::string::npos ||
                      GetParam().name.find("attackboss") != std::string::npos;
    const json param = {
        {"type", boss ? (GetParam().name.find("world") != std::string::npos ? "worldnpc" : "allianceBoss")
                      : "challenge"},
        {"bid", "100101"}};
    enter(GetParam().text, param);
    for (int second = 0; second < 120 && made.empty(); ++second)
        runGame(1);
    ASSERT_EQ(made.size(), 1u) << "the replay reaches its result";
    EXPECT_EQ(made[0].name,
              boss ? "WorldNpcGetRewardDialog" : (lost ? "BattleChallengeLoseDialog" : "BattleResultDialog"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReportFixtureTest, testing::ValuesIn(reportFiles()),
                         testing_support::CaseName<&ReportFile::name>());

}  // namespace
}  // namespace battle_test
