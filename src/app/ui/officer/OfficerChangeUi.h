#pragma once
// The redeem page of the officer hub: the two officer currencies held over one row for each officer kind
// that they buy, in catalogue order (`sortId`). The holdings redraw whenever the model's change.

#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class OfficerChangeUi : public BaseUi {
  public:
    OfficerChangeUi();

    ListView* list() const { return list_; }
    const std::vector<std::string>& shownIds() const { return shown_; }

  protected:
    void bindUiNode() override;
    void fastTick(double dt) override;

  private:
    ListView* list_ = nullptr;
    std::vector<std::string> shown_;
};
