#pragma once
// A stage card of the older stage dialogs: one pirate row with its title, tip, oil cost and, unlocked,
// the tries left today (redrawn every frame) or, locked, the level that opens it over a grey plate and
// picture. A tap starts the row's fight when the level is reached, tries are left and the oil covers the
// cost; otherwise it says why, in that order, and oil short offers oil. `LongMarchSubCell` holds the
// supply line's rows 1-3, `LongMarchSub1Cell` the thieves' rows 4-6.

#include <array>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class LongMarchSubCell : public BaseListViewCellUi {
  public:
    static constexpr const char* kPictureFolder = "ccs/UiImages/longMarch/";
    // The layout, the picture node, the first row and the rows' pictures of one of the two kinds.
    struct Look {
        const char* layout;
        const char* pictureNode;
        int firstRow;
        std::array<const char*, 3> pictures;
    };

    explicit LongMarchSubCell(int row);

    int row() const { return row_; }
    // The VIP level's daily allowance of the row less today's fights.
    long long getRestTime() const;
    // The oil cost of the row's first battle stage.
    long long getNeedoi() const;

    void fastTick(double dt) override;
    void ItemClickButtonClick();

  protected:
    LongMarchSubCell(int row, const Look& look);

    void bindUiNode() override;

  private:
    long long unlockLevel() const;

    int row_;
    Look look_;
};

class LongMarchSub1Cell : public LongMarchSubCell {
  public:
    explicit LongMarchSub1Cell(int row);
};
