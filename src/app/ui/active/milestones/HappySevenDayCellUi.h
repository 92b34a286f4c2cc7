#pragma once
// One festival day: its date, the free reward with its button on the left and the VIP reward with its
// button on the right. Each button is in one of four states by the current day and the day's claims (to
// come; claimed; claimable today; missed), set again only when its state changes. A press checks the
// player's level and, for the VIP reward, the VIP level before it asks the server; the reply pops up the
// rewards, and the button follows the state the server sends.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class HappySevenDayCellUi : public BaseListViewCellUi {
  public:
    enum class Slot { Free = 1, Vip = 2 };
    enum class SlotState { ToCome = 1, Claimed = 2, Claimable = 3, Missed = 4 };

    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    explicit HappySevenDayCellUi(int day);

    int day() const { return day_; }
    // The slot's state by the festival state as it stands.
    SlotState slotState(Slot slot) const;

    void fastTick(double dt) override;
    void getRewardMethon(Slot slot);

  protected:
    void bindUiNode() override;

  private:
    void leftButtonClick();
    void rightButtonClick();
    void showSlot(const std::string& buttonField, SlotState state);

    int day_;
};
