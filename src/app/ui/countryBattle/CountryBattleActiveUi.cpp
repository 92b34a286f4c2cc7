#include "app/ui/countryBattle/CountryBattleActiveUi.h"

#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/models/CountryBattle.h"
#include "app/network/base.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "engine/core/JsonRead.h"

namespace {

constexpr std::size_t kWindows = 3;

// s1, s2 and s3; none without start times.
std::vector<double> windowStarts() {
    std::vector<double> starts = CountryBattle::instance().startTimes();
    if (starts.empty()) return starts;
    starts.resize(kWindows, 0);
    return starts;
}

}  // namespace

std::optional<std::string> CountryBattleActiveUi::overTime() {
    const double last = engine::numberOr(countryMapActiveCfg::get("activelast"), 0);
    const double now = base().serverTime;
    for (double start : windowStarts())
        if (CountryBattleUtil::windowHolds(start, last, now, true)) return formatSecond(start + last - now);
    return std::nullopt;
}

std::optional<std::string> CountryBattleActiveUi::ShowTime() {
    const double now = base().serverTime;
    for (double start : windowStarts())
        if (CountryBattleUtil::windowHolds(start - kLeadSeconds, kLeadSeconds, now, true))
            return formatSecond(start - now);
    return std::nullopt;
}
