#pragma once
// One card of the ship catalogue: the ship's picture on its quality background, its class label, name and
// the bonus that collecting its blueprint grants; in colour when collected, grey under a lock when not.
// A tap opens the ship type's catalogue view either way. The card holds nothing beyond its two arguments,
// so the grid may drop it and build it again.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class HandBookCellUi : public BaseListViewCellUi {
  public:
    static constexpr const char* kQuality5Special = "ccs/UiImages/commonBg/quality5Bg_special.png";
    static constexpr const char* kQuality5 = "ccs/UiImages/commonBg/quality5Bg.png";
    static constexpr const char* kQualityFrame = "ccs/UiImages/commonBg/qualityBg10.png";

    HandBookCellUi(std::string paperId, bool collected);

    const std::string& paperId() const { return paperId_; }
    const std::string& tankId() const { return tankId_; }
    bool collected() const { return collected_; }

    void loadInfo();
    void grayOff();
    void grayOn();
    void mainButtonClick();

  protected:
    void bindUiNode() override;

  private:
    std::string paperId_;
    bool collected_;
    std::string tankId_;
    long long paperQuality_ = 1;
    long long shipQuality_ = 1;
};
