#pragma once
// The three standings slots that the hub's panels share (`rankIcon<n>`, `rankNumber<n>`,
// `countryNumber<n>`, `resNumber<n>`, n = 1 to 3): the camp at place i (1 the best) fills slot 4 - i, so
// the best camp stands in slot 3. Standings are a list in standing order of [score, nodes held, camp id].

#include <nlohmann/json_fwd.hpp>

class BaseUi;

namespace ContestStandings {

inline constexpr const char* kNoPlace = "\u2014--";
inline constexpr const char* kNoScore = "---";
inline constexpr int kSlots = 3;

// Without standings (absent or empty) every slot shows the empty forms and keeps its icon. Otherwise the
// first three places fill their slots; an entry of fewer than three values or with a camp id outside 1 to
// 3 leaves its slot as it was (one log line), and slots without a place keep what they showed.
void fill(BaseUi& panel, const nlohmann::json& standings);

}  // namespace ContestStandings
