#pragma once
// The one table from an alliance badge id (1 to 15) to its animated badge class. Every screen that shows an
// alliance's badge makes it here, so an id from a reply never becomes a class name of its own.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

class BaseUi;

namespace AllianceBadges {

inline constexpr int kCount = 15;

// The badge id a value holds: a whole number 1 to 15, as a number or a text; none otherwise.
std::optional<int> idOf(const nlohmann::json& value);
// The badge of that id with its particles running (`isShow`) or still; nullptr, with one log line, for a
// value that is no badge id.
std::shared_ptr<BaseUi> make(const nlohmann::json& id, bool isShow);

}  // namespace AllianceBadges
