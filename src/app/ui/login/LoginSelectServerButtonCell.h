#pragma once
// A cell of the server dialog's column of groups (layout LoginSelectServerPositionCellUi1): the button of
// a group of up to ten servers, titled with its first and last position and "区" ("11-20区"). The selected
// group's button shows its pressed picture; it stays tappable.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class LoginSelectServerButtonCell : public BaseListViewCellUi {
  public:
    static constexpr const char* kNormalPicture = "ccs/UiImages/login/login_btn_xf_0.png";
    static constexpr const char* kSelectedPicture = "ccs/UiImages/login/login_btn_xf_1.png";
    using Callback = std::function<void(long long first)>;

    // The group of the positions `first` to `first` + `further`; `selected` is the selected group's first.
    LoginSelectServerButtonCell(long long first, long long further, long long selected, Callback callback);

    // The selected look when `selected` is this group's first position, else the normal one.
    void setTouchButtonCell(long long selected);
    long long first() const { return first_; }
    bool isSelected() const { return selected_ == first_; }

  protected:
    void bindUiNode() override;

  private:
    void positionButtonClick();

    long long first_, further_, selected_;
    Callback callback_;
};
