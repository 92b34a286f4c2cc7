#pragma once
// The full-screen dialog in which the player chooses the game server. The upper strip lists the accounts
// remembered on this device whose server is still listed, oldest first; the lower area shows the servers
// of the list in use in groups of ten, a column of group buttons at the left (the newest group at the
// top, selected at the start) and the servers of the selected group at the right, newest at the top.
//
// A tap on a remembered account selects its zone (`setServerConfig`) and calls `callBack` with its account
// id and login plug-in id; a tap on a server selects its zone and calls `callBack2`; either way the dialog
// then closes. The back button closes it choosing nothing and calls the back callback. The dialog has no
// inner box: it opens at once, and a tap beside its controls does nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;
class LoginSelectServerButtonCell;

class LoginSelectServerDialog : public BaseDialog {
  public:
    static constexpr std::uint8_t kDim = 100;
    static constexpr long long kGroupSize = 10;
    using AccountCallback = std::function<void(const std::string& pid, const std::string& pluginId)>;

    LoginSelectServerDialog(AccountCallback callBack, std::function<void()> callBack2);

    void setBackCallback(std::function<void()> callback) { backCallback_ = std::move(callback); }

    // The selected group, by its first position.
    void leftButtonClick(long long first);

    long long length() const { return _length; }
    long long clickIndex() const { return _clickIndex; }
    const std::vector<std::shared_ptr<LoginSelectServerButtonCell>>& buttonTable() const {
        return _ButtonTable;
    }
    ListView* serverList() const { return serverList_.get(); }
    ListView* recentList() const { return recentList_.get(); }
    ListView* buttonList() const { return buttonList_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void backButtonClick();
    void fillRecent();
    void fillGroups();
    void fillServers(long long from, long long to);
    void serverChosen(long long zone);
    void accountChosen(long long zone, const std::string& pid, const std::string& pluginId);

    AccountCallback callBack_;
    std::function<void()> callBack2_;
    std::function<void()> backCallback_;
    long long _length = 0;
    long long _clickIndex = 0;
    std::vector<std::shared_ptr<LoginSelectServerButtonCell>> _ButtonTable;
    std::shared_ptr<ListView> buttonList_, serverList_, recentList_;
};
