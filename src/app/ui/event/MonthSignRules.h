#pragma once
// The monthly sign-in's day rules, on the server's record read afresh at each use: which days are signed,
// which one is open for today's sign-in or for the VIP second claim, the status line of a day, and what a
// tap on a day offers. Shared by the sign-in page's cells and the older code-built cell.

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace monthSign {

constexpr long long kMonthDays = 25;

// The record's numbers as whole numbers in range: `num` and `mk` 0 to 25, `flag` and `vip` 1 or 0, `k`
// 0 when the record names no month.
struct Record {
    long long num = 0;
    long long k = 0;
    long long mk = 0;
    bool flag = false;
    bool vip = false;
};
Record record();

// One day of the month's list: day `index` with its row's VIP level `dayVip`, and the player's VIP level.
struct Day {
    long long index = 0;
    long long dayVip = 0;
    long long playerVip = 0;
};
Day dayOf(long long index, const nlohmann::json& dayRow);

bool isSigned(const Day& day, const Record& record);
bool isOpenForSignIn(const Day& day, const Record& record);
bool isOpenForVipClaim(const Day& day, const Record& record);
inline bool isOpen(const Day& day, const Record& record) {
    return isOpenForSignIn(day, record) || isOpenForVipClaim(day, record);
}

// The day's status line under its reward in the confirmation box.
std::string strReceive(const Day& day, const Record& record);

// What a tap on the day offers: the button's title key, and whether pressing it claims.
struct Offer {
    std::string titleKey;
    bool claims = false;
};
Offer offerOf(const Day& day, const Record& record);

}  // namespace monthSign
