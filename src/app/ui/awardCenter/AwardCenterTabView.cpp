/*
 * Routes a tab view's close, from its frame or from elsewhere, to the nearest dialog above it.
 */
#include "app/ui/awardCenter/AwardCenterTabView.h"

#include "app/config/GlobalFunctions.h"
#include "app/ui/commonDialog/CommonNewUi.h"

void AwardCenterTabView::setUpFrame(const std::string& titleKey) {
    auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"));
    if (!frame) return;
    frame->setTitle(getlocal(titleKey));
    frame->setCloseCallback(guarded([this] { close(); }));
}

BaseDialog* AwardCenterTabView::host() const {
    // The search starts at the parent, so a view never finds itself and close() cannot call itself
    // through host().
    for (engine::Node* node = parent(); node; node = node->parent())
        if (auto* dialog = dynamic_cast<BaseDialog*>(node)) return dialog;
    return nullptr;
}

void AwardCenterTabView::close() {
    // Closing the host may release this view while the method is still running, so a reference is
    // held until it returns.
    auto keep = shared_from_this();
    if (auto* dialog = host())
        dialog->close();
    else
        BaseDialog::close();
}
