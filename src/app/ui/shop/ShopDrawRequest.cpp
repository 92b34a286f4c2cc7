/*
 * Decides whether a draw can be paid for, then either explains the shortage or sends the request.
 * The free state is worked out once and serves both the token check and the flag sent, so the two
 * cannot disagree.
 */
#include "app/ui/shop/ShopDrawRequest.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/BaseUi.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/shop/ShopDrawKind.h"
#include "engine/core/JsonRead.h"

bool ShopDrawRequest::send(BaseUi& screen, int kind, Done done) {
    const ShopDrawKind draw(kind);
    const bool free = draw.isFree(base().serverTime);
    // A free draw passes with no tokens at all. Otherwise the full cost must be held: kind 7 with
    // 9 tokens is refused, since it spends 10.
    if (!free && draw.held() < draw.consumed()) {
        CommonDialogTool::tips(getlocal("item_" + draw.itemId()) + getlocal("not_enough"));
        if (draw.hasOffer()) SceneDialogs::open("CommonNewDialog", nlohmann::json::array({4, kind}));
        return false;
    }
    screen.requests().paperBuy(kind, free ? 1 : 0,
                               onSuccess([done = std::move(done)](const nlohmann::json& data) {
                                   done(ShopDrawResult::fromReply(data));
                               }));
    return true;
}
