#pragma once
// The monthly sign-in page of the activity hub (a panel despite its name): the month's number and the
// days signed in the header, over a grid of the month's days three to a row, each built as it scrolls
// into view. The page rebuilds the grid only when the record's `num` changes (a sign-in moves the open
// day); a change of `flag`, `vip` or the player's VIP level alone leaves the cells as they were built.
// Its refresh starts 0.2 s after it enters (outside the tutorial); once the grid is first filled it scrolls
// to the days signed.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class ListView;

class MonthSignDialog : public BaseUi {
  public:
    static constexpr double kCellSize = 186;
    static constexpr int kCellsARow = 3;

    MonthSignDialog();

    ListView* listView() const { return listView_.get(); }
    // The `num` the grid was last built for.
    const std::optional<long long>& shownNum() const { return shownNum_; }

    void initTableView();
    void fastTick(double dt) override;
    void tick(double) override {}
    void onEnter() override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void jumpToSigned();

    std::shared_ptr<ListView> listView_;
    std::optional<long long> shownNum_;
    bool jumped_ = false;
};
