#pragma once
// The reward centre: a framed dialog with two tabs over one content area, the system rewards
// (`AwardCenterUi`) and the mailbox (`AwardMailboxUi`), each view made the first time its tab shows and
// kept until the dialog closes. `showType` 2 opens on the mailbox, any other value on the system rewards;
// both views start their lists at the same `percent` of their height. The tab buttons carry the two
// badges of `SystemReward`.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class AwardCenterDialog : public BaseDialog {
  public:
    static constexpr const char* kRewardTab = "tab1Button";
    static constexpr const char* kMailboxTab = "tab2Button";

    explicit AwardCenterDialog(std::optional<int> showType = std::nullopt,
                               std::optional<double> percent = std::nullopt);
    ~AwardCenterDialog() override;

    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }
    int showType() const { return showType_; }
    double percent() const { return percent_; }

  protected:
    void init() override;
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    int showType_;
    double percent_;
    std::unique_ptr<TabViewComponent> tabViewComponent_;
};
