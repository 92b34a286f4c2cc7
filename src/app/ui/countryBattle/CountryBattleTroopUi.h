#pragma once
// The card of the player's troop on a war map (1 the camp battle, 2 the peak war): its morale and fatigue,
// the seconds left of its cool-down with a stop control while it walks, and in the peak war the buff it
// carries. Pressing the fatigue shows what fatigue does until the finger lifts; the ship centres the map
// on the troop. It shows troop 1 alone, read from the war's map model every frame once that holds the
// player's own record.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class WarMap;

class CountryBattleTroopUi : public BaseUi {
  public:
    static constexpr int troop = 1;
    // The value column moves left once the fatigue text ends past the card's width less this.
    static constexpr double kValueRoom = 7;
    static constexpr double kValueInset = 10;
    static constexpr double kTitleGap = 6;
    // The bubble's plate is this much wider than its text.
    static constexpr double kBubbleMargin = 30;

    explicit CountryBattleTroopUi(int countryType);

    int countryType() const { return countryType_; }

    void fastTick(double dt) override;

    void mainButtonClick();
    void stopButtonClick();
    // The fatigue press: down shows the bubble, up or cancel hides it.
    void pressTired(bool down);

  protected:
    void init() override;
    void bindLocalString() override;
    void bindUiEvent() override;

  private:
    const nlohmann::json& troopRecord() const;
    void shiftValues();
    std::string buffText();

    int countryType_;
    WarMap& countryBattleModel_;
    bool shifted_ = false;
    // The buff id without a row that was last reported, so that it is reported once.
    std::optional<long long> missingBuff_;
};
