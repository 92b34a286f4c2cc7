#pragma once
// The game server's side of a scene test on the fake socket, shared by the screens' fixtures: the answer
// to the last request, the toasts it left on screen, and a stand-in for a dialog of another area that the
// code under test finds by class name.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace testing_support {

// Answers the last request on the fake game socket with `data` (or refuses it with `ret`), its `cmd` and
// `rnum` copied, and hands the reply to its callback at once. A failure of the test when nothing was sent.
void answerLastRequest(const nlohmann::json& data = nlohmann::json::object(), int ret = 0);

// The requests on the fake game socket as the server reads them, oldest first, and their commands.
std::vector<nlohmann::json> sentRequests();
std::vector<std::string> sentCommands();

// The texts of the toasts on screen, oldest first.
std::vector<std::string> toastsOldestFirst();
// The same, newest first.
std::vector<std::string> toastsNewestFirst();

// A dialog of another area, found by the class name it is made with.
class NamedDialog : public BaseDialog {
  public:
    explicit NamedDialog(std::string name) : name_(std::move(name)) {}
    std::string className() const override { return name_; }

  private:
    std::string name_;
};

}  // namespace testing_support
