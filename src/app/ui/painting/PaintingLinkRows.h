#pragma once
// The rows of the two source dialogs: one `PaintingLinkCell` a link id, in the dialog's `listviewPanel`.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class BaseUi;

namespace paintingLinkRows {

// The ids of a list of link ids as texts, in order.
std::vector<std::string> ids(const nlohmann::json& list);
// Fills the dialog's list with a row a link; the list is kept in the user field "listView".
void fill(BaseUi& dialog, const std::vector<std::string>& links);

}  // namespace paintingLinkRows
