#pragma once
// Stands in for the login screen until the client has one. In the development build (DEBUG 2) it does
// what a player would do there with the development account: it fetches the server list from the gate
// (the test list while the engineering mode is on), chooses the last zone of the list and logs in. A
// failed login is shown as a toast and left there; in other builds it does nothing.

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class DevLoginUi : public engine::Node {
  public:
    static std::shared_ptr<DevLoginUi> create(std::shared_ptr<engine::Sprite> logo);

    std::string kind() const override { return "DevLoginUi"; }
    void onEnter() override;

    // The login's failure code: the wait layer goes and the player sees why.
    void onError(long long code);

  private:
    void serverListDone(const std::string& answer);

    bool started_ = false;
};
