#pragma once
// One row of the rank-reward list: the band it rewards and the rewards of that band.
//
// Made with a row number 1 to 5 and no params, it is a row of the limited-ship draw's list (rows 1 to 4
// its bands "1" to "4", row 5 its join reward), read from that activity's configuration. Made with params
// {showType 2 or 3, rankUp, rankDown, gift}, it shows that band: type 2 (the camp battle, and each peak-war
// bracket) in a row of item cells, type 3 (the parade) on quality frames.
//
// The band caption: "limtankrankingnums" (from, to); one rank "limtankrankingnum"; an open end (a last
// rank above 9999) "rankEndFont" with the first rank; and for type 2 the camp-reward row (0 to 0)
// "buffFont_contest". Types 1 and 2 apply it every frame and set the label only when the text changes.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ContestRewardCellUi : public BaseListViewCellUi {
  public:
    static constexpr double kOpenEnd = 9999;
    static constexpr double kItemSlot = 130;
    static constexpr int kFrames = 4;
    static constexpr double kFrameRaise = 10;
    static constexpr double kFrameOverlap = 7;

    ContestRewardCellUi(std::optional<int> ranking, std::optional<nlohmann::json> params);

    void fastTick(double dt) override;

    // The caption of a band; the camp-reward form only where `campRow` allows it.
    static std::string bandCaption(long long rankUp, long long rankDown, bool campRow);

    const std::optional<int>& ranking() const { return ranking_; }
    const std::optional<nlohmann::json>& params() const { return params_; }

  protected:
    void bindUiNode() override;

  private:
    void loadReward();
    void loadCountryRankReward();
    void loadSecretLabReward();
    // The quality frames and icon cells of a reward string across the reward area, from `left`.
    void placeIcons(const std::string& rewards, double left, bool framesForEach);
    std::string caption() const;
    int showType() const;

    std::optional<int> ranking_;
    std::optional<nlohmann::json> params_;
};
