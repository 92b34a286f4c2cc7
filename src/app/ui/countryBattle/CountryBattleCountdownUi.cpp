#include "app/ui/countryBattle/CountryBattleCountdownUi.h"

#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/models/ServerBattle.h"
#include "app/network/base.h"
#include "engine/core/JsonRead.h"

double CountryBattleCountdownUi::checkPeakWarTime(bool entrance) {
    const auto starts = ServerBattle::instance().startTimes();
    const double last = engine::numberOr(countryMapActiveCfg::get("activelast"), 0);
    const double now = base().serverTime;
    if (!entrance) {
        if (starts.empty()) return -1;
        for (double start : starts)
            if (start <= now && now <= start + last) return start + last - now > 0 ? start + last - now : 0;
        return 0;
    }
    for (double start : starts) {
        if (start <= now && now <= start + last) return 0;
        if (start - kLeadSeconds <= now && now <= start) return start - now;
    }
    return -1;
}
