#pragma once
// The choose-one package: the rewards that a package item can give (`randomId` of its `itemCfg` row),
// four to a row, exactly one of them chosen (the first from the moment its cell is made). Confirming uses
// the item with the chosen reward; on success a toast names what came (for the blueprint and paint
// packages), the opener is called back and the dialog closes. A failure leaves it open with the same
// choice. The choice cells are the camp's package cells, made by name.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ChoiceCell;
class ListView;

class CommonSuperTankPackageDialog : public BaseDialog {
  public:
    using Callback = std::function<void()>;
    static constexpr const char* kCellClass = "CampSuperTankRetiredCellUi";
    static constexpr int kPerRow = 4;
    static constexpr double kRowGap = 5;

    CommonSuperTankPackageDialog(std::string itemId, Callback callBack = {});

    // (Re)builds the list of choices.
    void updateRewardUi();
    // A choice cell became the chosen one.
    void onTouchBack(const std::string& reward, int place);

    const std::optional<std::string>& selectedPaper() const { return selectedPaper_; }
    ListView* pLevelListView() const { return list_; }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void determineButtonClick();
    std::string successToast() const;

    std::string itemId_;
    Callback callBack_;
    ListView* list_ = nullptr;
    std::map<int, std::weak_ptr<BaseUi>> campSupertab_;
    std::optional<std::string> selectedPaper_;
    std::optional<int> selectedPlace_;
};
