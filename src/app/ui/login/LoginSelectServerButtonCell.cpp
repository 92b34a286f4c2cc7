/*
 * Builds one group button from the positions given at construction and hands the group's first
 * position back on a tap. The tap itself changes no picture here; the look follows only when
 * setTouchButtonCell is called.
 */
#include "app/ui/login/LoginSelectServerButtonCell.h"

#include "app/config/GlobalFunctions.h"
#include "engine/ui/Button.h"

LoginSelectServerButtonCell::LoginSelectServerButtonCell(long long first, long long further,
                                                         long long selected, Callback callback)
    : BaseListViewCellUi(uiPath("login", "LoginSelectServerPositionCellUi1")),
      first_(first),
      further_(further),
      selected_(selected),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(LoginSelectServerButtonCell, positionButtonClick);
}

void LoginSelectServerButtonCell::bindUiNode() {
    // `further` counts the positions after the first, so 11 with 9 gives 11 and 20.
    setStringForButton("positionButton", getlocal("loginServerGroup", {first_, first_ + further_}));
    setTouchButtonCell(selected_);
}

void LoginSelectServerButtonCell::setTouchButtonCell(long long selected) {
    // Stored before the button lookup, so isSelected() is right even without a button.
    selected_ = selected;
    if (auto* button = field<engine::Button>("positionButton"))
        button->loadTextureNormal(isSelected() ? kSelectedPicture : kNormalPicture,
                                  engine::TextureType::Frame);
}

void LoginSelectServerButtonCell::positionButtonClick() {
    if (callback_) callback_(first_);
}
