#pragma once
// One row of the formation achievement list: a heading (kind 0, a short row of the title plate's height)
// or a step, reached (kind 1) or not yet (kind 2). A step shows its name in its quality colour and frame,
// its condition and the bonus it adds; the plate alone tells reached from unreached.

#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class AchievementLeftCellUi : public BaseListViewCellUi {
  public:
    enum CellType { kHeading = 0, kReached = 1, kUnreached = 2 };
    static constexpr const char* kReachedPlate = "ccs/UiImages/commonBg/common_img_dibanliang.png";
    static constexpr const char* kUnreachedPlate = "ccs/UiImages/commonBg/common_img_ditiao.png";
    static constexpr double kConditionMargin = 30;
    static constexpr double kConditionHeight = 100;
    static constexpr int kConditionFontSize = 20;

    AchievementLeftCellUi(int cellType, std::optional<int> achievementType,
                          std::optional<std::string> getTheTitle);

    int cellType() const { return cellType_; }
    const std::optional<int>& achievementType() const { return achievementType_; }
    const std::optional<std::string>& getTheTitle() const { return getTheTitle_; }

  protected:
    void bindLocalString() override;

  private:
    void showStep(int step);

    int cellType_;
    std::optional<int> achievementType_;
    std::optional<std::string> getTheTitle_;
};
