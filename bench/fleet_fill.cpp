// A ship reply of 500 ships, a full line-up and 300 parts (the part capacity) going through the model fill,
// as a login or a ship command's reply does: the line-up's derived maps, then the ships' buckets,
// off-line-up set and fleet order, and the parts' unworn copy and part order. The second adds what a login
// also carries: 95 officers, 300 medals and the crew, the line-up seating an officer, six medals and four
// crew members a slot, with their orders and derived lists rebuilt.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/officerBookCfg.h"
#include "app/models/Medal.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Officer.h"
#include "app/models/Tank.h"
#include "app/models/TankPart.h"
#include "engine/storage/FileUtils.h"

namespace {

nlohmann::json reply() {
    const char* const types[] = {"10100", "10200", "30100", "20100", "40100", "11300", "80100", "12900"};
    nlohmann::json ships = nlohmann::json::object();
    for (int n = 0; n < 500; ++n) {
        ships[std::to_string(3000 + n)] = {
            {"tanktype", types[n % 8]},
            {"level", 1 + n % 40},
            {"change", n % 7},
            {"skill", nlohmann::json::array({nlohmann::json::array({1, 0}), nlohmann::json::array({11, 0}),
                                             nlohmann::json::array({231, 0})})},
            {"train", nlohmann::json::array({0, 0, 0, 0})},
            {"trainadd", nlohmann::json::array()},
            {"painting", nlohmann::json::array({n % 5 == 0 ? 1010001 : 0})},
            {"use", nlohmann::json::array({1000, 1, 0, 0})}};
    }
    nlohmann::json slots = nlohmann::json::array();
    for (int p = 1; p <= 8; ++p)
        slots.push_back({{"id", std::to_string(3000 + p * 7)},
                         {"leader", p == 1},
                         {"parts", nlohmann::json::array({"p" + std::to_string(p), "", 0, ""})}});
    nlohmann::json parts = nlohmann::json::object();
    for (int n = 1; n <= TankPart::getPartsUpperLimit(); ++n)
        parts["p" + std::to_string(n)] = {{"parttype", std::to_string(1 + n % 12)},
                                          {"level", 1 + (n * 37) % 120},
                                          {"change", n % 11},
                                          {"use", nlohmann::json::array({100 * n})}};
    return {{"lineup", {{"info", slots}}}, {"tank", {{"info", ships}}}, {"parts", {{"info", parts}}}};
}

void BM_FillFiveHundredShipsAFullLineUpAnd300Parts(benchmark::State& state) {
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    GameConfigStore::instance().loadAll();
    const auto data = reply();
    for (auto _ : state) {
        ModelCenter::instance().fill(data);
        benchmark::DoNotOptimize(Tank::instance().getAllTankIdsForSort().data());
    }
}
BENCHMARK(BM_FillFiveHundredShipsAFullLineUpAnd300Parts)->Unit(benchmark::kMillisecond);

// The reply with every officer kind owned, 300 medals and 32 crew members, each slot seating an officer,
// wearing six medals and crewed by four.
nlohmann::json withOfficersMedalsAndCrew(nlohmann::json data) {
    const auto officers = officerBookCfg::idsInOrder();
    const char* const medalTypes[] = {"20101", "30101", "40101", "50101", "10905", "10906"};
    nlohmann::json crew = nlohmann::json::object();
    auto& slots = data["lineup"]["info"];
    for (std::size_t n = 0; n < slots.size(); ++n) {
        nlohmann::json medals = nlohmann::json::array(), members = nlohmann::json::array();
        for (std::size_t m = 0; m < 6; ++m)
            medals.push_back("m" + std::to_string(n * 6 + m));
        for (std::size_t c = 0; c < 4; ++c) {
            const std::string id = "c" + std::to_string(101 + n * 4 + c);
            members.push_back(id);
            crew[id] = {
                {"quality", 1 + c}, {"level", 1 + n}, {"rank", 1}, {"skill", nlohmann::json::object()}};
        }
        slots[n]["officer"] = officers[n];
        slots[n]["medal"] = medals;
        slots[n]["crew"] = members;
    }
    nlohmann::json info = nlohmann::json::object(), pieces = nlohmann::json::object();
    for (std::size_t n = 0; n < officers.size(); ++n) {
        info[officers[n]] = {{"level", 1 + n % 80}, {"change", n % 8}};
        pieces[officers[n]] = n % 20;
    }
    nlohmann::json medals = nlohmann::json::object();
    for (int n = 0; n < 300; ++n)
        medals["m" + std::to_string(n)] = {
            {"t", medalTypes[n % 6]}, {"lv", 1 + n % 40}, {"clv", n % 4}, {"ep", n}};
    data["user"] = {{"level", 80}, {"gold", 1000000}};
    data["officer"] = {{"info", info}, {"pinfo", pieces}, {"sinfo", nlohmann::json::object()}};
    data["medal"] = {{"info", medals}, {"handbook", nlohmann::json::object()}};
    data["crew"] = {{"info", crew}, {"pinfo", nlohmann::json::object()}};
    return data;
}

void BM_FillWithNinetyFiveOfficersAndThreeHundredMedals(benchmark::State& state) {
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    GameConfigStore::instance().loadAll();
    // Badges are set as the app sets them, without a tree to tell.
    ModelServices::setRedPoint([](const std::string&, bool, std::optional<double>) {});
    const auto data = withOfficersMedalsAndCrew(reply());
    for (auto _ : state) {
        ModelCenter::instance().fill(data);
        benchmark::DoNotOptimize(Medal::instance().getMedalsForUpgrade().data());
    }
    state.counters["officers"] = static_cast<double>(Officer::instance().getSortTb().size());
    state.counters["medals"] = static_cast<double>(Medal::instance().getSortedMedalKeys().size());
}
BENCHMARK(BM_FillWithNinetyFiveOfficersAndThreeHundredMedals)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
