#pragma once
// The purchase of a war's spy items (`spyitem` of the war's map table), as the war map's heads-up bar and
// the node ring offer it: the buy-count stepper at the item's store price in gems, one "shop.buyitem" for
// the count chosen, a toast and the stepper's close on success. A refusal leaves the stepper open for
// another try; the reply belongs to the stepper, so it does nothing once the stepper has closed.

#include <memory>

class CommonNewDialog;
class GameTable;

class CountryBattleSpyPurchase {
  public:
    // Shows the stepper; nothing (and one log line) when the store has no row for the item. With
    // `toastRefusal` a refused purchase also shows "shop_buyFail" after the server's message.
    static std::shared_ptr<CommonNewDialog> open(const GameTable& mapBaseCfg, bool toastRefusal = false);
};
