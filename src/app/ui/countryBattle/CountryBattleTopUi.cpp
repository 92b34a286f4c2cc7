#include "app/ui/countryBattle/CountryBattleTopUi.h"

#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/models/CountryBattle.h"
#include "app/models/ServerBattle.h"
#include "app/network/base.h"
#include "app/ui/countryBattle/CountryBattleUtil.h"
#include "engine/core/JsonRead.h"

bool CountryBattleTopUi::checkActiveIsOpen(int countryType) {
    const WarMap& map = countryType == 2 ? static_cast<const WarMap&>(ServerBattle::instance())
                                         : static_cast<const WarMap&>(CountryBattle::instance());
    const double last = engine::numberOr(countryMapActiveCfg::get("activelast"), 0);
    const double now = base().serverTime;
    for (double start : map.startTimes())
        if (CountryBattleUtil::windowHolds(start, last, now, true)) return true;
    return false;
}
