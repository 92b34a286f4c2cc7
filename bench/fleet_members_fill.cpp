// A login reply's fleet parts filled into the models, as every login and every reply that carries them
// does: a full line-up of eight ships, each seating an officer, wearing six medals and crewed by four,
// with 95 officers, 300 medals and the crew, the orders and the derived lists rebuilt.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/officerBookCfg.h"
#include "app/models/Medal.h"
#include "app/models/ModelCenter.h"
#include "app/models/Officer.h"
#include "engine/storage/FileUtils.h"

namespace {

using nlohmann::json;

// Slots, ships and the ids built from them all follow this count. The officer book must hold at
// least this many ids, since each slot takes officers[n].
constexpr int kShips = 8;
// Must stay at 48 or more (eight slots of six), or a slot would wear a medal id that the medal
// table lacks.
constexpr int kMedals = 300;
const char* const kMedalTypes[] = {"20101", "30101", "40101", "50101", "10905", "10906"};

// Slots refer to ships, crew, officers and medals by id only, so every id put in a slot has to
// appear as a key in the matching table of the same reply.
json fleetReply() {
    const auto officers = officerBookCfg::idsInOrder();
    json slots = json::array(), ships = json::object(), crew = json::object();
    for (int n = 0; n < kShips; ++n) {
        const std::string ship = "t" + std::to_string(n);
        json medals = json::array(), members = json::array();
        // Six consecutive ids a slot, none shared: slot 0 wears m0 to m5, slot 7 wears m42 to m47.
        for (int m = 0; m < 6; ++m)
            medals.push_back("m" + std::to_string(n * 6 + m));
        for (int c = 0; c < 4; ++c) {
            const std::string id = "c" + std::to_string(101 + n * 4 + c);
            members.push_back(id);
            crew[id] = {{"quality", 1 + c}, {"level", 1 + n}, {"rank", 1}, {"skill", json::object()}};
        }
        slots.push_back({{"id", ship},
                         {"parts", {"", "", "", ""}},
                         {"crew", members},
                         {"officer", officers[static_cast<std::size_t>(n)]},
                         {"medal", medals}});
        // The pairs in skill begin with a number, so the JSON library reads them as an array of
        // arrays; pairs beginning with a string would become an object.
        ships[ship] = {{"tanktype", "10100"},   {"level", 10},
                       {"change", 0},           {"skill", {{1, 0}, {11, 0}, {231, 0}}},
                       {"train", {0, 0, 0, 0}}, {"trainadd", json::array()},
                       {"painting", {0}},       {"use", {0, 1, 0, 0}}};
    }
    json info = json::object(), pieces = json::object();
    for (std::size_t n = 0; n < officers.size(); ++n) {
        info[officers[n]] = {{"level", 1 + static_cast<int>(n % 80)}, {"change", static_cast<int>(n % 8)}};
        pieces[officers[n]] = static_cast<int>(n % 20);
    }
    json medals = json::object();
    // Types repeat every six medals, matching the six a slot wears, so each slot has one of each
    // type. For example m47 gets the last type, lv 8 and clv 3.
    for (int n = 0; n < kMedals; ++n)
        medals["m" + std::to_string(n)] = {
            {"t", kMedalTypes[n % 6]}, {"lv", 1 + n % 40}, {"clv", n % 4}, {"ep", n}};
    return {{"user", {{"level", 80}, {"gold", 1000000}}},
            {"lineup", {{"info", slots}}},
            {"tank", {{"info", ships}}},
            {"officer", {{"info", info}, {"pinfo", pieces}, {"sinfo", json::object()}}},
            {"medal", {{"info", medals}, {"handbook", json::object()}}},
            {"crew", {{"info", crew}, {"pinfo", json::object()}}}};
}

void BM_FillFleetMembers(benchmark::State& state) {
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    GameConfigStore::instance().loadAll();
    // Built once before the loop, so that making the JSON is not timed.
    const json data = fleetReply();
    for (auto _ : state) {
        // Each pass after the first fills models that already hold this same reply.
        ModelCenter::instance().fill(data);
        // Asking for the list inside the loop keeps the cost of getting it in the measured time.
        benchmark::DoNotOptimize(Medal::instance().getMedalsForUpgrade().size());
    }
    state.counters["medals"] = static_cast<double>(Medal::instance().getSortedMedalKeys().size());
    state.counters["officers"] = static_cast<double>(Officer::instance().getSortTb().size());
}
BENCHMARK(BM_FillFleetMembers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
