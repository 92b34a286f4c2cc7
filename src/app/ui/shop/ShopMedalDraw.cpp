/*
 * Sends medal explorations and turns a successful reply into the medals, extra reward and gold it
 * reports. A batch number is first mapped to the normal or advanced command and a size; batches
 * and single explorations then meet in one send, which checks the bag before it builds the
 * request. The class keeps no state of its own: gates, sale and bag count are read afresh from
 * configuration and models when asked for.
 */
#include "app/ui/shop/ShopMedalDraw.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Medal.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

ShopMedalDraw::Found ShopMedalDraw::Found::fromReply(const nlohmann::json& data) {
    Found found;
    for (const auto& medal : engine::arrayOr(engine::member(data, "medals"))) {
        std::string id = engine::valueText(medal);
        // A bad entry is logged and dropped while the rest keep their order, so the result can be
        // shorter than the list in the reply.
        if (id.empty()) {
            engine::log("ShopMedalDraw: a found medal is no id: ", medal.dump());
            continue;
        }
        found.medals.push_back(std::move(id));
    }
    found.extra = engine::textOr(engine::member(data, "extra"));
    found.costGold = engine::wholeOr(engine::member(data, "costgold"), 0, "costgold");
    return found;
}

std::optional<std::string> ShopMedalDraw::gateKey(int batch) {
    switch (batch) {
        case NormalTen:
            return "tenMedal";
        case NormalFifty:
            return "fifMedal";
        case AdvancedFifty:
            return "specialFifMedal";
        default:
            return std::nullopt;
    }
}

std::optional<long long> ShopMedalDraw::gateLevel(int batch) {
    const auto key = gateKey(batch);
    if (!key) return std::nullopt;
    const auto level = bigSwitchCfg::needLevel(*key);
    if (!level) return std::nullopt;
    return static_cast<long long>(*level);
}

bool ShopMedalDraw::isOpenToPlayer(int batch) {
    const auto level = gateLevel(batch);
    // A batch without a level counts as open, whether it has no gate key or the configuration
    // gives no level for it.
    return !level || Player::instance().vip() >= *level;
}

long long ShopMedalDraw::medalsHeld() {
    const nlohmann::json& medals = Medal::instance().get("info");
    // The kind is tested because size() of a JSON number or string is 1, which would count as one
    // medal.
    return medals.is_object() || medals.is_array() ? static_cast<long long>(medals.size()) : 0;
}

bool ShopMedalDraw::refuseAtLimit() {
    // The bag's rule everywhere: the medals held now, not what the batch would bring.
    if (medalsHeld() < Medal::getMedalsUpperLimit()) return false;
    CommonDialogTool::tips(getlocal("buyMedalMax_error"));
    return true;
}

std::optional<double> ShopMedalDraw::saleRate() {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey("medalsale");
    if (!state.is_object()) return std::nullopt;
    const double now = static_cast<double>(base().serverTime);
    const auto start = engine::numberOf(engine::member(state, "st"));
    const auto end = engine::numberOf(engine::member(state, "et"));
    // The start is inclusive and the end exclusive: with st 100 and et 200 the sale runs at 100
    // and is over at 200. A missing bound leaves that side open.
    if ((end && now >= *end) || (start && now < *start)) return std::nullopt;
    const auto rate =
        engine::numberOf(engine::member(ActivityCfg::instance().getCfgByKey("medalsale"), "rate"));
    if (!rate || *rate <= 0) return std::nullopt;
    return rate;
}

std::string ShopMedalDraw::salePrice(double price, double rate) {
    return engine::numberText(price * rate);
}

bool ShopMedalDraw::send(BaseUi& screen, bool advanced, int spy, Done done) {
    if (refuseAtLimit()) return false;
    // The reply arrives after this call has returned, so the handler takes ownership of done.
    auto callback =
        onSuccess([done = std::move(done)](const nlohmann::json& data) { done(Found::fromReply(data)); });
    if (advanced)
        screen.requests().buyadvancedmedal(spy, std::move(callback));
    else
        screen.requests().buycommonmedal(spy, std::move(callback));
    return true;
}

bool ShopMedalDraw::sendBatch(BaseUi& screen, int batch, Done done) {
    // Checked first because the mappings below accept any number: 7 would go out as a normal ten.
    if (!isBatch(batch)) return false;
    return send(screen, isAdvanced(batch), spyOf(batch), std::move(done));
}
