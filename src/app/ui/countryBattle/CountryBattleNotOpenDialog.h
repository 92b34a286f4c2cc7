#pragma once
// What a player sees in place of the country battle while it is closed to them: the expedition modes of
// `expeditionShowCfg` (the edition's own order), each with its picture, title and description. Tapping a
// mode does nothing; the dialog sends no request.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class CountryBattleNotOpenDialog : public BaseDialog {
  public:
    CountryBattleNotOpenDialog();

    // The mode ids listed, in order.
    const std::vector<int>& modeIds() const { return modeIds_; }
    ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;

  private:
    std::vector<int> modeIds_;
    std::shared_ptr<ListView> listView_;
};
