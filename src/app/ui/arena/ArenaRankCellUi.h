#pragma once
// One row of the older arena panels: a rival (mode 1, fight) or a top-ten player (mode 2, view), showing
// the name, level, alliance, the score the rank pays and the rank. A computer rival is named by its arena
// NPC text, with its table level and no alliance. In mode 1 the ninth row carries, in place of its
// buttons, the countdown to the daily reset at 22:00 server time; the fight button challenges the row's
// rank. A top-ten row is numbered by its place in the list, whatever rank its entry holds.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/models/ArenaRival.h"

class ArenaRankCellUi : public BaseListViewCellUi {
  public:
    enum Mode { kFight = 1, kView = 2 };
    static constexpr int kCountdownRow = 9;

    // What a row shows of an entry: a player's name, level and alliance line, or a computer rival's.
    struct Shown {
        std::string name;
        long long level = 0;
        std::string alliance;
    };
    static Shown shownOf(const ArenaRival& rival);

    ArenaRankCellUi(int mode, int rowNumber, nlohmann::json entry);

    int mode() const { return mode_; }
    long long rank() const { return rank_; }
    void actionButtonClick();
    void tick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    bool isCountdownRow() const { return mode_ == kFight && rowNumber_ == kCountdownRow; }

    int mode_;
    int rowNumber_;
    ArenaRival rival_;
    long long rank_ = 0;
};
