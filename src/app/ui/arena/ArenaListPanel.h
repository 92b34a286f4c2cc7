#pragma once
// What the older arena panels share: a vertical list over their `ArenaListView` with the cell size of a
// row layout of the arena folder.

#include <memory>
#include <string>

class BaseUi;
class ListView;

namespace arena {

// The list, or nullptr (with the missing-field line) when the panel has no `ArenaListView`.
std::shared_ptr<ListView> makeListView(BaseUi& panel, const std::string& rowClass);

}  // namespace arena
