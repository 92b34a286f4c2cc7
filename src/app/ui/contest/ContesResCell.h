#pragma once
// A reward row of a list: a title (a named outcome or a rank band) over the row's reward icons, side by
// side from the left. Row types: 1 an outcome (`showData` is the reward string, the title
// "allianceAttack_SeeRewName" + the id); 2 a rank band {`rankUp`, `rankDown`, `reward` or else `gift`};
// 3 a numbered contest row ("allianceContest_rank_" + the id, `reward` or else `gift`); none, or not
// above 0, a band of `gift`. Its layout's size sizes the lists that hold it.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/lists/BaseListViewCellUi.h"

class ContesResCell : public BaseListViewCellUi {
  public:
    static constexpr double kFirstItemX = 75;

    ContesResCell(nlohmann::json showData, std::optional<int> showType = std::nullopt,
                  std::optional<int> showId = std::nullopt);

    // The band's title: one rank, an open end from `rankUp` (a `rankDown` of 9999 or more), or a range.
    static std::string bandTitle(const nlohmann::json& band);
    // The text extended by one reward: three blanks before it but for the first, the short title of gold,
    // gems and type 19 or the title of any other, ": " and the count.
    static std::string getRewardTitle(const std::string& text, int index, const RewardRecord& reward);

    void fastTick(double) override {}

  protected:
    void bindLocalString() override;

  private:
    nlohmann::json showData_;
    std::optional<int> pShowType_;
    std::optional<int> pShowId_;
};
