#pragma once
// The alliance commands that several screens share. `initAlliance` fetches the player's alliance state;
// by the time its callback runs the reply's alliance part is in the Alliance model, and the two alliance
// badges are set from the reply.

#include <functional>

class AllianceController {
  public:
    static AllianceController& instance();

    // Sends "alliance.initalliance". On a successful reply sets REDPOINT_ALLIANCE_BOSS (never while the
    // switch "funABoss" is present and not 1) and REDPOINT_ALLIANCE_IMPEACH from the reply's `redflag` and
    // `aredflag`, then runs the callback; a failed reply runs nothing. The request outlives its caller, so
    // a caller that may leave first hands in a callback that checks it is still there.
    void initAlliance(std::function<void()> successCallback);

  private:
    AllianceController() = default;
};
