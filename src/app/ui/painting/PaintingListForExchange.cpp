/*
 * Builds the exchange page's grid and fills it a single time, when the nodes are bound. There is
 * no tick handler here, so the order is the one `exchangeOrder` gave at that moment; the cells are
 * made from the ids in that order.
 */
#include "app/ui/painting/PaintingListForExchange.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/ui/painting/PaintingData.h"
#include "app/ui/painting/PaintingGrid.h"
#include "app/ui/painting/paintingExchangeCell.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, PaintingListForExchange);

PaintingListForExchange::PaintingListForExchange() : BaseUi(uiPath("painting", "PaintingListForExchange")) {}

PaintingListForExchange::~PaintingListForExchange() = default;

void PaintingListForExchange::bindUiNode() {
    grid_ = std::make_unique<PaintingGrid>(*this, paintingExchangeCell::kWidth, paintingExchangeCell::kHeight,
                                           getlocal("painting_exchange_none"), [](const std::string& id) {
                                               return BaseUi::make<paintingExchangeCell>(id);
                                           });
    grid_->show(paintingData::exchangeOrder());
}
