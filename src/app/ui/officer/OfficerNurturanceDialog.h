#pragma once
// The training of one own officer, on one of two pages: the level-up page (one level, or the automatic
// upgrade whose gain the server decides) or the promotion page. Both show the head, the country, stars,
// level against its cap, the classes it is good at and the rank step, the five fighting attributes with
// what the step on offer adds, and the step's costs. A step the player cannot pay or that does not exist
// is refused with a toast and nothing is sent; after a successful step the dialog redraws, the head
// refreshes and bursts, and `onSuccess` runs.

#include <functional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class OfficerNurturanceDialog : public BaseDialog {
  public:
    enum Page { kLevelUpPage = 1, kPromotionPage = 2 };

    OfficerNurturanceDialog(std::string officerId, int page, std::function<void()> onSuccess = {});

    const std::string& officerId() const { return officerId_; }
    int page() const { return page_; }

  protected:
    void init() override;
    void bindUiNode() override;
    void bindLocalString() override;
    void fastTick(double dt) override;

  private:
    void upButtonClick();
    void autoUpButtonClick();
    void changeButtonClick();
    void infoButtonClick();
    void upgrade(bool automatic);
    void succeeded(bool promotion);
    void redraw();
    void drawHead(long long level, long long change);
    void drawAttributes(long long level, long long change, bool hasNextPromotion);
    void drawCosts(long long level, long long change);

    std::string officerId_;
    int page_;
    std::function<void()> onSuccess_;
};
