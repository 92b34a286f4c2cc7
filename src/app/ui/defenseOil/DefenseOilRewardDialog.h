#pragma once
// The list of the defence waves that pay items besides gold, one row a wave in wave order, built once.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class DefenseOilRewardDialog : public BaseDialog {
  public:
    DefenseOilRewardDialog();

    void closeBtn2Click() { close(); }
    ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;

  private:
    std::shared_ptr<ListView> listView_;
};
