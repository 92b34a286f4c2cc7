#pragma once
// The new limited ship's prize preview, the content of a message box: the prizes of the purple pool
// (set 1 of `activenewlimshipgiftcfg`) or of the orange pool (set 2) under two tabs, in table order, four a
// row, each with its second name line and its detail box on tap. A tab only selects the set; the list
// follows on the next frame. It opens on the purple set.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class NewlimshipRewardUi : public BaseUi {
  public:
    static constexpr engine::Size kCellSize{120, 155};
    static constexpr int kPerRow = 4;
    enum ShowType { kPurple = 1, kOrange = 2 };

    NewlimshipRewardUi();

    int showType() const { return showType_; }
    // The rewards the list holds now, in its order.
    const std::vector<std::string>& shown() const { return shown_; }
    ListView* list() const { return list_.get(); }

    void fastTick(double dt) override;
    void purpleButtonClick();
    void orangeButtonClick();

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void loadListView();

    int showType_ = kPurple;
    std::vector<std::string> shown_;
    std::shared_ptr<ListView> list_;
};
