#pragma once
// The notice page that the gate hosts (serverCfg's `noticeUrl`) in a web view the size of `webViewPanel`.
// Pages come from the gate's host alone, over https, or over http where the gate itself is an http
// address (the development gate).

#include <memory>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "engine/ui/WebView.h"

class NoticeDialog : public BaseDialog {
  public:
    NoticeDialog();

    // The policy of the gate `gateUrl`: its host, and http only when the gate is http.
    static engine::WebView::Policy policyOfGate(const std::string& gateUrl);

    engine::WebView* webView() const { return webView_.get(); }

  protected:
    void init() override;

  private:
    std::shared_ptr<engine::WebView> webView_;
};
