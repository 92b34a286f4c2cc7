/*
 * Builds request records from a table of rows that is made once, on first use, from the list in
 * RequestCatalogue.def. The small helpers above the table each set one part of a row and are
 * combined in the list's entries. `build` takes a row and its arguments, picks the command, then
 * fills `params` by the row's form, looking arguments up by name. `find` goes through an index
 * whose entries point into the table.
 */
#include "app/network/RequestCatalogue.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "app/network/CatalogueRules.h"

// An empty `alternative` marks a fixed command, which then has a single variant.
std::vector<std::string> CatalogueCommand::variants() const {
    if (alternative.empty()) return {command};
    return {command, alternative};
}

namespace {

using R = CatalogueRules;

CatalogueRow none(CatalogueCommand command) {
    return CatalogueRow{.command = std::move(command)};
}

CatalogueRow empty(CatalogueCommand command) {
    CatalogueRow row = none(std::move(command));
    row.params = ParamsForm::Empty;
    return row;
}

CatalogueRow keys(CatalogueCommand command, std::vector<CatalogueKey> keys) {
    CatalogueRow row = none(std::move(command));
    row.params = ParamsForm::Keys;
    row.keys = std::move(keys);
    return row;
}

// `params` is the record argument `source` as the caller holds it.
CatalogueRow whole(CatalogueCommand command, std::string source) {
    CatalogueRow row = none(std::move(command));
    row.params = ParamsForm::Whole;
    row.source = std::move(source);
    return row;
}

CatalogueRow ruled(CatalogueCommand command, std::string source, ParamsRule rule) {
    CatalogueRow row = none(std::move(command));
    row.params = ParamsForm::Rule;
    row.source = std::move(source);
    row.paramsRule = rule;
    return row;
}

// `build` does not read `dropped`; an argument stays out of the record because no key, source or
// rule names it.
CatalogueRow dropping(CatalogueRow row, std::vector<std::string> arguments) {
    row.dropped = std::move(arguments);
    return row;
}

CatalogueRow withExtra(CatalogueRow row, ExtraBehaviour extra) {
    row.extra = extra;
    return row;
}

// Sets a flag that `build` ignores; it matters to the queue, where `SocketHelper::sendRequest`
// skips its duplicate test for such a request.
CatalogueRow waitingItsTurn(CatalogueRow row) {
    row.waitsItsTurn = true;
    return row;
}

// `whenAccepted` when `rule` accepts the argument `source`, `otherwise` else.
CatalogueCommand choose(std::string source, CommandRule rule, std::string whenAccepted,
                        std::string otherwise) {
    return CatalogueCommand(std::move(otherwise), std::move(whenAccepted), std::move(source), rule);
}

// The in-server war's command, or with countryType 2 the cross-server war's; countryType is not sent.
CatalogueCommand crossServer(const char* command) {
    return CatalogueCommand(command, R::crossServerCommand(command), "countryType", R::isCrossServerWar);
}

// The method's name, arguments and callback place, which the list gives beside the row.
CatalogueRow signature(std::string method, std::vector<std::string> arguments, CallbackPlace callback,
                       CatalogueRow row) {
    row.method = std::move(method);
    row.arguments = std::move(arguments);
    row.callback = callback;
    return row;
}

// Strips the parentheses from a list entry's arguments: ("a", "b") becomes "a", "b" within the
// braces of `signature`, and () leaves an empty list.
#define FLEET_ARGUMENT_NAMES(...) __VA_ARGS__

// The enum `RequestId` expands the same list, so an id's number is its row's position here. Both
// must keep coming from that one list, or `row` would return another method's row.
const std::vector<CatalogueRow>& table() {
    static const std::vector<CatalogueRow> rows = {
#define FLEET_REQUEST(method, place, arguments, row) \
    signature(#method, {FLEET_ARGUMENT_NAMES arguments}, CallbackPlace::place, row),
#include "app/network/RequestCatalogue.def"
#undef FLEET_REQUEST
    };
    return rows;
}

#undef FLEET_ARGUMENT_NAMES

// The keys are views of the rows' own `method` strings and the values point at the rows. Both stay
// valid because the table is a constant static that never grows or moves.
const std::unordered_map<std::string_view, const CatalogueRow*>& index() {
    static const auto byMethod = [] {
        std::unordered_map<std::string_view, const CatalogueRow*> map;
        for (const CatalogueRow& row : table())
            map.emplace(row.method, &row);
        return map;
    }();
    return byMethod;
}

// Finds a call's arguments by name, through the row's list of names. It holds references only, so
// it must not outlive the row and the arguments, as in `build`, where it is a local.
class Arguments {
  public:
    Arguments(const CatalogueRow& row, const RequestArgs& args) : row_(row), args_(args) {}

    const std::optional<nlohmann::json>& operator[](const std::string& name) const {
        static const std::optional<nlohmann::json> absent;
        // A fixed command or a rule of game state names no argument, and its empty source counts
        // as absent.
        if (name.empty()) return absent;
        // With the names a and b and one value given, a is found at 0 and b, at 1, is past the end
        // and so absent. A name that the row does not list is a mistake in the list itself and
        // throws.
        for (std::size_t i = 0; i < row_.arguments.size(); ++i)
            if (row_.arguments[i] == name) return i < args_.size() ? args_[i] : absent;
        throw std::logic_error(row_.method + " has no argument " + name);
    }

  private:
    const CatalogueRow& row_;
    const RequestArgs& args_;
};

}  // namespace

const CatalogueRow& RequestCatalogue::row(RequestId id) {
    return table().at(static_cast<std::size_t>(id));
}

nlohmann::json RequestCatalogue::build(const CatalogueRow& row, const RequestArgs& args) {
    if (args.size() > row.arguments.size())
        throw std::invalid_argument(row.method + " takes " + std::to_string(row.arguments.size()) +
                                    " arguments, not " + std::to_string(args.size()));
    const Arguments arguments(row, args);

    const CatalogueCommand& command = row.command;
    nlohmann::json record = nlohmann::json::object();
    // A fixed command has no rule, and the test stops there without looking up its source.
    const bool alternative = command.takesAlternative && command.takesAlternative(arguments[command.source]);
    record["cmd"] = alternative ? command.alternative : command.command;

    switch (row.params) {
        case ParamsForm::None:
            break;
        case ParamsForm::Empty:
            record["params"] = nlohmann::json::object();
            break;
        case ParamsForm::Keys: {
            nlohmann::json params = nlohmann::json::object();
            for (const CatalogueKey& key : row.keys) {
                const std::optional<nlohmann::json>& argument = arguments[key.source];
                // A rule runs even when the argument is absent, so it can supply a value of its
                // own. A JSON null is a value and is sent; only std::nullopt leaves the key out.
                std::optional<nlohmann::json> value = key.rule ? key.rule(argument) : argument;
                if (value) params[key.key] = std::move(*value);
            }
            // Set even when no key had a value, in which case `params` is {}.
            record["params"] = std::move(params);
            break;
        }
        case ParamsForm::Whole:
            if (const auto& argument = arguments[row.source]) record["params"] = *argument;
            break;
        case ParamsForm::Rule:
            // The rule is called without a null test, so a row of this form needs `paramsRule`,
            // which `ruled` sets.
            if (auto params = row.paramsRule(arguments[row.source])) record["params"] = std::move(*params);
            break;
    }
    return record;
}

const CatalogueRow* RequestCatalogue::find(std::string_view method) {
    const auto& byMethod = index();
    const auto found = byMethod.find(method);
    return found == byMethod.end() ? nullptr : found->second;
}

std::span<const CatalogueRow> RequestCatalogue::rows() {
    return table();
}
