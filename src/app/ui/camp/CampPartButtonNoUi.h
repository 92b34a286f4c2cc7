#pragma once
// The tile of an empty part slot, built in code: the slot's frame and, under it, the slot's name. With a
// callback it takes touches without swallowing them and calls back when a touch ends on it, but not while
// a list is being dragged and, inside a list, only while the list's touch is in progress.

#include <functional>

#include "engine/ui/Panel.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class CampPartButtonNoUi : public engine::Panel {
  public:
    using Callback = std::function<void()>;
    static constexpr const char* kFrame = "ccs/UiImages/commonBg/qualityBg1.png";
    static constexpr int kNameFontSize = 18;
    static constexpr double kNameWidth = 90;
    static constexpr double kNameHeight = 100;
    static constexpr double kNameDrop = 5;

    CampPartButtonNoUi(int partsType, Callback callback);

    std::string kind() const override { return "CampPartButtonNoUi"; }

    // The frame and name of slot `partsType` (1 to 4).
    void setPartsType(int partsType);
    int partsType() const { return partsType_; }
    // With a callback the tile takes taps.
    void setCallback(Callback callback);

  private:
    void touched(engine::TouchEventType type);
    // The tile, or a node it sits in, is a list's cell.
    bool inList() const;

    int partsType_ = 0;
    Callback callback_;
    engine::Sprite* kuang_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
};
