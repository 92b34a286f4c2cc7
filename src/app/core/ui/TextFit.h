#pragma once
// Texts that keep to the box their layout gives them. A button's title wider than a button of a size of
// its own, and a label's rows running out below its box (a label with dimensions wraps at their width),
// are set in a smaller font, down to kLeastFontSize, until they fit; a text that fits at the design's font
// size takes that size again. The design size is the one the node had when it was first fitted, then the
// one the code last set on it (Label::setFontSize, Button::setTitleFontSize) or gave to setDesignSize.

#include <string>

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace TextFit {

inline constexpr int kLeastFontSize = 12;

void setTitle(engine::Button& button, const std::string& text);
// A label without a box is kept to `width` the same way, when one is given: a caption that must stay
// within the plate or icon it names.
void setText(engine::Label& label, const std::string& text, double width = 0);
// The widest the node may be, about its place and anchor, and still lie within its parent's width; 0 when
// it has no parent (no limit for setText).
double roomInParent(const engine::Node& node);

// The font size the node's texts are designed for from now on (a tab's title is larger than its layout's);
// the text shown is fitted again at it.
void setDesignSize(engine::Button& button, int size);

}  // namespace TextFit
