#include "app/ui/countryBattle/CountryBattleCountdownUi.h"

#include <algorithm>

#include "app/config/gameConfig/globalCountryMapActiveCfg.h"
#include "app/models/ServerBattle.h"
#include "app/network/base.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, CountryBattleCountdownUi);

CountryBattleCountdownUi::CountryBattleCountdownUi()
    : BaseUi(uiPath("countryBattle", "CountryBattleCountdownUi")) {}

double CountryBattleCountdownUi::checkPeakWarTime(bool entrance) {
    const auto starts = ServerBattle::instance().startTimes();
    const double last = engine::numberOr(globalCountryMapActiveCfg::get("activelast"), 0);
    const double now = base().serverTime;
    if (!entrance) {
        if (starts.empty()) return -1;
        for (double start : starts)
            if (CountryBattleUtil::windowHolds(start, last, now, true))
                return std::max(0.0, start + last - now);
        return 0;
    }
    for (double start : starts) {
        if (CountryBattleUtil::windowHolds(start, last, now, true)) return 0;
        if (CountryBattleUtil::windowHolds(start - kLeadSeconds, kLeadSeconds, now, true)) return start - now;
    }
    return -1;
}
