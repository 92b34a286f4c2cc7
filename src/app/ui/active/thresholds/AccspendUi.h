#pragma once
// The accumulated spending page of the activity hub: the gems spent during the activity, paid at each
// threshold of its rows (activity key "accspend"); it has no go-to button.

#include "app/ui/active/thresholds/GemThresholdUi.h"

class AccspendUi : public GemThresholdUi {
  public:
    static constexpr const char* kKey = "accspend";

    AccspendUi();

  protected:
    std::shared_ptr<BaseUi> makeRow(const std::string& key) override;
};
