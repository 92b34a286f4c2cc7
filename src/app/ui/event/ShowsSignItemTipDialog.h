#pragma once
// A sign-in day's reward shown for a look: the day row's reward and VIP level, no title, a back button.

#include <nlohmann/json.hpp>
#include <string>

#include "app/ui/event/GetSingleItemDialog.h"

class ShowsSignItemTipDialog : public SingleItemDialog {
  public:
    ShowsSignItemTipDialog(long long index, nlohmann::json dayRow);
    long long index() const { return index_; }

  protected:
    void init() override;

  private:
    long long index_;
    nlohmann::json data_;
};
