#pragma once
// One fleet place of a sailing task in its detail: the ship in the place (or, without one, the plus button
// that opens the picker) and up to three rows of the place's requirements, each an attribute's name and the
// value asked for.

#include <functional>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/ui/sailing/SailingTask.h"

class SailingShipUnit : public BaseUi {
  public:
    SailingShipUnit(std::vector<SailingTask::Requirement> requirements, std::string shipId,
                    std::function<void()> plus);

    const std::string& shipId() const { return shipId_; }

  protected:
    void bindUiNode() override;

  private:
    void btnPlusClick();

    std::vector<SailingTask::Requirement> requirements_;
    std::string shipId_;
    std::function<void()> plus_;
};
