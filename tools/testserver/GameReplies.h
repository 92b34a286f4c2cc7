#pragma once
// The game server's fixture answer to a request, in three forms, looked for in the scenario's folder and
// then in the default one (so a scenario that answers a command in any form answers it whole):
//
//   game/<cmd>+<param>=<value>.json  when the request's `params` hold that value under that key (a number
//                                    as its digits, true or false as such); the first such name in name order
//   game/<cmd>/1.json, 2.json, ...   a sequence: the n-th request answered from the folder gets n.json,
//                                    and past the last the last again
//   game/<cmd>.json                  any other request
//
// A parameter-keyed form may be a sequence folder too (game/<cmd>+<param>=<value>/1.json, ...); each
// folder counts its own requests. A folder wins over a file of the same name.

#include "Fixtures.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace testserver {

class GameReplies {
  public:
    explicit GameReplies(const Fixtures& fixtures) : fixtures_(fixtures) {}

    // The fixture that answers `command` with these `params`, or nothing. The counts of the sequences are
    // not locked: one serving thread asks.
    std::optional<nlohmann::json> reply(const std::string& command, const nlohmann::json& params);

  private:
    // The answer of the form game/<form> (a sequence folder or a file) in one layer.
    std::optional<nlohmann::json> fromForm(std::size_t layer, const std::string& form);

    const Fixtures& fixtures_;
    std::map<std::string, int> answered_;
};

}  // namespace testserver
