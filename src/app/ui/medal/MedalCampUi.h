#pragma once
// The fleet camp's medal panel: a ship picture with the six medal slots of one line-up position, three
// down each side, each with an info box of the worn medal's two bonuses (the level bonus above, the remould
// bonus below), and the ship's class and name in the title row.
//
// Slot n is locked below the n-th slot level of the medal shop table (of the player's level, or of the
// viewed player's on another player's line-up), filled when the position's `medal` list holds at n a medal
// that the medal model knows, and empty otherwise. The panel follows the models every frame. A tap on a
// locked slot names its level, on an empty one opens the choice of a medal for it, on a filled one the
// medal's detail. Another player's line-up is shown read-only: its medals open their detail view-only and
// nothing is sent. Position -1 (a shown ship off the line-up) takes no tap.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"
#include "app/models/CampModels.h"

class MedalSmallIconUi;

class MedalCampUi : public BaseUi {
  public:
    enum class SlotState { Locked, Empty, Filled };

    explicit MedalCampUi(std::optional<bool> isOtherLineup = std::nullopt);

    // The line-up position 1 to 8 whose ship and medals are shown; -1 off the line-up.
    void setPositionIndex(int position);
    int positionIndex() const { return position_; }
    bool isOtherLineup() const { return models_.isOtherLineup(); }

    SlotState slotState(int slot) const;
    // The medal worn in the slot; "" when the slot is not filled.
    std::string medalAt(int slot) const;
    MedalSmallIconUi* slotIcon(int slot) const;

    void medalButtonClick(int slot);
    void getMedalButtonClick();

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void drawSlot(int slot);
    void drawTitle();

    CampModels models_;
    int position_ = -1;
    std::array<std::shared_ptr<MedalSmallIconUi>, 6> icons_{};
};
