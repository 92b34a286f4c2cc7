#pragma once
// The older stage dialogs: `LongMarchCommonModel1Dialog` the supply line (pirate rows 1-3),
// `LongMarchCommonModel2Dialog` the thieves (rows 4-6). A horizontal list of the three stage cards, the
// oil line redrawn every frame, one difficulty button per row that starts its fight, and the home button
// that closes the dialog and the open expedition list. The list does not scroll while an optional guide
// is pending (looked at every second). Closing frees the boss pictures and the expedition sheet.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;

class LongMarchCommonModel1Dialog : public BaseDialog {
  public:
    static constexpr const char* kCellsField = "itemcells";
    static constexpr const char* kSheet = "RES_LongMarch";
    static constexpr int kRows = 3;

    LongMarchCommonModel1Dialog();
    ~LongMarchCommonModel1Dialog() override;

    void tick(double dt) override;
    void fastTick(double dt) override;
    void difficultButton1Click();
    void difficultButton2Click();
    void difficultButton3Click();
    void homeButtonClick();

    int firstRow() const { return firstRow_; }
    ListView* listView() const { return listview_.get(); }
    const FieldPath::Cells& itemcells() const { return itemcells_; }

  protected:
    LongMarchCommonModel1Dialog(const char* layout, const char* titleKey, int firstRow);

    void init() override;
    void onExit() override;

  private:
    void attackRow(int place);

    std::string titleKey_;
    int firstRow_;
    std::shared_ptr<ListView> listview_;
    FieldPath::Cells itemcells_;
};

class LongMarchCommonModel2Dialog : public LongMarchCommonModel1Dialog {
  public:
    LongMarchCommonModel2Dialog();
};
