#pragma once
// One ship of the storage: its icon (a tap opens the ship's detail), name and quality, the lineup mark
// while it stands on the lineup, and the development button, whose red mark shows while the ship is on
// the lineup and has a growth hint. The button opens the growth bar and the skill row under the row (the
// row's holder grows by their height in the resizable list, which closes the row opened before) and
// closes them again.

#include <functional>
#include <memory>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class PaperStorageButtonsUi;
class PaperStorageSkillsUi;

class PaperStorageNewCellUi : public BaseListViewCellUi {
  public:
    static constexpr double kWidth = 640;
    static constexpr double kHeight = 172;
    static constexpr double kBarHeight = 100;
    static constexpr double kSkillsHeight = 150;
    static constexpr double kOpenHeight = kHeight + kBarHeight + kSkillsHeight;
    using Growth = std::function<void(const std::string& tankInstanceId)>;

    explicit PaperStorageNewCellUi(std::string tankInstanceId);

    const std::string& tankInstanceId() const { return tankInstanceId_; }
    // Run after a growth dialog opened from this row's bar took a step.
    void setGrowthCallback(Growth callback) { growth_ = std::move(callback); }
    bool isOpen() const { return bar_ != nullptr; }
    PaperStorageButtonsUi* bar() const { return bar_.get(); }
    PaperStorageSkillsUi* skills() const { return skills_.get(); }

    void fastTick(double dt) override;
    void changeItemSizeCallBack(bool animate) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void viewButtonClick();
    void openExtras();
    void closeExtras();

    std::string tankInstanceId_;
    Growth growth_;
    std::shared_ptr<PaperStorageButtonsUi> bar_;
    std::shared_ptr<PaperStorageSkillsUi> skills_;
};
