/*
 * Turns the server's sign-in record and a day's row into answers for the cells. `record` and
 * `dayOf` take snapshots with their numbers brought into range, and the other functions work on
 * these alone, so one pair of snapshots gives consistent answers.
 */
#include "app/ui/event/MonthSignRules.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/models/GameEvent.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"

namespace monthSign {

namespace {
long long whole(const nlohmann::json& record, const char* field) {
    return engine::wholeOr(engine::member(record, field), 0, field);
}
}  // namespace

// Out-of-range numbers are pulled in: `num` 30 becomes 25 and -1 becomes 0. The two flags are true
// only for exactly 1.
Record record() {
    const nlohmann::json& data = GameEvent::instance().getMonthsignData();
    Record record;
    record.num = std::clamp(whole(data, "num"), 0LL, kMonthDays);
    record.k = std::max(0LL, whole(data, "k"));
    record.mk = std::clamp(whole(data, "mk"), 0LL, kMonthDays);
    record.flag = whole(data, "flag") == 1;
    record.vip = whole(data, "vip") == 1;
    return record;
}

Day dayOf(long long index, const nlohmann::json& dayRow) {
    return {.index = index,
            .dayVip = std::max(0LL, engine::wholeOr(engine::member(dayRow, "vip"), 0, "vip")),
            .playerVip = Player::instance().vip()};
}

bool isSigned(const Day& day, const Record& record) {
    return day.index <= record.num;
}

// With `num` 4 and `flag` unset, day 5 is open. The VIP claim needs `flag` set, so the two kinds
// are never open together.
bool isOpenForSignIn(const Day& day, const Record& record) {
    return day.index == record.num + 1 && !record.flag;
}

bool isOpenForVipClaim(const Day& day, const Record& record) {
    return day.index == record.num && record.flag && day.dayVip > 0 && day.playerVip >= day.dayVip &&
           !record.vip;
}

std::string strReceive(const Day& day, const Record& record) {
    std::string status;
    // Open is tested first, since a day with its VIP claim open also counts as signed. The last
    // case has an index above `num`: day 9 with `num` 4 gives 5.
    if (isOpen(day, record))
        status = getlocal("monthsign_strReceive2");
    else if (isSigned(day, record))
        status = getlocal("monthsign_strReceive3");
    else
        status = getlocal("monthsign_strReceive1", {static_cast<double>(day.index - record.num)});
    return getlocal("monthsign_strReceive", {static_cast<double>(day.index), status});
}

Offer offerOf(const Day& day, const Record& record) {
    const Offer claimed{"GrowthPlanCellGet2", false};
    const Offer claim{"GrowthPlanCellGet", true};
    const Offer look{"confirm", false};
    if (day.index < record.num) return claimed;
    if (day.index == record.num) {
        if (!record.flag) return claim;
        // With `num` 5 and `flag` set, day 5 without a VIP level is claimed, and day 6 can only be
        // looked at.
        if (day.dayVip == 0 || day.playerVip < day.dayVip || record.vip) return claimed;
        return claim;
    }
    if (day.index == record.num + 1 && !record.flag) return claim;
    return look;
}

}  // namespace monthSign
