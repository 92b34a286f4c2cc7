#pragma once
// The promotion notice: the former and the new rank's badges and names over the upgrade backdrop, and the
// line "promoted to" with the new rank's name. Its confirm button removes it.

#include "app/core/ui/BaseUi.h"

// Above the dialogs, as the other one-shot notices.
inline constexpr int kNoticeOrder = 1000;

class MilitaryRankUpgradeUi : public BaseUi {
  public:
    MilitaryRankUpgradeUi(long long from, long long to);

    long long from() const { return from_; }
    long long to() const { return to_; }

  protected:
    void bindUiNode() override;

  private:
    long long from_;
    long long to_;
};
