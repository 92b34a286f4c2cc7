#pragma once
// The peak war's countdown panel, which both heads-up bars nest in their `detailsPanel`: the time left of
// the running peak war, its camp line and the tip on the final minutes' doubled output. Once the war is
// over it asks for the peak-war map until the result is there, then opens the settlement once.
//
// Built while the map shows the camp battle it stays inert for its life. Waiting for a result begins only
// when this panel counted the war down to 0, or when a war ended in the last 600 s (the map opened just
// after one); it asks once on entering and then once a tick, at most 60 times in all, after which the map
// screen's own poll brings the result. A result pending when the panel opens opens the settlement at once.
//
// What other screens ask of it, on the class: where the server time stands against the peak war's windows
// (the peak-war map's start times in list order, each lasting `activelast` of globalCountryMapActiveCfg;
// both ends of a window count).

#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class CountryBattleCountdownUi : public BaseUi {
  public:
    CountryBattleCountdownUi();

    // Running mode (`entrance` false): the seconds left of the first running window, 0 when none runs
    // (its last second included), -1 without start times. Entrance mode: 0 while a window runs, the
    // seconds to a start at most 600 s away, else -1; the first start in list order that matches decides.
    static double checkPeakWarTime(bool entrance = false);
    // "%02d:%02d" of whole minutes (not carried into hours) and seconds; a negative time counts as 0.
    static std::string minutesAndSeconds(double seconds);

    static constexpr double kLeadSeconds = 600;
    // How long after a war's end an opened map still waits for its result.
    static constexpr double kResultWindow = 600;
    static constexpr int kMostAsks = 60;

    enum class State { Inert, Counting, Waiting, Done };
    State state() const { return state_; }
    // 0 while counting, 1 while waiting for the result.
    int pDownIndex() const { return state_ == State::Waiting ? 1 : 0; }
    int asks() const { return asks_; }

    void initLoading();
    void tick(double dt) override;
    void fastTick(double dt) override;

  protected:
    void bindLocalString() override;

  private:
    static bool warEndedLately();
    static bool resultPending(const nlohmann::json& result);
    void askForMap();

    State state_ = State::Inert;
    std::optional<double> shownTime_;
    std::optional<std::string> seenResult_;
    int asks_ = 0;
};
