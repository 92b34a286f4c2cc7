#pragma once
// The new limited ship's page of the activity hub: two draw pools side by side, the purple one (pool 1)
// and the orange one (pool 2), each with its ship's picture and name, one draw (free once the pool's free
// time has come, else for the pool's gems) and ten draws (ten times the gems), the draws left of the
// pool's cap, the activity's dates and time left, and the prize preview. The server draws; the page tests
// gems and draws left, sends the kind and shows the prizes and pieces won.
//
// Pools are the configuration's records "1" and "2" (or the first two of a list); a pool without a record
// keeps its nodes as laid out and its buttons send nothing, and so do the draw buttons while the state
// record is absent.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class NewlimshipUi : public BaseUi {
  public:
    static constexpr const char* kKey = "newlimship";
    static constexpr double kShipScale = 0.4;
    static constexpr int kTenDraws = 10;
    enum Pool { kPurple = 1, kOrange = 2 };

    NewlimshipUi();

    // The pool's configuration record; null without one.
    static const nlohmann::json& pool(Pool which);
    // The pool's ship type (`tankId` of its blueprint); empty, with one log line, without a row.
    static std::string poolShip(Pool which);
    // The state exists and the server time has reached the pool's free time.
    static bool isFree(Pool which);
    // The pool's `number` less its draws made.
    static double drawsLeft(Pool which);
    // The kind that the pool's one-draw (false) or ten-draw (true) button sends now; none after the
    // refusal's toast, or without the pool or the state.
    static std::optional<int> kindToDraw(Pool which, bool ten);
    // The popup's reward string: `rewards`, then `pieceRewards`; empty parts are left out.
    static std::string drawRewards(const nlohmann::json& data);

    void fastTick(double dt) override;
    void free1ButtonClick();
    void diamond1ButtonClick();
    void free2ButtonClick();
    void diamond2ButtonClick();
    void tankinfo1ButtonClick();
    void tankinfo2ButtonClick();
    void rewardInfoButtonClick();

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void draw(Pool which, bool ten);
    void showShip(Pool which);
};
