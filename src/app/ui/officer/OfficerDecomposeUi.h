#pragma once
// The break-up page of the officer hub: the two officer currencies held, one row for each owned officer
// on no line-up position, and the plain and advanced break-up of the ticked ones. Nothing is ticked at
// first; a break-up shows its yield for confirmation before anything is sent, and nothing ticked is
// refused with a toast. The page hears of the result only through the model: it makes its rows again
// (the selection goes) once the officers that may be broken up differ from those it shows.

#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class OfficerDecomposeUi : public BaseUi {
  public:
    OfficerDecomposeUi();

    ListView* list() const { return list_; }
    const std::vector<std::string>& shownIds() const { return shown_; }
    // The ticked officers, in list order.
    std::vector<std::string> selection() const;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;
    void fastTick(double dt) override;

  private:
    void decButtonClick();
    void seniorDecButtonClick();
    void breakUp(int kind);
    void ticked(const std::string& officerId, bool on);
    void rebuild();
    void drawPrice();

    ListView* list_ = nullptr;
    std::vector<std::string> shown_;
    std::vector<std::string> ticked_;
};
