#pragma once
// What the two recruit result dialogs share: the recruit kind and the results shown, the bottom bar's
// three buttons (leave; one more; ten more, disabled for kind 4, which has no ten-recruit) and the count
// held of the kind's item. A further recruit that succeeds shows its results in the dialog of its own
// size: in place when that is this dialog, else in a new one that takes this one's place; one that fails
// leaves the shown results as they are.

#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/shop/OfficerRecruit.h"

class ShopGetOfficerShowDialog : public BaseDialog {
  public:
    // Shows `results` in a new result dialog of one (`ten` false) or of ten.
    static void open(int kind, bool ten, std::vector<OfficerResult> results);

    int recruitKind() const { return kind_; }
    const std::vector<OfficerResult>& results() const { return results_; }
    // Shows a new set of results; results past the dialog's slots are left out with a log line.
    void setResults(std::vector<OfficerResult> results);

  protected:
    ShopGetOfficerShowDialog(std::string filePath, int kind, std::vector<OfficerResult> results);

    void init() override;
    // How many results the dialog holds, and whether it is the ten-result one.
    virtual std::size_t slots() const = 0;
    // Fills the shown results into the cells.
    virtual void showResults() = 0;
    // The cost lines of the bottom bar.
    virtual void showCosts() = 0;
    // The amount a ten-recruit of the kind costs: "10", or "—" for a kind without one.
    std::string tenCost() const;

  private:
    void leftButtonClick();
    void middleButtonClick();
    void rightButtonClick();
    void again(bool ten);
    void showBar();

    int kind_;
    std::vector<OfficerResult> results_;
};
