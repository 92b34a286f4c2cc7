#pragma once
// The new-comment prompt: the rewards that the server offers for a new store review (the new-comment
// record's `rewards`) side by side, scrolling sideways when they do not fit; a button that claims them and
// opens the phone's store review page at once, and a close button that reports the dismissal with the
// opener's prompt kind. A tap beside the box closes it without a report.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class CommonWeChatDialog : public BaseDialog {
  public:
    explicit CommonWeChatDialog(nlohmann::json newCommentKey);

    ListView* listView() const { return listView_; }

    void closeButtonClick() override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void weChatButtonClick();

    nlohmann::json newCommentKey_;
    nlohmann::json newCommentData_;
    ListView* listView_ = nullptr;
};
