#pragma once
// One row of the medal lists, for one own medal in one mode, or the get-more row (no medal) at the end of
// the medal tab. Medal mode: the wearer, remould and upgrade; break-up mode: the tick box; restore mode: the
// restore button and its gem price; select mode (the choice of a medal for a slot): one button that puts
// the medal on. The row shows its mode's button group alone and follows the models every frame. An
// experience medal shows the experience it gives in place of its bonuses.

#include <functional>
#include <memory>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class CommonItemCell;

class MedalCellUi : public BaseListViewCellUi {
  public:
    enum Mode { kGetMore = 0, kMedal = 1, kBreakup = 2, kRestore = 3, kSelect = 4 };
    struct Callbacks {
        std::function<void(const std::string& medalId, bool ticked)> tick;
        std::function<void(const std::string& medalId)> restore;
        std::function<void(const std::string& medalId)> select;
    };

    MedalCellUi(std::string medalId, int mode, Callbacks callbacks = {});

    const std::string& medalId() const { return medalId_; }
    int mode() const { return mode_; }
    void setTicked(bool ticked);
    bool isTicked() const;

    void changeButtonClick();
    void upgradeButtonClick();
    void restoreBtnClick();
    void getMoreButtonClick();

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindUiEvent() override;
    void bindLocalString() override;

  private:
    void drawWearer();

    std::string medalId_;
    int mode_;
    Callbacks callbacks_;
    std::shared_ptr<CommonItemCell> icon_;
};
