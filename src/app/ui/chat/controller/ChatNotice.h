#pragma once
// The texts of the notices that the chat server pushes as a kind (`cty`) and values (`param`) in place of a
// text: country-war results by tier, node captures, promotions and the arena's top names. Each is built
// from the client's own templates; every value from the message goes in as plain text.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

// The camp colour tag of camps 0 to 3; none for any other.
std::optional<std::string> campColourTag(long long camp);

// The notice's text, or nothing for a kind without a rule (and kind 4 without values).
std::optional<std::string> chatNoticeText(const nlohmann::json& cty, const nlohmann::json& param);
