#pragma once
// What the secret lab's hub page and its stand-alone dialog share: the activity's state and configuration,
// the featured ship, the per-frame look of the single-research block and the choice of a research with its
// gem check.
//
// Researches: `free` 0 a free one (while the state counts free researches for the day), 1 one paid
// research for the first `gem` price, 2 ten researches for the second price (its own figure, whatever the
// free count). The gem check uses the client's gems; a price equal to them is enough.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

class BaseUi;

namespace secretlab {

inline constexpr const char* kKey = "secretlab";
enum Research { kFree = 0, kOnce = 1, kTen = 2 };

// The state record (null when the server lists no such activity) and the configuration record.
const nlohmann::json& state();
const nlohmann::json& config();

// `dayNum` of the state as a number (0 when it is none).
double dayNum();
// The first (one research) or second (ten) `gem` price; 0 when the configuration lacks it.
double price(bool ten);

// The featured ship's id, `tankId` of the configured blueprint; empty, with one log line, when the
// blueprint names no row.
std::string featuredShip();
// The ship's name, "tank" + id; empty without a ship.
std::string shipName();

// The single-research block of the state both ways: the button's title, the free count or the price of
// one, and the countdown to `gettime` (0 once it has passed).
void showResearchBlock(BaseUi& screen, const nlohmann::json& state);

// The research that the single (false) or ten (true) button sends now; none when the single button has
// no state to go by, when the ten button has no configuration, or, after the toast of "gem" and
// "not_enough", when the gems are short.
std::optional<Research> researchToSend(bool ten);

}  // namespace secretlab
