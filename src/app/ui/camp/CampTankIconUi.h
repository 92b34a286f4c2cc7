#pragma once
// The small ship icon of the fleet screen's strip, the dispatch screens and the arena's line-up preview:
// a ship type (show type 1: picture, class badge and the mark that the player owns one), a ship of a fleet
// (show type 2: the own or a viewed player's ship, painted picture, quality frame, level and flagship mark,
// redrawn every frame) or fixed content set from outside (show type 3, which takes no taps). A tap calls
// the owner's callback; touches pass on to the strip beneath, so a drag that starts on an icon scrolls it.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class CampTankIconUi : public BaseListViewCellUi {
  public:
    enum ShowType { kShipType = 1, kShipInstance = 2, kFixed = 3 };
    // The paint mark of a ship whose type can be painted and that wears no scheme.
    static constexpr const char* kNoPaintingIcon = "ccs/BigImages/userIcon/userIcon_img_unkonw.png";
    static constexpr int kFrameStyle = 5;

    CampTankIconUi();

    void setShowType(int showType) { showType_ = showType; }
    int showType() const { return showType_; }
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    void setTankId(const std::string& shipType) { tankId_ = shipType; }
    // The ship of show type 2, from the viewed player's models with `isOtherTank`; sets the paint mark.
    void setTankInstanceId(const std::string& shipInstanceId, bool isOtherTank);
    // Fixed content of a ship type at a level in a quality frame; the icon then takes no taps.
    void setArenaData(const std::string& shipType, long long level, int quality);
    // Fixed content of an empty position: the quality-1 frame alone.
    void setArenaNoData();
    void setSelected(bool selected);

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    void mainButtonClick();
    void drawShipType();
    void drawShipInstance();
    void showPicture(const char* field, const std::string& picture);
    void showQuality(int quality);

    int showType_ = 0;
    std::string tankId_;
    std::string tankInstanceId_;
    bool isOtherTank_ = false;
    std::function<void()> callback_;
};
