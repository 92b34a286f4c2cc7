#pragma once
// One officer row: head, name, flag, stars, a two-line text box and one of four action panels on one
// spot at the right: 1 the roster (the serving ship, promotion and level-up, which open the training),
// 2 compose (pieces held against those needed), 3 selection (a box whose change the owner hears) and
// 4 restore (no command restores an officer, so its button stays disabled). A row redraws itself when
// what it shows changed.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class OfficerBigHeadUi;

class OfficerCellUi : public BaseListViewCellUi {
  public:
    enum Panel { kRoster = 1, kCompose = 2, kSelection = 3, kRestore = 4 };
    static constexpr double kWidth = 640;
    static constexpr double kHeight = 210;

    OfficerCellUi(std::string officerId = {}, int panel = kRoster);

    const std::string& officerId() const { return officerId_; }
    int panel() const { return panel_; }
    OfficerBigHeadUi* head() const { return head_; }
    // Selection rows: the owner hears each change of the box.
    void setSelectCallback(std::function<void(const std::string& id, bool selected)> callback) {
        onSelect_ = std::move(callback);
    }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;
    void fastTick(double dt) override;

  private:
    void changeButtonClick();
    void upgradeButtonClick();
    void composeBtnClick();
    void restoreBtnClick() {}
    void redraw();
    // The rank's caption sits on a plate under the head: a long rank shrinks to the plate's width.
    void fitRankToPlate();
    void drawRoster();
    void drawCompose();

    std::string officerId_;
    int panel_;
    OfficerBigHeadUi* head_ = nullptr;
    std::function<void(const std::string&, bool)> onSelect_;
};
