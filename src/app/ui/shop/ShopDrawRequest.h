#pragma once
// Sends one blueprint draw of a kind for a screen, the way the draw choice and the results' "again" do:
// with tokens short and no free draw, a toast names the token and the kind's token offer opens (the buy
// list of the store, when the store sells that token); otherwise "paper.buypaper" goes with `free` 1 for
// a free draw, 0 else. The callback gets the drawn ships of a successful reply only, and only while the
// screen lives; a refused reply shows the server's error and changes nothing.

#include <functional>
#include <vector>

#include "app/ui/shop/ShopDrawResult.h"

class BaseUi;

class ShopDrawRequest {
  public:
    using Done = std::function<void(std::vector<ShopDrawResult> results)>;

    // False when nothing was sent (tokens short).
    static bool send(BaseUi& screen, int kind, Done done);
};
