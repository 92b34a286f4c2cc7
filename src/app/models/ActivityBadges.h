#pragma once
// The activity badges of the red-point tree ("REDPOINT_ACTIVE_..."), computed from the activity states,
// their configurations, the player's level and VIP level, the item store and the campaign. One pass sets
// them all; it runs after every activity block and after every configuration block, so that a badge
// follows the fields it reads whichever of the two changed. Each rule writes only its own badge key; a rule
// whose state or configuration is absent leaves its badge as it was, unless it is a rule that goes dark
// without its state (opening days, first recharge, level rewards, growth plan, seven-day plan).
//
// Numbers of the states and configurations (totals, thresholds, times, marks) count also when they come as
// decimal text; any other value counts as absent.

class ActivityBadges {
  public:
    static void check();
};
