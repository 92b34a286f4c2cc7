#pragma once
// The page of the one-yuan pack ("onermbgift"): the window and the time left (red on the last day), a
// description, a preview of the pack's contents from the activity's configuration, and one button that
// buys the product "g0" through the recharge screen's purchase routine. The button is enabled while the
// state's `isbuy` is the number 0; the server's next state shows a purchase.
//
// A configuration that has not arrived yet leaves the preview empty until the first frame that has it.

#include <memory>

#include "app/core/ui/BaseUi.h"
#include "app/ui/charge/ChargePurchase.h"

class ListView;
namespace engine {
class Label;
}

class OneRmbgIftUi : public BaseUi {
  public:
    static constexpr const char* kKey = "onermbgift";
    static constexpr const char* kProduct = "g0";
    static constexpr double kTitleScale = 0.8;
    static constexpr double kPreviewCellWidth = 130;

    OneRmbgIftUi();

    void fastTick(double dt) override;
    ListView* preview() const { return listView_.get(); }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void rechargeButtonClick();
    void lodgListViewPanel();

    std::shared_ptr<ListView> listView_;
    bool previewBuilt_ = false;
    ChargePurchase purchase_;
};
