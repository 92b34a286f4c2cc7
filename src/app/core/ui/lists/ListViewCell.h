#pragma once
// The holder of a lazily built list cell: a plain panel of the cell's size that remembers how to build the
// cell's screen and builds it only when the list asks (uiLoad), when the holder scrolls into view. A list in
// quick-release mode destroys the screen again (uiUnload) when the holder leaves the view.
//
// The list with resizable cells also resizes holders (setItemSize) and hears of it through the holder's
// size-change listener.

#include <functional>
#include <memory>
#include <optional>

#include "engine/ui/Panel.h"

class ListViewCell : public engine::Panel {
  public:
    using Builder = std::function<std::shared_ptr<engine::Node>()>;
    using SizeChangeListener =
        std::function<void(ListViewCell& holder, engine::Size newSize, engine::Size oldSize, bool animate)>;

    explicit ListViewCell(Builder builder);
    static std::shared_ptr<ListViewCell> create(Builder builder);

    std::string kind() const override { return "ListViewCell"; }

    // Builds the cell's screen, marks it a list cell and centres it in the holder; nothing when built.
    void uiLoad();
    // Destroys the built screen; nothing when there is none.
    void uiUnload();
    engine::Node* ui() const { return ui_.get(); }

    void onSizeChange(SizeChangeListener listener) { sizeListener_ = std::move(listener); }
    // Resizes the holder (a missing value counts as 0) keeping its top and right edges in place and its
    // screen where it was, then tells the screen (changeItemSizeCallBack) and the listener.
    void setItemSize(std::optional<double> width, std::optional<double> height, bool animate);

  private:
    Builder builder_;
    std::shared_ptr<engine::Node> ui_;
    SizeChangeListener sizeListener_;
};

// Marks a node held by a list as a list cell: its buttons then count a tap only while a list's touch is in
// progress (listViewGlobalTouchBegin).
void markListViewCell(engine::Node& node);
// Whether a node is marked as a list cell.
bool isListViewCell(const engine::Node& node);
// Puts `node` with its anchor at its centre at the centre of `holder`.
void centreInHolder(engine::Node& node, const engine::Node& holder);
