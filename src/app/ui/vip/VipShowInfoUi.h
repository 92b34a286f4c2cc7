#pragma once
// The page of one VIP level on the VIP screen: the level's title, its privileges (each non-zero number of
// the level's vipCfg row, as "vip_privilege_" + field with its value) and its gift pack.

#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class VipShowInfoUi : public BaseUi {
  public:
    explicit VipShowInfoUi(long long level);

    // The privilege lines of a level, in the row's field order.
    static std::vector<std::string> privileges(long long level);

    long long level() const { return level_; }

  protected:
    void bindUiNode() override;

  private:
    long long level_;
};
