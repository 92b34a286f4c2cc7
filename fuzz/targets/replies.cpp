// Replies of the game server into the client's models (app/network/base checkServerData and
// app/models/ModelCenter): one reply, checked, its `data` handed to every model by its reply key.
//
// Properties beyond not crashing:
// - a refused reply (no object, no `ret` of 0) changes no model: no model's update runs;
// - a reply taken hands each model whose key its `data` holds that part, exactly once, as it stands;
// - the logout's clear after it runs on whatever the models took.

#include <map>
#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "app/models/ModelCenter.h"
#include "app/network/base.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/net/SocketService.h"

namespace {

void run(std::string_view input) {
    const std::string text = fuzz::withTimes(input);
    const auto decoded = engine::decodeJson(text);
    if (!decoded || !decoded->is_object()) {
        fuzz::require(!base().checkServerData(text, false).first, "a reply that is no object is refused");
        return;
    }
    // One recording model beside the client's for each key of the reply's data; an empty key names no
    // model's part (a model without a key takes none).
    std::map<std::string, std::vector<nlohmann::json>> taken;
    const auto& data = engine::member(*decoded, "data");
    if (data.is_object())
        for (const auto& [key, part] : data.items())
            if (!key.empty())
                ModelCenter::instance().add(
                    {.name = "fuzz probe " + key,
                     .dataKey = key,
                     .update = [&taken, key](const nlohmann::json& given) { taken[key].push_back(given); }});
    const engine::Reply reply{engine::textOr(engine::member(*decoded, "cmd")), std::nullopt, *decoded, text};
    const bool ok = base().checkServerData(reply, false).first;
    const auto& ret = engine::member(*decoded, "ret");
    fuzz::require(ok == (ret.is_number() && ret == 0), "a reply is taken exactly when its ret is 0");
    if (!ok) {
        fuzz::require(taken.empty(), "a refused reply changes no model");
    } else if (data.is_object()) {
        for (const auto& [key, part] : data.items()) {
            if (key.empty()) continue;
            const auto found = taken.find(key);
            fuzz::require(found != taken.end() && found->second.size() == 1 && found->second[0] == part,
                          "each model gets its part once, as it stands");
        }
    }
    ModelCenter::instance().reset();
    ModelCenter::instance().clearForLogout();
}

const fuzz::Targets::Registration registration{
    {"replies", {"res/testserver/**/game/*.json", "res/testserver/**/game/*/*.json"}, run}};

}  // namespace
