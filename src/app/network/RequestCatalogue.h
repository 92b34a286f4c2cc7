#pragma once
// The catalogue of game-server requests: one declarative row per request method of GameRequests, made
// with the methods from one list (RequestCatalogue.def), and the builder that turns a method's arguments
// into its request record before the envelope: {"cmd": ..., optional "params": {...}}.
//
// Every row is sent the same way: the queue adds the envelope to the built record, encodes it and queues
// it with the method's callback and the wait layer (no catalogue method sends without it). Parameter
// values go into `params` exactly as the caller holds them; an absent argument leaves its key out. The
// rows whose methods do more than build and send carry an `ExtraBehaviour`:
//
//   reqAllianceQuit   ChatQuitAfterSuccess: the chat server's quit message goes out only once the
//                     "alliance.exitalliance" reply has succeeded, so a refused or dropped exit leaves
//                     the player in the alliance's chat.
//
// getGunnerReward's requests wait their turn behind one of their command (`waitsItsTurn`): each reports a
// shot that the server pays for, so none may be dropped as a duplicate.
//
// Two methods take their callback first: setMusicList and setBattleSpeed (`CallbackPlace::First`).
// Two commands are each sent by two methods and so block each other in the queue: "shop.buyitem"
// (shopByItem, getActiveBuyBoxItem) and "storage.useitem" (storageUseItem, storageSuperPackageUseItem).
// Rows that read game state do so through the readers of CatalogueRules.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A method's arguments in its order, the callback left out; std::nullopt is an absent argument. A list
// shorter than the method's arguments leaves the trailing ones absent.
using RequestArgs = std::vector<std::optional<nlohmann::json>>;

// Picks a row's alternative command from one argument.
using CommandRule = bool (*)(const std::optional<nlohmann::json>& argument);
// Gives a key's value from one argument (or from game state); nothing leaves the key out.
using ValueRule = std::optional<nlohmann::json> (*)(const std::optional<nlohmann::json>& argument);
// Gives the whole `params` value from one argument; nothing leaves the `params` field out.
using ParamsRule = std::optional<nlohmann::json> (*)(const std::optional<nlohmann::json>& argument);

enum class CallbackPlace { Last, First };

enum class ParamsForm {
    None,   // no `params` field
    Empty,  // `params` is {}
    Keys,   // `params` holds `keys`, each present only when its value is
    Whole,  // `params` is the argument `source` as the caller holds it; absent, no `params` field
    Rule,   // `params` is what `paramsRule` makes of the argument `source`
};

enum class ExtraBehaviour { None, ChatQuitAfterSuccess };

struct CatalogueCommand {
    // A command that does not depend on the arguments.
    CatalogueCommand(const char* fixed) : command(fixed) {}
    CatalogueCommand(std::string command, std::string alternative, std::string source, CommandRule rule)
        : command(std::move(command)),
          alternative(std::move(alternative)),
          source(std::move(source)),
          takesAlternative(rule) {}

    // Every command the row can send.
    std::vector<std::string> variants() const;

    std::string command;      // sent when there is no rule or the rule declines
    std::string alternative;  // sent when the rule accepts the argument `source`
    std::string source;
    CommandRule takesAlternative = nullptr;
};

struct CatalogueKey {
    std::string key;
    std::string source;        // the argument the value comes from; empty for a rule of game state
    ValueRule rule = nullptr;  // none: the argument as the caller holds it
};

// A row by its method, in the list's order: `RequestId::getrank` is the row of `getrank`.
enum class RequestId : std::size_t {
#define FLEET_REQUEST(method, place, arguments, row) method,
#include "app/network/RequestCatalogue.def"
#undef FLEET_REQUEST
};

struct CatalogueRow {
    std::string method{};
    std::vector<std::string> arguments{};  // in order, the callback left out
    CatalogueCommand command;
    ParamsForm params = ParamsForm::None;
    std::vector<CatalogueKey> keys{};
    std::string source{};  // the argument of a Whole or Rule form
    ParamsRule paramsRule = nullptr;
    CallbackPlace callback = CallbackPlace::Last;
    std::vector<std::string> dropped{};  // arguments accepted and never sent
    ExtraBehaviour extra = ExtraBehaviour::None;
    // A request that must not be lost waits its turn behind one of its command already queued, instead of
    // being dropped as its duplicate.
    bool waitsItsTurn = false;
};

class RequestCatalogue {
  public:
    static const CatalogueRow& row(RequestId id);
    // The request record of the row for `args`; throws std::invalid_argument for more arguments than the
    // row's method takes.
    static nlohmann::json build(const CatalogueRow& row, const RequestArgs& args);
    static nlohmann::json build(RequestId id, const RequestArgs& args) { return build(row(id), args); }

    // The row of the method named `method`, or nullptr.
    static const CatalogueRow* find(std::string_view method);

    static std::span<const CatalogueRow> rows();
};
