#pragma once
// The card of one ship: a ship class named by a blueprint (look 1: the quality frame, the ship's card
// picture and its type label, with the level badge, the marks and the paint portrait hidden; look 2 adds
// the blueprint mark), or an owned ship, redrawn every frame from the models: its refit quality, its worn
// scheme's card picture, its level, the lineup mark while it stands on the lineup and, for a type that
// takes paint schemes, the portrait of the scheme it wears. Owners may lay a button of their own over it,
// or give it a callback for its own transparent button.

#include <functional>
#include <string>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/ShipCard.h"

class PaperIconUi : public BaseUi, public ShipCard {
  public:
    static constexpr int kShipLook = 1;
    static constexpr int kBlueprintLook = 2;
    // The paint mark of a ship whose type can be painted and that wears no scheme.
    static constexpr const char* kNoPaintingIcon = "ccs/BigImages/userIcon/userIcon_img_unkonw.png";

    PaperIconUi();

    void setIconType(int iconType);
    // Shows the ship class of the blueprint `paperId` (a `paperCfg` id); an unknown id shows an empty card.
    void setPaperId(const std::string& paperId);
    // Shows an owned ship of `Tank`; an id the model lacks shows the frame alone.
    void setTankInstanceId(const std::string& tankInstanceId);
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    // Look 1 with the blueprint's ship class.
    void showBlueprintShip(const std::string& paperId) override;

    int iconType() const { return iconType_; }
    const std::string& paperId() const { return paperId_; }
    const std::string& tankInstanceId() const { return tankInstanceId_; }

    void fastTick(double dt) override;

  private:
    void mainButtonClick();
    void showPicture(const char* field, const std::string& picture);
    void drawOwnedShip();

    int iconType_ = kShipLook;
    std::string paperId_;
    std::string tankInstanceId_;
    std::function<void()> callback_;
};
