#pragma once
// One candidate of the line-up dialog: the officer's head, name, rank, level and quality, the ship it
// serves on, its two specialty bonuses and how each fits the ship of the dialog's position, and the
// button that seats it there. The officer already on the position is ticked and cannot be chosen again.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class OfficerLineupCellUi : public BaseListViewCellUi {
  public:
    static constexpr double kWidth = 640;
    static constexpr double kHeight = 210;
    using Pick = std::function<void(const std::string& officerId)>;

    // `shipId` is the ship on the dialog's position; `seated` marks the officer already there.
    OfficerLineupCellUi(std::string officerId, std::string shipId, bool seated, Pick pick);

    std::string className() const override { return "OfficerLineupCellUi"; }
    const std::string& officerId() const { return officerId_; }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void mainButtonClick();
    void drawMatch(const char* label, int specialty);

    std::string officerId_;
    std::string shipId_;
    bool seated_;
    Pick pick_;
};
