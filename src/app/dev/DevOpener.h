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
//
// A JSON argument (Kind::Json) is written as JSON on the command line; the commas inside its brackets,
// braces and strings do not part the arguments: `--open ChatCellUi={"name":"Nora","content":"Hi"}`.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/SocketService.h"

class BaseUi;
namespace engine {
class Scene;
}

// Where an opened screen is shown.
enum class DevHost {
    Dialog,   // a dialog shows as itself, on the dialog stack
    HubPage,  // in the content area of the screen whose page table names the class (DevPageHost)
    Panel,    // in the plain full-screen host dialog (DevHostDialog)
};

class DevOpener {
  public:
    // Flag: true or false.
    enum class Kind { Number, Text, Flag, Json };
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
    using MakeScene = std::function<std::shared_ptr<engine::Scene>(const nlohmann::json& args)>;

    struct Form {
        // In the constructor's order; a command line gives none of them past the last.
        std::vector<Argument> arguments{};
        // The arguments of a sample opening as a command line gives them ("2001,1"), drawn from the test
        // server's fixtures (a ship, an activity key, a chapter, a reward string of its default
        // account): `--list-openers` prints them and the screens test opens the class with them.
        std::string sample{};
        // Sent first, with the screen's argument list.
        Request request{};
        // None: the registry makes the screen from the argument list.
        Make make{};
        // The scene pushed over the main scene, after the request, for the screen to show on once it runs
        // (a battle's result over its fight); for a scene class, the scene itself. Nothing when it cannot
        // be made, which ends the opening.
        MakeScene scene{};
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
    // The names of the classes with an opener, in order.
    static std::vector<std::string> names();

    // The callback of a request method that passes the reply through `checkServerData` (which shows a
    // refusal as the game does) and tells `ready` whether it succeeded.
    static engine::ReplyCallback whenAnswered(Ready ready);
    // The `make` of a panel that takes the screen holding it as its owner (a tab of a hub): the plain host
    // dialog with the panel made for it; such an opener's host is DevHost::Dialog.
    static Make heldByHost(std::function<std::shared_ptr<BaseUi>(BaseUi& owner)> panel);
    // The request of a screen that is made from a reply (a dialog of a ranking, a cell of its rows):
    // `send` sends it with the callback it is handed, which keeps the reply's envelope for `keptReply`
    // once it has passed `checkServerData`.
    static Request keepingReply(std::function<void(engine::ReplyCallback)> send);
    // `first`, then, once it went through, `then`; `ready` hears of the first refusal.
    static Request after(Request first, Request then);
    // The envelope of the reply the last `keepingReply` request kept; null before any.
    static const nlohmann::json& keptReply();

  private:
    std::string className_;
};
