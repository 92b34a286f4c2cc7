#pragma once
// One reward tier of the invitation page: its title (friends needed against friends invited), its rewards
// a third of the panel apart (the precious ones highlighted) and the claim button: enabled once enough
// friends joined and the tier is not claimed, disabled and titled "GrowthPlanCellGet2" once claimed.

#include <functional>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class InviteFriendsCellUi : public BaseListViewCellUi {
  public:
    static constexpr const char* kKey = "facebookinvit";

    InviteFriendsCellUi(int tier, std::function<void()> callback = {});

    void GetButtonClick();

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    int tier_;
    std::function<void()> callback_;
};
