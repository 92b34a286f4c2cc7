/*
 * Shows the notice page in a web view whose limits come from the gate's address. policyOfGate
 * takes the scheme and the host out of that address, and init hands the result to the view before
 * it loads the page, so the limits are in place for the first load.
 */
#include "app/ui/option/NoticeDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/ServerCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, NoticeDialog);

NoticeDialog::NoticeDialog() : BaseDialog(uiPath("option", "NoticeDialog")) {}

engine::WebView::Policy NoticeDialog::policyOfGate(const std::string& gateUrl) {
    engine::WebView::Policy policy;
    const bool http = gateUrl.rfind("http://", 0) == 0;
    const bool https = gateUrl.rfind("https://", 0) == 0;
    // Any other scheme gets the default policy, with no host taken from the address.
    if (!http && !https) return policy;
    const std::size_t start = http ? 7 : 8;
    // The host starts after the 7 or 8 characters of the scheme and ends before a port, path,
    // query or fragment; with none of these it is the rest of the address.
    const std::size_t end = gateUrl.find_first_of(":/?#", start);
    policy.host = gateUrl.substr(start, end == std::string::npos ? std::string::npos : end - start);
    policy.allowHttp = http;
    return policy;
}

void NoticeDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("system_noticeTitle"));
    auto* panel = field("webViewPanel");
    if (!panel) return;
    webView_ = engine::WebView::create(panel->contentSize(), policyOfGate(serverCfg().gateUrl));
    webView_->setName("webView");
    panel->addChild(webView_);
    if (!webView_->loadURL(serverCfg().noticeUrl))
        engine::log("notice page: ", serverCfg().noticeUrl, " not shown: ", webView_->error());
}
