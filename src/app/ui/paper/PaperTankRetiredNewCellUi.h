#pragma once
// One ship off the lineup on the retirement page: icon, name and quality, and the check box that shows
// whether the ship is selected. A tap on the right part of the row asks the page to toggle the ship; the
// box follows the page's selection every frame.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class PaperTankRetiredNewCellUi : public BaseListViewCellUi {
  public:
    static constexpr double kWidth = 640;
    static constexpr double kHeight = 172;
    using Toggle = std::function<void(const std::string& tankInstanceId)>;
    using Selected = std::function<bool(const std::string& tankInstanceId)>;

    PaperTankRetiredNewCellUi(std::string tankInstanceId, Toggle toggle, Selected selected);

    std::string className() const override { return "PaperTankRetiredNewCellUi"; }
    const std::string& tankInstanceId() const { return tankInstanceId_; }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    void mainButtonClick();

    std::string tankInstanceId_;
    Toggle toggle_;
    Selected selected_;
};
