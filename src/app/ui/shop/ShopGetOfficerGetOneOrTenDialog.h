#pragma once
// The choice, for one recruit kind, between a single recruit (left: the kind's own row) and a ten-recruit
// (right: the ten-recruit row that spends the same item; kind 4 has none, so its right button is disabled
// and its amount reads "—"). While the kind's free recruit is due the single side reads free and spends
// it. A recruit that succeeds closes the dialog and hands its results on: to the recruitment page when it
// opened the dialog (which plays its book first), else straight to a result dialog. The close cross sends
// nothing; the dark backdrop takes taps without closing. Its glows and emblems loop as decor.

#include <functional>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/shop/OfficerRecruit.h"

class ShopGetOfficerGetOneOrTenDialog : public BaseDialog {
  public:
    using Recruited = std::function<void(int kind, bool ten, std::vector<OfficerResult> results)>;

    explicit ShopGetOfficerGetOneOrTenDialog(int kind);

    int recruitKind() const { return kind_; }
    // Who shows the results of a successful recruit in place of a result dialog at once.
    void setRecruitedCallback(Recruited recruited) { recruited_ = std::move(recruited); }

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    void OnceButtonClick();
    void tenButtonClick();
    void start(bool ten);

    int kind_;
    Recruited recruited_;
};
