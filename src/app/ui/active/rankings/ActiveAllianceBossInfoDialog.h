#pragma once
// The rank rewards of the alliance boss: ten bands, one `ActiveAllianceBossInfoCellUi` each. Only the
// display type 1 (the default) has content; any other shows the title alone.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class ActiveAllianceBossInfoDialog : public BaseDialog {
  public:
    static constexpr int kBands = 10;

    explicit ActiveAllianceBossInfoDialog(std::optional<int> type = std::nullopt);
    ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    int type_;
    std::shared_ptr<ListView> listView_;
};
