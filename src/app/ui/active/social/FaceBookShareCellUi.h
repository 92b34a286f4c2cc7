#pragma once
// One entry of the share page: its rewards as icons a third of the panel apart (the precious ones
// highlighted), the line of what it asks for, and one button that follows the entry's state every frame:
// 1 (or none) locked, 2 shares through the phone, 3 claims the reward, 4 claimed.

#include <functional>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class FaceBookShareCellUi : public BaseListViewCellUi {
  public:
    static constexpr const char* kKey = "facebookshare";
    static constexpr int kShareKind = 2;
    static constexpr int kClaimState = 3;

    FaceBookShareCellUi(int entry, std::function<void()> callback = {});

    // The entry's state in the share state, 1 when it has none.
    static int stateOf(int entry);

    void GetButtonClick();
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    std::string rewards() const;

    int entry_;
    std::function<void()> callback_;
};
