#pragma once
// What the lucky turntable's page, its result dialog and its stand-alone dialog share: the activity's
// state and configuration, the choice of a spin's kind with its gem check, the prizes that go into the three
// slots and the free-spin line over the ordinary spin's button.
//
// Kinds: 0 a free spin (while the state counts free spins), 1 an ordinary spin for `cost` gems, 2 a
// luxury spin for `SpCost` gems. The gem check uses the client's gems; a price equal to them is enough.

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

class BaseUi;

namespace luckyturn {

inline constexpr const char* kKey = "luckyturn";
inline constexpr const char* kPlaceholder = "4_300";
enum Kind { kFree = 0, kOrdinary = 1, kLuxury = 2 };

// The state record (null when the server lists no such activity) and the configuration record.
const nlohmann::json& state();
const nlohmann::json& config();

// The state exists and counts free spins.
bool freeSpinLeft();
// The kind that the ordinary button (false) or the luxury button (true) spins now; none, after the
// toast of "gem" and "not_enough", when the gems are short.
std::optional<Kind> kindToSpin(bool luxury);

// The rewards of the three slots for a fill: the empty text gives three placeholders "4_300"; a spin
// reply's record its `oneReward`, `twoReward` and `threeReward`; anything else the pieces of the state's
// `lastGet`, of which the first three replace what their slots showed (a missing piece leaves its slot).
using SlotRewards = std::array<std::optional<std::string>, 3>;
SlotRewards slotRewards(const nlohmann::json& rewards);

// The free-spin line: with a free spin left the gem icon and the price hidden and the free label showing
// "lucktoturnfreeofcharge" with `freeNum`; else the gem icon and " " + `cost`, the free label hidden.
void showFreeLine(BaseUi& screen, const std::string& gemIcon, const std::string& priceLabel,
                  const std::string& freeLabel);

}  // namespace luckyturn
