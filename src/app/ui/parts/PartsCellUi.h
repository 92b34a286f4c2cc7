#pragma once
// One part row of the parts inventory, for one own part on one tab: 1 parts (the wearer, refit and
// upgrade), 2 break-up (the tick box), 3 restore (the restore button and its gem price). The row shows
// its tab's button panel alone and redraws from the models every frame, each label only when its value
// changed. The tick box and the restore button hand the part to the page's callbacks; the page owns the
// selection.

#include <functional>
#include <memory>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class CommonItemCell;

class PartsCellUi : public BaseListViewCellUi {
  public:
    enum Tab { kParts = 1, kBreakup = 2, kRestore = 3 };
    struct Callbacks {
        std::function<void(const std::string& partId, bool ticked)> tick;
        std::function<void(const std::string& partId)> restore;
    };

    PartsCellUi(std::string partId, int tab, Callbacks callbacks = {});

    // The gems one restore costs (`gameCfg` `partsrestorepay`).
    static long long restorePrice();

    const std::string& partId() const { return partId_; }
    int tab() const { return tab_; }
    // Sets the tick box without calling back.
    void setTicked(bool ticked);
    bool isTicked() const;

    void changeButtonClick();
    void upgradeButtonClick();
    void restoreBtnClick();

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindUiEvent() override;
    void bindLocalString() override;

  private:
    void drawWearer();

    std::string partId_;
    int tab_;
    Callbacks callbacks_;
    std::shared_ptr<CommonItemCell> icon_;
};
