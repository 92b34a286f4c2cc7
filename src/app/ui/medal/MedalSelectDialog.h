#pragma once
// The choice of a medal for one slot of one line-up position: a row for each unworn medal that is no
// experience medal, in the model's order, whose button puts it on. A success closes the dialog and the
// medal detail it replaced from, if any; a slot or position outside 1-6 and 1-8 sends nothing. Its get-more
// link, laid outside the body, is moved to the bottom right and opens the store's medal tab.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/medal/MedalRows.h"

class MedalSelectDialog : public BaseDialog {
  public:
    MedalSelectDialog(int position, int slot);

    // The dialog that a success closes too.
    void setReplacedFrom(std::weak_ptr<BaseDialog> dialog) { replacedFrom_ = std::move(dialog); }
    const MedalRows& rows() const { return rows_; }
    // Unworn medals that are no experience medals, in the model's order.
    static std::vector<std::string> candidates();

    void choose(const std::string& medalId);
    void getMoreButtonClick();

    void fastTick(double dt) override;

  protected:
    void init() override;

  private:
    int position_;
    int slot_;
    std::weak_ptr<BaseDialog> replacedFrom_;
    MedalRows rows_;
};
