#pragma once
// The roster page of the officer hub: one row for each owned officer in display order, made as it
// scrolls into sight. The list is rebuilt when the order of the officers changes; otherwise each row
// redraws itself. Without officers the page says so.

#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class OfficerUi : public BaseUi {
  public:
    OfficerUi();

    ListView* list() const { return list_; }
    const std::vector<std::string>& shownOrder() const { return order_; }

  protected:
    void bindUiNode() override;
    void fastTick(double dt) override;

  private:
    void rebuild();

    ListView* list_ = nullptr;
    std::vector<std::string> order_;
};
