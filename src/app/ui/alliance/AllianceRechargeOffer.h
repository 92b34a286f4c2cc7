#pragma once
// What the alliance screens offer when the player's gems are short of a price: a message box with
// "cancel" and "confirm", whose confirm opens the recharge screen. The screen that offers it stays as it
// was and sends nothing.

namespace AllianceRechargeOffer {

void show();

}  // namespace AllianceRechargeOffer
