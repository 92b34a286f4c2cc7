#pragma once
// One choosable reward of the choose-one package: the reward's cell (its wrapped name shown, a tap on it
// opening the reward's detail box), a yellow highlight and a display-only tick, both off at first. A tap on
// the lower part makes the cell the chosen one and tells its owner.

#include <functional>
#include <memory>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/ui/commonDialog/ChoiceCell.h"

class CampSuperTankRetiredCellUi : public BaseListViewCellUi, public ChoiceCell {
  public:
    using Callback = std::function<void()>;

    // `delegate`, the owning dialog, is kept and not used.
    CampSuperTankRetiredCellUi(std::string selectedPaper, Callback callback = {},
                               std::weak_ptr<BaseUi> delegate = {});

    const std::string& selectedPaper() const { return selectedPaper_; }
    bool isChosen() const;

    void setVisibleBoxImage(bool flag) override;
    void setVisibleBoxImagefalse() override;

  protected:
    void bindUiNode() override;

  private:
    void selectedButtonClick();
    void show(bool flag);

    std::string selectedPaper_;
    Callback callback_;
    std::weak_ptr<BaseUi> delegate_;
};
