#pragma once
// What the two exchange shops share: the arena score shop (kind 1) and the honour shop (kind 2) each list
// the rows of their table and count purchases in a record the server keeps, a map from the row id as a
// decimal text to the times bought. Any other kind is a shop with no rows, record or balance.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace arenaExchange {

constexpr int kScoreShop = 1;
constexpr int kHonourShop = 2;
constexpr long long kNoLimit = -1;
constexpr long long kOnceOnly = -2;
// The advancement part's item, listed only while its feature is switched on.
constexpr const char* kAdvancementPart = "1246";

// The shop's table rows, an empty object for a kind without one.
const nlohmann::json& rows(int showType);
// The row of `id`, null when the shop has none.
const nlohmann::json& row(int showType, long long id);
// The purchase record: `info.shop` of the arena table or of the military record; empty when absent.
const nlohmann::json& purchases(int showType);
// The balance the shop is paid in: the arena score or the honour.
double balance(int showType);
long long boughtCount(const nlohmann::json& record, long long id);
bool isBought(const nlohmann::json& record, long long id);
bool isOnceOnly(const nlohmann::json& row);
// The row ids in list order (by `rank`), without once-only rows already bought and, unless the
// advancement part is switched on, without rows that offer it.
std::vector<long long> listedIds(int showType);
// The ids present in the record.
std::vector<std::string> boughtIds(const nlohmann::json& record);

}  // namespace arenaExchange
