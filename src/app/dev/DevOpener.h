#pragma once
// How the development driver opens a screen class that needs more than being made: the arguments it takes
// on the command line, a request sent before it is made, and the host it is shown in. A class registers
// its opener in its own source file, on the line after its registrar:
//
//   REGISTER_CLASS(BaseUi, RankDialog, int);
//   static const DevOpener devOpener{"RankDialog", {.arguments = {{"tab", DevOpener::Kind::Number}},
//                                                   .request = [](const nlohmann::json&, DevOpener::Ready
//                                                   ready) {
//                                                       GameRequests::unguarded().getchallengerank(
//                                                           DevOpener::whenAnswered(std::move(ready)));
//                                                   }}};
//
// A class without an opener is made from the arguments as given (a number where one reads as a number,
// else a text) and shown in the host its kind calls for. An opener object that goes takes its
// registration with it.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/SocketService.h"

class BaseUi;

// Where an opened screen is shown.
enum class DevHost {
    Dialog,   // a dialog shows as itself, on the dialog stack
    HubPage,  // in the content area of the screen whose page table names the class (DevPageHost)
    Panel,    // in the plain full-screen host dialog (DevHostDialog)
};

class DevOpener {
  public:
    enum class Kind { Number, Text };
    struct Argument {
        std::string name;
        Kind kind = Kind::Number;
        bool optional = false;
    };
    // Told whether the request went through; the screen is made only after true.
    using Ready = std::function<void(bool ok)>;
    using Request = std::function<void(const nlohmann::json& args, Ready ready)>;
    // Makes the screen from the argument list, for a class that registered with C++ arguments only.
    using Make = std::function<std::shared_ptr<BaseUi>(const nlohmann::json& args)>;

    struct Form {
        // In the constructor's order; a command line gives none of them past the last.
        std::vector<Argument> arguments{};
        // Sent first, with the screen's argument list.
        Request request{};
        // None: the registry makes the screen from the argument list.
        Make make{};
        // None: a dialog shows as a dialog, a class that a page host names as its page, any other panel
        // in the host dialog.
        std::optional<DevHost> host{};
    };

    DevOpener(std::string className, Form form);
    ~DevOpener();
    DevOpener(const DevOpener&) = delete;
    DevOpener& operator=(const DevOpener&) = delete;

    // The opener registered for `className`, or nullptr.
    static const Form* find(const std::string& className);

    // The callback of a request method that passes the reply through `checkServerData` (which shows a
    // refusal as the game does) and tells `ready` whether it succeeded.
    static engine::ReplyCallback whenAnswered(Ready ready);

  private:
    std::string className_;
};
