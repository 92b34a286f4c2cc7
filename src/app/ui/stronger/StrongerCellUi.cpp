/*
 * Fills a guide row from the configuration record found by category and row number, and carries
 * out its go button. The record is looked up afresh for the texts and again for the tap, so the
 * cell stores just the two numbers.
 */
#include "app/ui/stronger/StrongerCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/strongerCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, StrongerCellUi, int, int);
static const DevOpener devOpener{
    "StrongerCellUi",
    {.arguments = {{"category", DevOpener::Kind::Number}, {"row", DevOpener::Kind::Number}},
     .sample = "1,1"}};

StrongerCellUi::StrongerCellUi(int category, int row, std::function<void()> onGo)
    : BaseListViewCellUi(uiPath("stronger", "StrongerCellUi")),
      category_(category),
      row_(row),
      onGo_(std::move(onGo)) {
    FLEET_HANDLERS(StrongerCellUi, goButtonClick);
}

const nlohmann::json& StrongerCellUi::record() const {
    // StrongerDialog numbers the rows from 1, so row_ 1 is the category's first record.
    return listAt(engine::member(strongerCfg::category(category_), "rows"), row_);
}

void StrongerCellUi::bindUiNode() {
    const auto& row = record();
    setStringForLabel("titleLabel", getlocal(engine::textOr(engine::member(row, "title"), "")));
    setStringForLabel("descLabel", getlocal(engine::textOr(engine::member(row, "desc"), "")));
    const std::string icon = engine::textOr(engine::member(row, "icon"), "");
    // A row without an icon keeps the picture its layout came with.
    if (!icon.empty()) loadTextureForSprite(field<engine::Sprite>("iconSprite"), icon);
}

void StrongerCellUi::bindLocalString() {
    setLocalStringForButton("goButton", "stronger_go");
}

void StrongerCellUi::goButtonClick() {
    const std::string screen = engine::textOr(engine::member(record(), "open"), "");
    // The screen opens before onGo_ runs, because in the guide onGo_ closes the dialog this cell
    // belongs to. A row that names no screen still calls onGo_.
    if (!screen.empty()) BaseDialog::openDialogUi(screen);
    if (onGo_) onGo_();
}
