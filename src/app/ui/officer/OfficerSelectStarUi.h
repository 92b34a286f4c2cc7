#pragma once
// The head bar of the officer exchange: the two officer currencies held (1 beside the orange soul, 2
// beside the violet one) and a star filter of three boxes, all, 5 and 4. The first ticked box in that
// order decides and none ticked means all; a tap ticks its box and clears the others, and each change
// calls the owner back with the new choice.

#include <functional>
#include <string>

#include "app/core/ui/BaseUi.h"

class OfficerSelectStarUi : public BaseUi {
  public:
    // The choice: 0 all, else the star count an officer must have.
    using Changed = std::function<void(int stars)>;

    explicit OfficerSelectStarUi(Changed onChange = {});

    int choice() const;
    bool passes(const std::string& officerId) const;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;
    void fastTick(double dt) override;

  private:
    void picked(const std::string& box);

    Changed onChange_;
};
