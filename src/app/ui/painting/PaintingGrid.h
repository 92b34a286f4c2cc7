#pragma once
// The grid of cards that every paint-scheme list page shows: three 200-wide cards a row in the page's
// `listViewPanel`, built as they scroll into view. The page names the ids to show each frame; the grid
// builds its cells again only when that list changed, so the pages follow the models after every reply.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BaseUi;
class ListView;

class PaintingGrid {
  public:
    static constexpr int kPerRow = 3;
    using Maker = std::function<std::shared_ptr<BaseUi>(const std::string& id)>;

    // A grid in `page`'s `listViewPanel` with cells of that size and an empty-list text; nothing without
    // the panel.
    PaintingGrid(BaseUi& page, double cellWidth, double cellHeight, const std::string& emptyText,
                 Maker maker);

    // Builds the cells again when `ids` differ from those shown; true when it did.
    bool show(std::vector<std::string> ids);
    const std::vector<std::string>& ids() const { return ids_; }
    ListView* list() const { return list_; }
    // The built cell of the id, or nullptr.
    BaseUi* cellOf(const std::string& id) const;

  private:
    ListView* list_ = nullptr;
    Maker maker_;
    std::vector<std::string> ids_;
    bool shown_ = false;
};
