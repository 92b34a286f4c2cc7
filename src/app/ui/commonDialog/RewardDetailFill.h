#pragma once
// Fills an item-detail panel with one reward: the icon cell of `itemNode` (nested there, or made in it)
// without its count, the name in `rewardNamelab` in its quality colour, the count line "num: n" in
// `rewardNumberlab` and the description in `rewardDescribelab`. Some kinds are worded their own way: a part
// shows its attribute and base value in place of the count, a blueprint and a part piece a sentence naming
// them, and a paint scheme names its ship in brackets after its name (in `tankNameLabel`, where the panel has
// one). The detail panels of the message boxes share these node names, so each fills itself here.

#include <string>

#include "app/config/gameConfig/Reward.h"

class BaseUi;

class RewardDetailFill {
  public:
    static void fill(BaseUi& panel, const RewardRecord& reward);

  private:
    // The part's attribute name and base value, in place of its count.
    static std::string partAttributeLine(const std::string& partId);
    // The ship a painting dresses, in brackets after the name, in that ship's quality colour.
    static void showPaintedShip(BaseUi& panel, const std::string& paintingId);
};
