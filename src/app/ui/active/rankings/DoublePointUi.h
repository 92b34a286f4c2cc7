#pragma once
// The arena double-points page of the activity hub (activity key "arenapoint"): the window and the time
// left (red in the last day), the description, the arena's picture and the way into the arena, which
// checks the player's level against the arena's unlock level before it asks the arena's state.

#include <string>

#include "app/core/ui/BaseUi.h"

class DoublePointUi : public BaseUi {
  public:
    static constexpr const char* kKey = "arenapoint";
    // The arena's unlock level where the switch table names none.
    static constexpr double kArenaLevel = 12;

    DoublePointUi();

    const std::string& index() const { return index_; }
    const std::string& desc() const { return desc_; }

    void fastTick(double dt) override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void FigntlingButtonClick();

    std::string index_;
    std::string desc_;
};
