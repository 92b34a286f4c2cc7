#pragma once
// What a screen offers when the player's gems are short of a price: a message box with
// "cancel" and "confirm", whose confirm opens the recharge screen. The screen that offers it stays as it
// was and sends nothing.

namespace RechargeOffer {

void show();

}  // namespace RechargeOffer
