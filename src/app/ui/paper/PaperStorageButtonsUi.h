#pragma once
// The growth bar of one storage ship: training, refit and upgrade open the fleet's growth dialogs for
// the ship, paging through the storage's own list (not the lineup), and run the owner's callback after
// each successful step. Its red marks show the ship's growth hints, for a ship on the lineup only (the
// hints of a ship that left the lineup are stale). `PaperStorageNewUI` is the same bar in blue without
// marks.

#include <functional>
#include <string>

#include "app/core/ui/BaseUi.h"

class PaperStorageButtonsUi : public BaseUi {
  public:
    using Growth = std::function<void(const std::string& tankInstanceId)>;

    PaperStorageButtonsUi();

    void setTankInstanceId(const std::string& tankInstanceId) { tankInstanceId_ = tankInstanceId; }
    const std::string& tankInstanceId() const { return tankInstanceId_; }
    void setGrowthCallback(Growth callback) { growth_ = std::move(callback); }

    void fastTick(double dt) override;

  protected:
    explicit PaperStorageButtonsUi(std::string filePath);
    void bindLocalString() override;

  private:
    void trainButtonClick();
    void changeButtonClick();
    void upLevelButtonClick();
    void open(const std::string& className);

    std::string tankInstanceId_;
    Growth growth_;
};

class PaperStorageNewUI : public PaperStorageButtonsUi {
  public:
    PaperStorageNewUI();

    void fastTick(double) override {}
};
