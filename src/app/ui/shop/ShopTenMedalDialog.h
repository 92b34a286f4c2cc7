#pragma once
// The medals one batch of the quick draw found: ten in the ten slots (odd numbers left, even right, 1 and
// 2 on top), fifty as rows of a scrolling list whose content grows with them, each medal as its icon in
// its quality's frame and its name in its quality's colour; for a batch of fifty the row under the list
// shows what the batch gave besides and the gold it spent. `againButton` runs the same batch once more
// and shows what it found in place (a refused run keeps the batch shown); `okButton` and a tap beside the
// box close the dialog.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/shop/ShopMedalDraw.h"

class ShopTenMedalDialog : public BaseDialog {
  public:
    static constexpr int kSlots = 10;
    static constexpr double kRowHeight = 60;

    ShopTenMedalDialog(int batch, ShopMedalDraw::Found found);

    int batch() const { return batch_; }
    const ShopMedalDraw::Found& found() const { return found_; }
    // The list's rows are shown in place of the ten slots.
    bool showsList() const;
    // The rows of the list, one a medal found, in the order found.
    engine::Node* listRow(int row) const;

    void againButtonClick();
    void okButtonClick();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void showFound();
    void fillSlots();
    void fillList();
    // The icon, frame and name of a medal; an id that is no medal type leaves them empty.
    void showMedal(engine::Node* frame, engine::Node* icon, engine::Node* name, const std::string& id);

    int batch_;
    ShopMedalDraw::Found found_;
};
