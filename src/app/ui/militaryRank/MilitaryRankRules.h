#pragma once
// What the military rank screens read alike: the rank state, the rank rows, the claim and promotion rules,
// the names and pictures of ranks, and the privilege each rank unlocks with its value as shown.
//
// The daily gems can be claimed when today's reward is not taken (`rflag` 0) and the rank pays gems; a
// promotion is possible when a next rank exists and the honour total reaches its `military`. Rank levels
// enter picture paths only as whole numbers of 1 to the table's rows.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace MilitaryRankRules {

long long level();
double honour();
// The number of ranks: the last row is the top rank.
long long topRank();
// The rank's `militaryRankCfg` row, null outside 1 to the top rank.
const nlohmann::json& row(long long rank);
long long gems(long long rank);
long long gold(long long rank);
long long military(long long rank);
bool canClaim();
bool canPromote();

std::string rankName(long long rank);
// "ccs/UiImages/icon/military_" + rank + ".jpg", rank 1's for a rank outside the table.
std::string rankImage(long long rank);
// The privilege number the rank unlocks ("m3" gives 3); none for rank 1 or an unreadable key.
std::optional<int> privilegeOf(long long rank);
// The rank whose row unlocks privilege `n`, if any.
std::optional<long long> rankOfPrivilege(int n);
// The privilege's value with its sign, "%" for kind 1: "+5%", "-1".
std::string privilegeValueText(int n);
std::string privilegeName(int n);

}  // namespace MilitaryRankRules
