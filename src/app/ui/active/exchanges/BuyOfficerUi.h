#pragma once
// The officer-recruit points page of the activity hub ("buyofficer"): the server grants points for gem
// recruits; the page shows them and the rewards they buy, each once or as often as the points and its
// limit allow, and leads to the store's recruit tab. The list is filled once, in the order the
// configuration's map is walked. When the activity's end passes while it is shown, the page takes itself
// out of the hub, once.

#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"

class ListView;

class BuyOfficerUi : public BaseUi {
  public:
    static constexpr const char* kKey = "buyofficer";

    BuyOfficerUi();

    ListView* list() const { return list_.get(); }
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void updateLevelRewardUi();
    void recruitButtonClick();
    void closeAtEnd();

    std::shared_ptr<ListView> list_;
    bool closed_ = false;
};
