#pragma once
// What the two login-type dialogs share: the layout LoginSelectTypeDialog (a 500 x 400 panel on a root
// without dim), one button for each known plug-in id of the list at an even spacing (the i-th of n at
// i x 400 / (n + 1) above the panel's lower edge, the first the lowest), and the type rule: a button's tap
// sends "000000" for the game's own account, "600001" for Google, "100104" for Facebook, "500000" for
// GameCenter and its own id for a guest or the single-login type. A choice that the dialog's list does not
// offer (the account login always passes) shows "login_can_not_find_plat" and keeps the dialog; one that
// passes calls back with the id and whether the list holds more than one entry, then closes the dialog.
// A tap beside the panel closes it choosing nothing.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class Button;
}

class LoginTypeDialog : public BaseDialog {
  public:
    using Callback = std::function<void(const std::string& pluginId, bool several)>;
    static constexpr engine::Size kButtonSize{366, 68};
    static constexpr int kTitleSize = 24;
    static constexpr const char* kButtonFolder = "ccs/UiImages/image9/";

    const std::vector<std::string>& pluginList() const { return pluginList_; }
    // The slot's height above the panel's lower edge, slots counted from 1.
    double slotHeight(std::size_t slot) const;

  protected:
    LoginTypeDialog(Callback callBack, std::vector<std::string> plugins);

    void init() override;
    // Builds the rows.
    virtual void createList() = 0;
    // The type button of `pluginId` in `slot`; nothing for an id the login-type table does not know.
    engine::Button* createButotn(const std::string& pluginId, std::size_t slot);
    // The id itself when it may be sent: the account login always, any other only when the list offers it.
    std::optional<std::string> checkLoginType(const std::string& pluginId) const;
    void callFunction(const std::string& pluginId);
    // The handler of a row's type, given the row's id; false for a type of no handler.
    bool tapType(const std::string& pluginId);

    void commonButtonClick(const std::string& pluginId);
    void googleButtonClick(const std::string& pluginId);
    void faceBookButtonClick(const std::string& pluginId);
    void guestButtonClick(const std::string& pluginId);
    void gamecenterButtonClick(const std::string& pluginId);

    Callback callBack_;
    std::vector<std::string> pluginList_;
};
