/*
 * Turns ship ids, refit levels and computer rivals' numbers into texts and qualities, keeping no
 * state.
 */
#include "app/ui/arena/ArenaShips.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/tankCfg.h"

namespace arena {

namespace {
constexpr long long kTopRefit = 6;
constexpr int kRaisedQuality = 5;
}  // namespace

int typeQuality(const std::string& shipId) {
    return static_cast<int>(tankCfg::quality(shipId).value_or(1));
}

// Both conditions must hold: quality 5 at refit 6 gives 6, but quality 5 at refit 5 stays 5 and
// quality 4 at refit 6 stays 4.
int shipQuality(const std::string& shipId, long long refit) {
    const int quality = typeQuality(shipId);
    return quality == kRaisedQuality && refit == kTopRefit ? kRaisedQuality + 1 : quality;
}

std::string shipName(const std::string& shipId, long long refit) {
    std::string name = getlocal("tank" + shipId);
    if (refit != 0 && refit != kTopRefit) name += "+" + std::to_string(refit);
    return name;
}

std::string npcName(long long number) {
    return getlocal("arena_npc_" + std::to_string(number));
}

}  // namespace arena
