#pragma once
// The medal remould: the medal's icon (with its wearer's name under it while it is worn), name, level,
// quality and remould level now and after the step, its level bonus, its remould bonus now and after the
// step, the step's cost in the remould item and the count held (red when short). At the top remould level
// or for a medal without remould the button is off and the next values read "Max". It follows the models
// every frame.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class MedalTrainning : public BaseDialog {
  public:
    explicit MedalTrainning(std::string medalId);

    const std::string& medalId() const { return medalId_; }

    void upgradeButtonClick();
    void getMoreClick();

    void fastTick(double dt) override;

  protected:
    void init() override;

  private:
    void draw();

    std::string medalId_;
    std::shared_ptr<BaseUi> costCell_;
};
