/*
 * Gives the alliance dialogs their common frame behaviour and help box as free functions without
 * state of their own. A dialog passes itself and its nested nodes in, and absent nodes are
 * skipped.
 */
#include "app/ui/alliance/AllianceDialogFrame.h"

#include <memory>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace AllianceDialogFrame {

void setUp(BaseDialog& dialog, BaseUi* frame) {
    // The cast gives null for a null frame and for one of another type, so one test covers both.
    auto* newUi = dynamic_cast<CommonNewUi*>(frame);
    if (!newUi) return;
    newUi->setTitle(getlocal("alliance"));
    newUi->setCloseCallback(dialog.guarded([&dialog] { dialog.close(); }));
}

void fitLink(engine::Button* link) {
    if (!link) return;
    const engine::Size title = link->titleLabel().contentSize();
    // A title of 120 by 24 gives a link of 130 by 29.
    link->setContentSize({title.width + 10, title.height + 5});
}

void showExplanation() {
    auto explanation =
        BaseUi::make<CommonExplainUi>(getlocal("explainTitle_Army"), getlocal("explainDesc_Army"));
    // The explanation node becomes the box's content, under the same title.
    BaseUi::make<CommonMsgBoxDialog>(getlocal("explainTitle_Army"), std::vector<CommonMsgBoxDialog::Button>{},
                                     CommonMsgBoxDialog::Content{std::shared_ptr<engine::Node>(explanation)})
        ->show();
}

}  // namespace AllianceDialogFrame
