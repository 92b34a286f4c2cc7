#pragma once
// The search tab of the own-alliance dialog: a member looks alliances up by the search field and sees
// them as `AllianceSearchCardCellUi` rows, without applying. The rows show the model's alliance list from
// the start. The card is not registered among the showing panels, so the reloads after other alliance
// replies do not reach it.

#include "app/ui/alliance/AllianceListCardUi.h"

class AllianceSearchCardUi : public AllianceListCardUi {
  public:
    AllianceSearchCardUi();

  protected:
    void init() override;
    void bindLocalString() override;
    std::shared_ptr<BaseUi> makeRow(int index, const nlohmann::json& id) const override;
};
