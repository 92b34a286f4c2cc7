/*
 * Gives PointsExchangeUi the layout, activity key and texts of this page and builds a
 * buypaperCellUi for each row key it is asked for; the exchange itself runs in the base class.
 */
#include "app/ui/active/exchanges/buypaperUi.h"

#include "app/ui/active/exchanges/buypaperCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, buypaperUi);

buypaperUi::buypaperUi()
    : PointsExchangeUi(uiPath("active", "buypaperUi"), {.activityKey = kKey,
                                                        .title = "limActivity_buypaper",
                                                        .titlePlate = "sprite1",
                                                        .description = "buypaperDes2",
                                                        .shopButtonTitle = "buycard_gotoShop"}) {}

std::shared_ptr<BaseUi> buypaperUi::makeRow(const std::string& key) {
    return BaseUi::make<buypaperCellUi>(key);
}
