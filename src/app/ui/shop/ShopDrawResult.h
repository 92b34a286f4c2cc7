#pragma once
// The ships a blueprint draw gave, as the server reports them: the reply's `rewards`, a reward string of
// the results in draw order, where a blueprint (kind 6, whose ship is its `tankId`) or a ship (kind 26)
// fills a result and anything else (the gold that comes with the draw) does not. The client never picks
// or completes results itself.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

struct ShopDrawResult {
    // The `tankCfg` key of the ship; empty when the server named an id no table knows.
    std::string tankType;
    // The blueprint, for a kind-6 result.
    std::string paperId;
    int quality = 1;
    // The ship's name, "**" for an unknown id.
    std::string name;

    static constexpr const char* kUnknownName = "**";

    // The results of a reward string; an id that is no `paperCfg` or `tankCfg` key gives a quality-1
    // result named "**" and one log line.
    static std::vector<ShopDrawResult> fromRewards(std::string_view rewards);
    // The results of a draw reply's `data`; none without `rewards`.
    static std::vector<ShopDrawResult> fromReply(const nlohmann::json& data);
};
