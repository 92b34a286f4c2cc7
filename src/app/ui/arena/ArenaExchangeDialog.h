#pragma once
// The exchange shops in one dialog: the arena score shop (`showType` 1, the default) and the honour shop
// (2). It lists the shop's rows by their place, shows the balance in its header and rebuilds the list
// once a once-only row has been bought, so that the row goes; the rows do the purchases themselves. Any
// other `showType` is a shop with no rows: its frame, an empty list and a blank header.

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;

class ArenaExchangeDialog : public BaseDialog {
  public:
    static constexpr const char* kCellsField = "allCells";

    explicit ArenaExchangeDialog(std::optional<int> showType = std::nullopt);
    ~ArenaExchangeDialog() override;

    int showType() const { return showType_; }
    // The row ids of the list in its order.
    const std::vector<long long>& listedIds() const { return listedIds_; }
    const FieldPath::Cells& allCells() const { return cells_; }

    void loadListView();
    void tick(double dt) override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void showHeader();
    bool onceOnlyBoughtSince() const;

    int showType_;
    std::shared_ptr<ListView> listView_;
    std::vector<long long> listedIds_;
    std::set<std::string> snapshot_;
    FieldPath::Cells cells_;
};
