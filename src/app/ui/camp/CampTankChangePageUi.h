#pragma once
// One page of the ship refit and evolution dialog, on the upgrade page's layout: the ship's refit level and
// the next, its base attributes with the gain of the next refit step, the step's bonus, and the step's
// costs as reward cells beside what the player holds (red where short). A quality-5 ship at the top refit
// level while evolution is open shows the evolution instead: the quality-6 marker, the evolution's gains
// and its three costs.

#include <string>

#include "app/ui/camp/CampTankGrowthPageUi.h"

class CampTankChangePageUi : public CampTankGrowthPageUi {
  public:
    enum class State { Refit, Evolvable, Evolved, Capped };
    // The item that the evolution consumes.
    static constexpr const char* kEvolutionItem = "1246";

    CampTankChangePageUi();

    // The state of a ship at refit level `change` of a type of `quality`, with the top refit level `top`.
    static State stateOf(long long change, long long quality, bool evolutionOpen, long long top);
    // The state of an own ship; nothing for an id not held.
    static std::optional<State> stateOf(const std::string& tankId);

    void updateView(const std::string& tankId) override;
    void loadTankInfo() override;

  protected:
    void bindLocalString() override;

  private:
    void drawCosts(State state, long long change);
};
