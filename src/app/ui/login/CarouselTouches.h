#pragma once
// The touches that turn the two carousels of character creation (the camp choice and the portrait choice):
// swipes across the screen and the two arrows at its edges.

#include <functional>

namespace engine {
class Node;
}

namespace CarouselTouches {

enum class Turn {
    Right,  // a swipe to the right, the right arrow: the carousel's `toNext`
    Left,   // a swipe to the left, the left arrow: `toLast`
};

// A swipe turns the carousel only when it goes further than this across, in points.
constexpr double kSwipeDistance = 50;
constexpr double kArrowPressedScale = 1.1;

// A one-by-one listener on `node`, at that node's place in the drawing order, that never swallows: a touch
// that goes down while `locked` answers false is followed; when it is lifted after any move, a horizontal
// distance above kSwipeDistance turns towards the right, one below -kSwipeDistance towards the left, and
// anything between does nothing. The vertical distance is ignored.
void listenForSwipes(engine::Node& node, std::function<bool()> locked, std::function<void(Turn)> turn);

// Gives an arrow sprite its own tap area (setSpriteEvent): a press plays the sound "click", enlarges the
// arrow to kArrowPressedScale and claims the touch; the next event of the touch puts the arrow back to its
// size; a release on the arrow calls `released`.
void setArrowEvent(engine::Node* arrow, std::function<void()> released);

}  // namespace CarouselTouches
