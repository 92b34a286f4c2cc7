#pragma once
// The war-point ranking page of the activity hub (activity key "warpoint"): the window and the time left
// (blue to the end), the entry requirement, one row for the special reward and one a rank bracket, the
// ranking board behind the ranking icon and the way to the become-stronger guide. It claims nothing.
// The rows are listed once, from the configuration at hand when the page is built.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class FightingRankingUi : public BaseUi {
  public:
    static constexpr const char* kKey = "warpoint";
    static constexpr double kDescriptionWidth = 380;
    static constexpr double kDescriptionHeight = 200;
    static constexpr int kDescriptionFontSize = 24;
    // The ranking board's type for war points.
    static constexpr int kRankBoardType = 5;

    FightingRankingUi();

    // The row keys in list order: "0" (the special reward), then the brackets "1" to n.
    const std::vector<std::string>& rowKeys() const { return rowKeys_; }
    ListView* list() const { return list_.get(); }

    void fastTick(double dt) override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void RankingButtonClick();
    void FigntlingButtonClick();

    std::vector<std::string> rowKeys_;
    std::shared_ptr<ListView> list_;
};
