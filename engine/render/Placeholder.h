#pragma once
// How a picture that is not there is drawn: a dim box the size of the node, framed, with the last part
// of the picture's name in small text, so that a screen can be read without its art.

#include "engine/core/Geometry.h"

namespace engine {

struct Placeholder {
    static constexpr Color4B kFill{36, 40, 48, 200};
    static constexpr Color4B kFrame{168, 176, 188, 255};
    static constexpr Color4B kText{226, 230, 236, 255};
    static constexpr double kFrameWidth = 2;
    // Between the frame and the text.
    static constexpr double kPadding = 2;
    // Inside the frame, less room than this gets no text.
    static constexpr double kMinTextRoom = 8;
    static constexpr int kMinPointSize = 8;
    static constexpr int kMaxPointSize = 14;
};

}  // namespace engine
