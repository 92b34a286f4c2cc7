#pragma once
// One tab page of the inventory: the held items of one group (0 all, 1 props, 2 materials) as rows in
// the inventory's order, built lazily as the list scrolls. The page lists the model's items again
// whenever the held ids differ from those its rows were made for (after a use, on each frame while
// shown), so used-up items leave and new ones join; the rows redraw their own counts.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class StorageContentUi : public BaseUi {
  public:
    static constexpr double kCellWidth = 640;
    static constexpr double kCellHeight = 170;

    explicit StorageContentUi(int group);

    int group() const { return group_; }
    ListView* listView() const { return listView_.get(); }
    // The ids the rows were made for.
    const std::vector<std::string>& listedIds() const { return listedIds_; }

    // Lists the group again when its held ids changed.
    void refresh();
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    void rebuild(std::vector<std::string> ids);

    int group_;
    std::shared_ptr<ListView> listView_;
    std::vector<std::string> listedIds_;
    bool built_ = false;
};
