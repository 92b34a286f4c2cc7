#include "app/ui/longMarch/LongMarchList.h"

#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/ScrollView.h"

namespace longMarchList {

namespace {
constexpr int kNoGuide = 100;
}

std::string oilLine() {
    const long long cap = engine::wholeOr(engine::member(gameCfg::get("oil"), "maxoil"), 0, "maxoil");
    return std::to_string(Player::instance().getOil()) + "/" + std::to_string(cap);
}

bool guidePending() {
    return Misc::instance().getLeadData() != kNoGuide;
}

bool lockForGuide(engine::ScrollView& list) {
    if (!guidePending()) return false;
    list.setTouchEnabled(false);
    listViewGlobalTouchBegin = true;
    return true;
}

void unlock(engine::ScrollView& list) {
    list.setTouchEnabled(true);
    listViewGlobalTouchBegin = false;
}

void followGuide(engine::ScrollView& list) {
    // The flag is the touch's own once the list is free, so it is cleared only as the lock ends.
    if (!lockForGuide(list) && !list.isTouchEnabled()) unlock(list);
}

}  // namespace longMarchList
