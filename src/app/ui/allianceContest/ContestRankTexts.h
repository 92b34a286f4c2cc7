#pragma once
// What the contest's ranking tabs and result card share: the art-font title centred in a node, the
// centred pair of a server and a name, and the 34-point empty text.

#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace ContestRankTexts {

// A label of `text` in the language's art font (the edition's font where that is not shipped), centred
// in `holder`.
void addArtTitle(engine::Node* holder, const std::string& text);
// Moves `zid` left by half of the two labels' joint width and puts `name` right after it.
void centrePair(engine::Label* zid, engine::Label* name);
// The 34-point "alliancebossnillab" label centred on `rootPanel`, over the other nodes.
void addEmptyText(engine::Node* rootPanel);

}  // namespace ContestRankTexts
