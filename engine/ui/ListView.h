#pragma once
// The toolkit's list view: a scroll view that stacks its items end to end with no gap, from the top down
// (vertical) or from the left (horizontal), each centred across the list. The content container is as long
// as the items together, and at least the view. Every change of the items lays the list out at once;
// doLayout() does so again after items changed their own sizes.
//
// Items are counted from 0.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class ListView : public ScrollView {
  public:
    static std::shared_ptr<ListView> create(Size viewSize = {}, Direction direction = Direction::Vertical);
    ListView();

    std::string kind() const override { return "ListView"; }

    // Vertical or horizontal; both directions count as vertical.
    void setDirection(Direction direction) override;

    void pushBackCustomItem(std::shared_ptr<Node> item);
    // An index past the end appends.
    void insertCustomItem(std::shared_ptr<Node> item, std::size_t index);
    // An index past the end removes nothing.
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();

    const std::vector<std::shared_ptr<Node>>& items() const { return items_; }
    std::size_t itemCount() const { return items_.size(); }
    Node* getItem(std::size_t index) const;
    std::optional<std::size_t> getIndex(const Node* item) const;

    void doLayout();

  protected:
    void onSizeChanged() override;

  private:
    std::vector<std::shared_ptr<Node>> items_;
};

}  // namespace engine
