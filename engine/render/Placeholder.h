#pragma once
// How a picture that is not there is drawn: a box the size of the node, framed, filled in the colour of
// what the picture stands for, with the last part of the picture's name, so that a screen can be read
// without its art. The frame and the name keep their size on the canvas however the node is scaled.
//
// What a picture stands for: a button's picture (its title is drawn over it, and then the name is left
// out), a panel's background or any nine-slice picture, an icon (a picture whose name has "icon" in it)
// or any other picture. The name of a button or an icon is centred; on other pictures, which texts and
// buttons are laid over, it sits small in the top-left corner, dimmer than the texts of the screen.
// A picture that the size table marks clear (a transparent hit area) is a thin outline only: no fill and
// no name, so that what lies beneath it stays readable.

#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

enum class PlaceholderKind { Picture, Button, Panel, Icon };

struct Placeholder {
    static constexpr Color4B kFrame{168, 176, 188, 255};
    static constexpr Color4B kText{226, 230, 236, 200};
    static constexpr Color4B kClearFrame{168, 176, 188, 150};
    // In canvas pixels.
    static constexpr double kFrameWidth = 2;
    static constexpr double kClearFrameWidth = 1;
    // Between the frame and the text.
    static constexpr double kPadding = 3;
    // Inside the frame, less room than this gets no text.
    static constexpr double kMinTextRoom = 10;
    static constexpr int kMinPointSize = 10;
    static constexpr int kMaxPointSize = 14;

    static constexpr Color4B fill(PlaceholderKind kind) {
        switch (kind) {
            case PlaceholderKind::Button:
                return {40, 96, 84, 230};
            case PlaceholderKind::Panel:
                return {28, 36, 64, 190};
            case PlaceholderKind::Icon:
                return {104, 60, 112, 230};
            case PlaceholderKind::Picture:
                break;
        }
        return {52, 56, 64, 210};
    }

    // An icon when its name says so, otherwise a picture.
    static PlaceholderKind kindOfPicture(std::string_view pictureName);
};

}  // namespace engine
