#pragma once
// What the alliance shop's screens share: the goods in the table's order, the values a row is drawn from
// (the alliance level, the member's contribution, the pieces bought and held) and the buy flow that a
// row's button starts. The server keeps the purchase counts and the contribution; the shop only reads
// them, as the replies leave them in the Alliance model and the item store.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class BaseDialog;

namespace AllianceShopGoods {

// The shop's rows by `order`, "1246" only with `withRedtank`.
std::vector<std::string> itemsInOrder(bool withRedtank);
// Whether the server shows the advanced part ("funRedtank" is 1).
bool redtankShown();

// The own alliance's level and the member's contribution: 0 without alliance data.
long long allianceLevel();
long long contribution();
// Pieces bought so far, a whole number from 0 (0 where the count is missing or no such number).
long long bought(const std::string& itemId);
// Purchases left: -1 for an unlimited row, else the limit less the pieces bought, never below 0.
long long left(const std::string& itemId);

// Opens a stepper of the purchase: the dialog shows the parameters and calls back with itself and the
// count confirmed.
using StepperOpener = std::function<void(const nlohmann::json& params,
                                         std::function<void(BaseDialog& stepper, long long count)> confirm)>;

// The buy flow of one row: refuses a row without purchases left ("limitMaxNum") or without contribution
// for one piece ("notEnoughtContribution"), in that order; otherwise opens the stepper, whose confirmed
// count is sent; a successful reply toasts "shop_buySuccess" and closes the stepper while it is open.
void buy(const std::string& itemId, const StepperOpener& openStepper);

}  // namespace AllianceShopGoods
