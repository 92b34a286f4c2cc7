#pragma once
// The alliance shop: the member's contribution in its header and one row a good of `allianceShopCfg`, in
// the table's order (the advanced part only while the server shows it). It sends nothing when it opens:
// the rows follow the Alliance model and the item store, which the purchase replies refresh. A row's buy
// button opens the buy-count stepper of `CommonNewDialog`.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class AllianceShopDialog : public BaseDialog {
  public:
    AllianceShopDialog();

    // One record a row of `table`: the row's key under "key" and its value of `field` under the field's
    // name, by that value ascending, descending when `type` is given and above 0. A row without a number
    // in the field sorts as 0.
    static nlohmann::json putSortTable(const nlohmann::json& table, const std::string& field,
                                       std::optional<int> type = std::nullopt);

    void setShowGoods();
    void onCellItemCallBack(const std::string& itemId);
    void fastTick(double dt) override;

    ListView* goodsList() const { return list_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    std::shared_ptr<ListView> list_;
};

// The header and list of a shop screen, shared by the dialog and the panel form: the contribution label
// follows `ctv`; the list holds a row factory a good.
namespace AllianceShopScreen {
// A list over `owner`'s `listViewContent` in `direction` (1 vertical, 2 horizontal); each row's purchase
// goes to `onBuy` with the row's item id while `owner` lives.
std::shared_ptr<ListView> buildList(BaseUi& owner, int direction, bool withRedtank,
                                    std::function<void(BaseUi& owner, const std::string& itemId)> onBuy);
void showContribution(BaseUi& owner);
}  // namespace AllianceShopScreen
