/*
 * Offers one scheme for exchange: a `PaintingUnitCell` made without an instance shows the scheme,
 * and the button below carries the price from the scheme's `paintingchargeCfg` row. A click sends
 * the request, and only a successful reply opens the reveal.
 */
#include "app/ui/painting/paintingExchangeCell.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/paintingchargeCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/painting/PaintingData.h"
#include "app/ui/painting/PaintingObtain.h"
#include "app/ui/painting/PaintingUnitCell.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, paintingExchangeCell, std::string);
static const DevOpener devOpener{"paintingExchangeCell",
                                 {.arguments = {{"schemeId", DevOpener::Kind::Text}}, .sample = "11100010"}};

paintingExchangeCell::paintingExchangeCell(std::string schemeId)
    : BaseListViewCellUi(uiPath("painting", "paintingExchangeCell")), schemeId_(std::move(schemeId)) {
    FLEET_HANDLERS(paintingExchangeCell, btnExchangeClick);
}

void paintingExchangeCell::bindUiNode() {
    if (auto* holder = field("paintingCellNode")) {
        auto card = BaseUi::make<PaintingUnitCell>(schemeId_);
        card->setName("paintingUnitCell");
        holder->addChild(card);
        // The field holds the card weakly; the holder it was added to keeps it.
        setUserField("paintingUnitCell", std::weak_ptr<engine::Node>(card));
    }
    const nlohmann::json& row = paintingchargeCfg::get(schemeId_);
    // A row without `num` gives a price of 0, and one without `type` takes the icon of material 1.
    const long long price = engine::wholeOr(engine::member(row, "num"), 0, "num");
    setStringForButton("btnExchange", "    " + std::to_string(price));
    loadTextureForSprite(field<engine::Sprite>("spCostItem"),
                         paintingData::materialIcon(engine::wholeOr(engine::member(row, "type"), 1, "type")));
}

void paintingExchangeCell::btnExchangeClick() {
    // The reply comes later, so the callback carries its own copy of the id and does not touch the
    // cell, which may have left the list by then.
    const std::string scheme = schemeId_;
    requests().paintingExchange(
        scheme, onSuccess([scheme](const nlohmann::json&) { BaseUi::make<PaintingObtain>(scheme)->show(); }));
}
