#pragma once
// Stands in for the login screen until the client has one. In the development build (DEBUG 2) it does
// what a player would do there with the development account: it fetches the server list from the gate
// (the test list while the engineering mode is on), chooses the last zone of the list and logs in. A
// failed login is shown as a toast and left there; in other builds it does nothing and shows nothing.
//
// It shows what it does: a box with the chosen server on the server bar, the account, and the login
// button. A tap on the server bar fetches the list again and shows the zone it gives; a tap on the login
// button logs in again (after fetching the list, when no zone is chosen yet).

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

class DevLoginUi : public engine::Node {
  public:
    static std::shared_ptr<DevLoginUi> create(std::shared_ptr<engine::Sprite> logo);
    DevLoginUi();

    std::string kind() const override { return "DevLoginUi"; }
    void onEnter() override;

    // The login's failure code: the wait layer goes and the player sees why.
    void onError(long long code);

    std::shared_ptr<engine::Button> serverButton;
    std::shared_ptr<engine::Label> accountLabel;
    std::shared_ptr<engine::Button> loginButton;

  private:
    void fetchServerList(bool thenLogIn);
    void serverListDone(const std::string& answer, bool thenLogIn);
    void login();
    void showServer(const std::string& name);

    bool started_ = false;
    bool zoneChosen_ = false;
};
