#pragma once
// A list of fixed-size cells, like ListView, whose lazily built cells may grow or shrink while shown. It
// builds one row (or column) beyond those in view, and in quick-release mode keeps one more built at each
// end; it always joins the refresh list 0.2 s after entering the scene.
//
// Resizing a holder (ListViewCell::setItemSize) tells the list: a vertical list's content grows or shrinks
// with the holder and the cells after it move with it, and the holder enlarged before shrinks back to the
// size the new one had, so one cell at a time is enlarged. A horizontal list keeps its content as it is.
//
// A blank trailing holder (addBlankCell) pads the end of the list; it is no cell, so it is never built and
// its size changes move nothing.

#include <cstddef>
#include <memory>
#include <optional>

#include "app/core/ui/lists/ListView.h"

class UIListView : public ListView {
  public:
    static std::shared_ptr<UIListView> create(engine::Node& panel, double cellWidth, double cellHeight,
                                              int direction, int rowOrCol = 1);
    UIListView(double cellWidth, double cellHeight, int direction, int rowOrCol);

    std::string kind() const override { return "UIListView"; }

    // The direction given at construction: 1 vertical, 2 horizontal.
    int directionType() const { return directionType_; }

    void clear() override;
    // The holder's position among the cells, from 1.
    std::optional<std::size_t> getItemPos(const engine::Node& holder) const;
    // Heard from a holder whose size changed.
    void itemSizeChangeListener(ListViewCell& holder, engine::Size newSize, engine::Size oldSize,
                                bool animate);
    // Shifts holders first to last (from 1) by (dx, dy): at once, or over 0.2 s, easing in when dy > 0 and
    // out otherwise.
    void moveItems(std::size_t first, std::size_t last, double dx, double dy, bool animate);
    void addBlankCell(double width, double height);
    // Takes the blank holder out, when there is one, and lays the list out.
    void removeBlankCell();

    ListViewCell* listItem() const { return listItem_.lock().get(); }
    ListViewCell* blankCell() const { return blankCell_.get(); }

  protected:
    long long extraLines() const override { return 1; }
    bool delaysJoining() const override { return true; }
    bool wrapsEmptyMessage() const override { return false; }
    std::shared_ptr<ListViewCell> makeHolder(Builder builder) override;

  private:
    int directionType_;
    std::weak_ptr<ListViewCell> listItem_;
    std::shared_ptr<ListViewCell> blankCell_;
};
