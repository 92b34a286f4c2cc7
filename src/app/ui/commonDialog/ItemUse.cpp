/*
 * Takes the use of an item from the client's checks to the handled reply. `use` asks `allowed`
 * first and stops at a refusal, then picks the request by kind and gives it one answer handler,
 * which checks the reply, builds the outcome and calls `done`. `boxPoints` and `offersFifty` read
 * the activity, the VIP table and the player at each call, so a batch's points follow the state
 * when the reply arrives, while its fifty flag follows the state when the request is sent.
 */
#include "app/ui/commonDialog/ItemUse.h"

#include <algorithm>
#include <array>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/itemCfg.h"
#include "app/config/gameConfig/medalShopCfg.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Medal.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"

namespace {

void tipNotEnough(const std::string& itemId) {
    CommonDialogTool::tips(getlocal("item_" + itemId) + getlocal("not_enough"));
}

// The boxes and keys whose use counts for the box-opening activity, by the points entry they earn under.
constexpr std::array<const char*, 3> kSpecialBoxes = {"1014", "1018", "1101"};
constexpr std::array<const char*, 3> kAdvancedBoxes = {"1015", "1019", "1102"};

bool among(const std::array<const char*, 3>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool ItemUse::allowed(const std::string& itemId, Kind kind) {
    const Storage& store = Storage::instance();
    if (store.getItemNumById(itemId) <= 0) {
        tipNotEnough(itemId);
        return false;
    }
    // The cap itself already refuses: with a maximum of 100, 99 medals pass and 100 do not. A
    // maximum that can't be read counts as 0, which refuses the box even with no medal held.
    if (kind == Kind::One && itemId == kMedalBox) {
        const nlohmann::json& medals = Medal::instance().get("info");
        const auto held = static_cast<double>(medals.is_object() || medals.is_array() ? medals.size() : 0);
        if (held >= engine::numberOrTextOr(medalShopCfg::get("maxMedalNum"), 0)) {
            CommonDialogTool::tips(getlocal("buyMedalMax_error"));
            return false;
        }
    }
    if (kind != Kind::TenPlain &&
        engine::numberOrTextOr(engine::member(itemCfg::get(itemId), "iskey"), 0) == 1) {
        const nlohmann::json& boxes = engine::member(itemCfg::get(itemId), "keyId");
        long long held = 0;
        // One box of any listed kind is enough, so the counts are summed: 0, 0 and 2 held pass. An
        // empty list sums to 0 and refuses the key.
        for (const auto& box : engine::arrayOr(boxes))
            held += store.getItemNumById(engine::valueText(box));
        if (held == 0) {
            // The toast names just the first box of the list, though all of them are missing.
            tipNotEnough(boxes.is_array() && !boxes.empty() ? engine::valueText(boxes[0]) : "");
            return false;
        }
    }
    return true;
}

bool ItemUse::use(const BaseUi& owner, const std::string& itemId, Kind kind, Done done) {
    if (!allowed(itemId, kind)) return false;
    // The requests are guarded by the owner's lifetime, so the pointer holds while the answer runs.
    const BaseUi* asker = &owner;
    // The handler owns its copies of the id and the kind and takes over `done`, since the caller's
    // arguments may be gone when the reply comes. One case of the switch runs, so the handler is
    // moved once.
    auto answered = [asker, itemId, kind, done = std::move(done)](const engine::Reply& reply) {
        // With the screen out of the scene the reply still goes through `checkServerData`, but no
        // outcome is built.
        if (!asker->isRunning()) {
            base().checkServerData(reply, false);
            return;
        }
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            CommonDialogTool::tips(getlocal("storage_open_box_fail"));
            return;
        }
        Outcome outcome;
        // The outcome takes its own copy, as the envelope ends with this call. `done` gets a
        // reference to a local and must copy what it keeps.
        outcome.data = engine::member(envelope, "data");
        outcome.rewards = engine::valueText(engine::member(outcome.data, "rewards"));
        if (kind == Kind::Ten) {
            CommonDialogTool::tips(getlocal("storage_open_box_success"));
            // The points follow the number of uses the server reports, not the size of the batch
            // asked for.
            outcome.points =
                boxPoints(itemId, engine::numberOrTextOr(engine::member(outcome.data, "usenum"), 0));
        }
        if (done) done(outcome);
    };
    switch (kind) {
        case Kind::One:
            owner.requests().storageUseItem(itemId, std::move(answered));
            break;
        case Kind::Ten:
            owner.requests().storageTenUseItem(itemId, offersFifty(itemId), std::move(answered));
            break;
        case Kind::TenPlain:
            owner.requests().storageUseTenItem(itemId, std::move(answered));
            break;
    }
    return true;
}

std::optional<double> ItemUse::boxPoints(const std::string& itemId, double usenum) {
    const bool special = among(kSpecialBoxes, itemId);
    if (!special && !among(kAdvancedBoxes, itemId)) return std::nullopt;
    const nlohmann::json& openbox = Activity::instance().getOpenBox();
    if (!openbox.is_object()) return std::nullopt;
    // With an `et` of 1000, a server time of 998 still counts and 999 no longer does.
    if (engine::numberOrTextOr(engine::member(openbox, "et"), 0) - 1 <=
        static_cast<double>(base().serverTime))
        return std::nullopt;
    const nlohmann::json& points = engine::member(ActivityCfg::instance().getCfgByKey("openbox"), "points");
    // An entry of 5 and 10 opened earn 50. A missing entry gives 0 points rather than none,
    // because the activity is running.
    return engine::numberOrTextOr(engine::member(points, special ? "1018" : "1019"), 0) * usenum;
}

std::optional<long long> ItemUse::fiftyLockLevel() {
    // Rows are read upwards and the highest level is included, so the first match is the lowest:
    // marks 0, 1, 2, 2 on levels 0 to 3 answer 2.
    for (long long level = 0; level <= vipCfg::highestLevel(); ++level)
        if (engine::numberOrTextOr(engine::member(vipCfg::row(level), "autoChestFiftyOpen"), 0) == 2)
            return level;
    return std::nullopt;
}

bool ItemUse::offersFifty(const std::string& itemId) {
    const auto lock = fiftyLockLevel();
    // Without a marked row nobody is offered fifty. The bound is inclusive: a lock level of 5
    // admits VIP 5.
    return lock && *lock <= Player::instance().vip() && itemCfg::type(itemId) == 1;
}

std::string ItemUse::tenAgainTitle(const std::string& itemId) {
    return getlocal(offersFifty(itemId) ? "storage_usefifty_again" : "storage_useten_again");
}
