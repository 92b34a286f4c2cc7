#pragma once
// A scroll view that stacks finished cell screens of different heights, each as tall as its layout's
// canvas, with no lazy building and no per-frame work. In a vertical view the cells read from the top down
// in the order added: the newest sits at the content's bottom and the earlier ones move up by its height.
// While the stack is lower than the view the content keeps the view's size and the stack sits at the
// view's bottom. It writes the two list touch flags as ListView does.
//
// A horizontal view puts each new cell to the right of the ones before.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/lists/ListTouchView.h"
#include "app/core/ui/lists/ListView.h"
#include "app/network/Refreshable.h"
#include "engine/ui/ScrollView.h"

class BaseUi;

class CustomListView : public ListTouchView<engine::ScrollView>, public Refreshable {
  public:
    // A view of `panel`'s size at its origin, added to it: direction 1 vertical, 2 horizontal.
    static std::shared_ptr<CustomListView> create(engine::Node& panel, int direction);
    explicit CustomListView(int direction);

    std::string kind() const override { return "CustomListView"; }

    // Appends a cell screen; one without a `rootPanel` is ignored.
    void addCell(const std::shared_ptr<BaseUi>& cell);
    // Moves every cell up by `dy`.
    void resetOffset(double dy);
    // The message is made as a ListView's, hidden, in the view's parent, with the loading image.
    void setEmptyMessage(const ListView::Message& message);
    // The loading image at the centre of `panel`, below its other children, until the first cell.
    void addLoadingImage(engine::Node* panel);
    void clear();

    void onEnter() override;
    void onExit() override;

    const std::vector<std::shared_ptr<BaseUi>>& cells() const { return cells_; }
    engine::Size cellInnerOffset() const { return cellInnerOffset_; }
    engine::Label* emptyMessageUi() const { return emptyMessageUi_.get(); }
    engine::Sprite* loadingSprite() const { return loadingSprite_.get(); }

  private:
    std::vector<std::shared_ptr<BaseUi>> cells_;
    engine::Size viewSize_;
    engine::Size cellInnerOffset_;
    std::shared_ptr<engine::Label> emptyMessageUi_;
    std::shared_ptr<engine::Sprite> loadingSprite_;
    bool inTick_ = false;
};
