#pragma once
// One row of the inventory: an item held, with its icon in its quality frame, its name in its quality
// colour, its description and the count held ("num: n", redrawn when it changes), and a corner mark where
// the item has a superscript text. Materials have no buttons; other items are used one at a time, boxes
// also ten at a time, and the choose-one packages open their choice dialog. A tap on the icon shows the
// item's detail box. Each successful use calls the inventory's refresh and shows its result.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class StorageCellUi : public BaseListViewCellUi {
  public:
    using Refresh = std::function<void()>;
    static constexpr int kMaterialType = 3;
    static constexpr int kBoxType = 1;

    explicit StorageCellUi(std::string itemId, Refresh refresh = {});

    const std::string& itemId() const { return itemId_; }
    // The packages whose use button opens the choice of one reward: blueprints and a paint scheme.
    static bool isChoosePackage(const std::string& itemId);

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    void selectButtonClick();
    void selectButton10Click();
    void tankIconButtonClick();
    void showButtons();

    std::string itemId_;
    Refresh refresh_;
};
