#pragma once
// The badge chooser: the fifteen badges in a grid of three a row, one of them marked, and a confirm
// button that hands the marked id back to the opener through `callBack`. The close button closes it and
// hands back nothing; taps beside the window do nothing.
//
// Choose mode (`type` 0): the choice is free; confirm hands it back and closes. Change mode (`type` above
// 0, the management dialog's): the row under the grid shows the gem price of a new badge, red while the
// player's gems are short of it and white once they reach it. Confirming the alliance's own badge
// (`oldId`) hands it back without a price or a request. Confirming another one with too few gems offers
// a recharge; with enough, a confirmation box asks, closes at once on confirm and sends the change. Only
// a successful reply hands the new id back and closes the dialog; a refused one shows the server's error
// and the badge-change refusal "alliance_modifyPic_fail", and the dialog stays with its selection, so the
// opener never shows a badge that was not applied.
//
// An opening id outside 1 to 15 marks no badge.

#include <functional>
#include <map>
#include <memory>

#include "app/core/ui/dialogs/BaseDialog.h"

class AllianceSelectBadgeCellUi;
class ListView;

class AllianceSelectBadgeDialog : public BaseDialog {
  public:
    using Callback = std::function<void(int id)>;
    static constexpr int kBadges = 15;
    static constexpr int kPerRow = 3;

    AllianceSelectBadgeDialog(int id, Callback callBack, int type = 0, int oldId = 0);
    ~AllianceSelectBadgeDialog() override;

    void touchSelectBannerCell(int id);
    void okButtonClick();
    void fastTick(double dt) override;
    // Does nothing.
    void setBadgeShowUi(int) {}

    int selectedId() const { return pSelectId_; }
    AllianceSelectBadgeCellUi* cell(int id) const;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initTabView(int id);
    bool isChangeMode() const { return pType_ > 0; }
    void sendChange();
    void recolourPrice(bool isShort);

    int pDefaultId_;
    Callback callBack_;
    int pType_;
    int pOldId_;
    int pSelectId_ = 0;
    std::shared_ptr<ListView> pBannerListView_;
    std::map<int, std::shared_ptr<AllianceSelectBadgeCellUi>> pBannerCellList_;
};
