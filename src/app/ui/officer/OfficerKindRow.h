#pragma once
// What the officer rows of the compose, break-up and redeem pages share: the head at `nodePartIcon`
// without its name, and the flag, name, quality, colour name and good-at box of an officer kind.

#include <string>

class BaseUi;
class OfficerBigHeadUi;

namespace officerKindRow {

// Puts an officer head for `id` at the row's `nodePartIcon`, its name hidden: show type 1 an owned
// officer (with its level badge and rank), 2 a kind from the tables.
OfficerBigHeadUi* placeHead(BaseUi& row, const std::string& id, int showType);
// Fills the row's kind texts and flag.
void fill(BaseUi& row, const std::string& id);

}  // namespace officerKindRow
