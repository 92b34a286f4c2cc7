#pragma once
// What a use of one item gave: the first reward of the result with its name, count and description. Its
// again button uses the same item once more (with the inventory's refusals); a success calls the
// inventory's refresh, shows the new result and closes this dialog, a refusal or a failure leaves it open
// with its toast. OK closes it. The arena's token dialog shares this layout with a class of its own.

#include <functional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class StorageUseOneDialog : public BaseDialog {
  public:
    using Refresh = std::function<void()>;

    StorageUseOneDialog(std::string itemId, std::string rewards, Refresh refresh = {});

    const std::string& itemId() const { return itemId_; }
    const std::string& rewards() const { return rewards_; }

  protected:
    void init() override;
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void btnAgainClick();
    void btnOkClick();
    void btnCloseClick();

    std::string itemId_;
    std::string rewards_;
    Refresh refresh_;
};
