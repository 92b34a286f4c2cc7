#pragma once
// A tap area for a plain sprite (an arrow, a badge) that has no touch of its own: a transparent nine-slice
// button ("ccs/UiImages/image9/CommonClearBtn.png" for all three looks) with the sprite's anchor, size,
// position and drawing order, added to the sprite's parent just above it and named after the sprite with
// "TouchArea". The button takes and swallows the touches that fall on it and hands each of their events
// to the handler, which decides what a press, a move, a release or a cancel does.

#include "engine/ui/Widget.h"

namespace engine {
class Button;
}

// The tap area, or nullptr when there is no sprite or it has no parent yet.
engine::Button* setSpriteEvent(engine::Node* sprite, engine::Widget::TouchCallback handler);
