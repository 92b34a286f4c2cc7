/*
 * A list row that shows one way to get schemes and leads there on a tap. The tap handler hands the
 * row's id to the static `follow`, which needs no row, so other code can take the same route.
 * `follow` turns the id into a tab, brings up the screen on it and closes the source dialogs last.
 */
#include "app/ui/painting/PaintingLinkCell.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/painting/PaintingDialog.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, PaintingLinkCell, std::string);
static const DevOpener devOpener{"PaintingLinkCell",
                                 {.arguments = {{"linkId", DevOpener::Kind::Text}}, .sample = "1"}};

PaintingLinkCell::PaintingLinkCell(std::string linkId)
    : BaseListViewCellUi(uiPath("painting", "PaintingLinkCell")), linkId_(std::move(linkId)) {
    FLEET_HANDLERS(PaintingLinkCell, btnLinkClick);
}

void PaintingLinkCell::bindLocalString() {
    // The id becomes part of a text key, so for an id that is not plain the label is left
    // untouched.
    if (isPlainId(linkId_)) setLocalStringForLabel("txtContent", "painting_link_" + linkId_);
}

void PaintingLinkCell::btnLinkClick() {
    follow(linkId_);
}

void PaintingLinkCell::follow(const std::string& linkId) {
    const char* tab = linkId == "1"   ? PaintingDialog::kCombineTab
                      : linkId == "2" ? PaintingDialog::kExchangeTab
                                      : nullptr;
    // An id such as "3" ends here with the tip, so the source dialogs stay open.
    if (!tab) {
        CommonDialogTool::tips(getlocal("unopened"));
        return;
    }
    if (auto open = std::dynamic_pointer_cast<PaintingDialog>(BaseDialog::getDialogForName("PaintingDialog")))
        open->switchTab(tab);
    else
        BaseUi::make<PaintingDialog>(std::string(tab))->show();
    for (const auto& dialog : BaseDialog::showingDialog())
        if (dialog->className() == "PaintingLinkDialogForOne" ||
            dialog->className() == "PaintingLinkDialogForAll")
            dialog->close();
}
