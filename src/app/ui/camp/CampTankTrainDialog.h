#pragma once
// The ship training: one own ship per page; one or ten trainings in the page's mode and the saving of the
// pending result, through the camp controller. A training that would replace a pending result without a
// loss asks first. A pointing hand over the save button swings while the shown ship has such a result. The
// opener hears of the ship after each save (not after a training).

#include <memory>
#include <string>

#include "app/ui/camp/CampTankGrowthDialog.h"

class CampTankTrainPageUi;

class CampTankTrainDialog : public CampTankGrowthDialog {
  public:
    static constexpr const char* kSaveHint = "ccs/UiImages/common/commonPanelBg_img_level3.png";
    static constexpr double kHintSwingSeconds = 0.5;
    static constexpr double kHintLow = 2.4;
    static constexpr double kHintHigh = 4;

    CampTankTrainDialog(std::string tankId, bool isLineup = false, GrowthCallback upgradeCallBack = {});

    void fastTick(double dt) override;
    void trainButtonClick();
    void trainTenButtonClick();
    void saveButtonClick();

    CampTankTrainPageUi* page() const;
    engine::Node* saveHint() const { return saveHint_.get(); }

  protected:
    void init() override;
    std::shared_ptr<BaseUi> newPage() override;
    void showOnPage(BaseUi& page, const std::string& tankId) override;

  private:
    void addSaveHint();
    void train(int times);

    std::shared_ptr<engine::Node> saveHint_;
};
