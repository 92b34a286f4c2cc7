#pragma once
// One officer of the catalogue: portrait on its scene and border, name and the bonus that collecting the
// officer grants, grey while not collected; a tap opens the officer's detail in its view-only mode, then
// runs the optional callback.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class HandBookOfficerCellUi : public BaseListViewCellUi {
  public:
    static constexpr const char* kOrnament = "ccs/UiImages/common/camp_img_jiangling02.png";

    HandBookOfficerCellUi(std::string officerId, bool collected, std::function<void()> callback = {});

    // The cell's layout, for its size before any cell exists.
    static std::string filePath();
    const std::string& officerId() const { return officerId_; }
    bool collected() const { return collected_; }

    void initLoading();
    void grayOn();
    void grayOff();
    void uiButtonClick();

  protected:
    void bindUiNode() override;

  private:
    std::string officerId_;
    bool collected_;
    std::function<void()> callback_;
};
