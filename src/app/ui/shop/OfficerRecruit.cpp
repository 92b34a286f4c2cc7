/*
 * Turns a recruit kind into the row to request, its price in items and a list of results. recruit
 * picks the row, decides whether the single one is free, checks the items held, sends the request
 * and hands the parsed reply to the caller's callback. It decides with the same public queries a
 * screen can call beforehand, so a price or countdown shown from them rests on the same rules.
 */
#include "app/ui/shop/OfficerRecruit.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/officerSpyCfg.h"
#include "app/config/gameConfig/officerSpyRndCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Officer.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonNewDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace OfficerRecruit {

// The rows do not follow the order of the kinds, so each is listed. An unknown kind has no row,
// and recruit then refuses it.
std::optional<int> tenRow(int kind) {
    switch (kind) {
        case 1:
            return 6;
        case 2:
            return 7;
        case 3:
            return 5;
        default:
            return std::nullopt;
    }
}

std::string itemOf(int row) {
    return officerSpyCfg::itemId(row).value_or("");
}

long long held(int row) {
    const std::string item = itemOf(row);
    // A row without an item counts as none held, without asking the storage.
    return item.empty() ? 0 : Storage::instance().getItemNumById(item);
}

std::string itemIcon(int kind) {
    // The picture number is one above the kind: kind 1 uses number 2. Kinds out of range take the
    // nearest valid picture.
    return "ccs/UiImages/common/common_general_" + std::to_string(std::clamp(kind, 1, kKinds) + 1) + ".png";
}

std::optional<long long> freeIn(int kind) {
    // No value means that the kind has no free recruit at all, which differs from 0, free right
    // now.
    if (kind != 2 && kind != 3) return std::nullopt;
    const auto& officer = Officer::instance();
    const long long last = kind == 2 ? officer.getLastSpy2Time() : officer.getLastSpy3Time();
    const long long cooldown = engine::wholeOr(engine::member(officerSpyCfg::row(kind), "cd"), 0, "cd");
    // With the last one at 1000 and a cooldown of 600, server time 1200 leaves 400 seconds, and
    // from 1600 on it is 0.
    return std::max(0LL, last + cooldown - base().serverTime);
}

bool freeDue(int kind) {
    const auto left = freeIn(kind);
    return left && *left == 0;
}

std::string qualityRange(int kind) {
    const auto range = officerSpyRndCfg::qualityRange(kind);
    if (!range) return "1-4";
    return std::to_string(range->first) + "-" + std::to_string(range->second);
}

std::vector<OfficerResult> results(const nlohmann::json& data, std::size_t most) {
    std::vector<OfficerResult> out;
    const auto& list = engine::arrayOr(engine::member(data, "officers"));
    for (const auto& entry : list) {
        if (!entry.is_object()) {
            engine::log("officer recruit: a result that is no record is skipped");
            continue;
        }
        // Tested before adding, so the message appears only when there really is a record too
        // many. With a limit of 1, the second record ends the loop; skipped entries do not count.
        if (out.size() == most) {
            engine::log("officer recruit: the reply holds more than ", most,
                        " results; the rest are left out");
            break;
        }
        OfficerResult result;
        result.officerId = engine::valueText(engine::member(entry, "officerId"));
        result.num = std::max(0LL, engine::wholeOr(engine::member(entry, "num"), 0, "num"));
        result.turn = engine::wholeOr(engine::member(entry, "turn"), 0, "turn") == 1;
        out.push_back(std::move(result));
    }
    return out;
}

bool recruit(BaseUi& screen, int kind, bool ten, Done done) {
    // A single recruit uses the kind itself as its row.
    const std::optional<int> row = ten ? tenRow(kind) : std::optional<int>(kind);
    if (!row || kind < 1 || kind > kKinds) return false;
    // Only a single recruit can be free; ten at once cost items even when the free one is due.
    const bool free = !ten && freeDue(kind);
    const long long cost = ten ? kTenCount : 1;
    if (!free && held(*row) < cost) {
        CommonDialogTool::tips(getlocal("item_" + itemOf(*row)) + getlocal("not_enough"));
        if (kind == 2 || kind == 3) BaseUi::make<CommonNewDialog>(3, "officerItemCfg")->show();
        return false;
    }
    // The callback moves into the handler because the reply comes after this function has
    // returned. True therefore means that the request was sent, not that it succeeded; when false
    // is returned, done is never called.
    screen.requests().BuyOfficer(*row, free ? 1 : 0,
                                 onSuccess([done = std::move(done), ten](const nlohmann::json& data) {
                                     done(results(data, ten ? kTenCount : 1));
                                 }));
    return true;
}

}  // namespace OfficerRecruit
