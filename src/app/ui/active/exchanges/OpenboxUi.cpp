/*
 * Sets up the shared points page for chest opening: the constructor hands it the activity key and
 * the text keys, and makeRow supplies the row for a reward key when the list asks for one.
 */
#include "app/ui/active/exchanges/OpenboxUi.h"

#include "app/ui/active/exchanges/OpenboxCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, OpenboxUi);

OpenboxUi::OpenboxUi()
    : PointsExchangeUi(uiPath("active", "OpenboxUi"), {.activityKey = kKey,
                                                       .title = "limActivity_openbox",
                                                       .titlePlate = "labelSprite",
                                                       .description = "openboxDes2",
                                                       .shopButtonTitle = "openboxGet"}) {}

std::shared_ptr<BaseUi> OpenboxUi::makeRow(const std::string& key) {
    return BaseUi::make<OpenboxCellUi>(key);
}
