#pragma once
// One application on the audit tab: the applicant's portrait and military-rank badge, name, level and
// fighting strength from the row's own copy of the record, and accept and refuse, each sent through the
// alliance controller without a question. Accept first refuses a full alliance (its member count at its
// limit or above) with a toast and sends nothing. The row stays until the fetch after a successful reply
// brings a list without it.

#include <nlohmann/json.hpp>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class AllianceCheckCardCellUi : public BaseListViewCellUi {
  public:
    AllianceCheckCardCellUi(int index, nlohmann::json data);

    void fastTick(double dt) override;
    void refuseButtonClick();
    void passButtonClick();

    int index() const { return index_; }
    const nlohmann::json& data() const { return data_; }

  protected:
    void bindLocalString() override;

  private:
    int index_;
    nlohmann::json data_;
};
