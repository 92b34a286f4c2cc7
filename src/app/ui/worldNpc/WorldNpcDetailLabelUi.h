#pragma once
// One row of the world boss's details (429 × 35): the subject in `label1`, its effect in `label2`.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class WorldNpcDetailLabelUi : public BaseListViewCellUi {
  public:
    WorldNpcDetailLabelUi(std::string subject, std::string effect);

  protected:
    void bindLocalString() override;

  private:
    std::string subject_;
    std::string effect_;
};
