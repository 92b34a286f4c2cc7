#pragma once
// One blueprint draw kind, a row of `spyCfg` (1 to 7): 1 to 4 draw one ship, 5, 6 and 7 ten with the
// tokens of kinds 3, 1 and 2. What the draw choice and the results show of a kind: the token spent and
// how many, the ten-draw kind, whether the next draw is free, and the range of qualities it can give.

#include <optional>
#include <string>
#include <utility>
#include <vector>

class ShopDrawKind {
  public:
    explicit ShopDrawKind(int kind) : kind_(kind) {}

    int kind() const { return kind_; }
    // The token item ("1006" ...); empty for a kind without a row.
    std::string itemId() const;
    std::string itemIcon() const;
    // Tokens one draw spends: 1, or 10 for the ten-draw kinds.
    int consumed() const;
    long long held() const;
    // The ten-draw kind of a single-draw kind: 1 -> 6, 2 -> 7, 3 -> 5; none for kind 4 and the ten-draws.
    std::optional<int> tenKind() const;
    bool isTenDraw() const { return kind_ >= 5 && kind_ <= 7; }
    // Kinds 2 and 3 once their last free draw plus the cool-down is not after `now`.
    bool isFree(long long now) const;
    // The lowest and highest quality of the blueprints (ships, in a copy keyed by ship) that weigh above 0 in
    // the kind's columns of `spyRndCfg`; none when no blueprint does.
    std::optional<std::pair<int, int>> qualityRange() const;
    // "1~4"-style text of the range; `fallback` without one.
    std::string qualityText(const std::string& fallback) const;
    // The packs of the kind's token that the gem store sells, their `spyItemCfg` rows in ascending order
    // (kinds 2 and 7: pack 1; 3 and 5: packs 2 and 3; none for the others).
    std::vector<int> offers() const;
    bool hasOffer() const { return !offers().empty(); }

  private:
    int kind_;
};
