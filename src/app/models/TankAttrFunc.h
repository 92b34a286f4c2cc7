#pragma once
// Ship attributes the client computes where the server sends none: the base attributes of a ship type at a
// level and refit level, the total attributes of an own ship standing off the line-up, and the total bonus
// of the ship catalogue. An attribute record holds `hp`, `dm1`, `dm2`, `df1`, `df2` and `spd`; screens read
// the attack under "dm" and the type's attack kind.

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TankAttrFunc {

// Each of hp, dm1, dm2, df1, df2 from column `change` + 1 of the type's list, plus (`level` - 1) times
// entry `change` + 1 of its per-level list (-1 stays for the attack kind the type lacks); `spd` flat.
nlohmann::json getTankBaseAttr(const std::string& type, long long level, long long change);
// The base attributes at the ship's level and refit level, its saved training points once, and the refit
// bonuses of refit levels 1 to its own (a flat type adds its value, a factor type the base times the value
// times the factor). Nothing from the line-up or fleet-wide bonuses; nothing for a ship `Tank` lacks.
std::optional<nlohmann::json> getTankTotalAttrByTankId(const std::string& shipId);
// Attribute type -> summed bonus of the collected blueprints of `quality` (all qualities when none),
// leaving out the blueprints that the server's "hidepaper" switch hides.
std::map<int, double> getHandbookAddAttr(std::optional<int> quality = std::nullopt);
// The catalogue's attribute lines from such a bonus map: the fourteen types in the dialog's order, each
// with "+ " and its value (times its factor times 100, and "%" for the first seven).
std::vector<std::pair<int, std::string>> handbookLines(const std::map<int, double>& bonus);

}  // namespace TankAttrFunc
