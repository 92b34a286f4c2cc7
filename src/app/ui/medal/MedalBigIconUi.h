#pragma once
// The large medal icon on its plate and backdrop, shown by medal type.

#include <string>

#include "app/core/ui/BaseUi.h"

class MedalBigIconUi : public BaseUi {
  public:
    MedalBigIconUi();

    void setMedalType(const std::string& medalType);
    const std::string& medalType() const { return medalType_; }

  private:
    std::string medalType_;
};
