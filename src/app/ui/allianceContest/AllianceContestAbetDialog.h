#pragma once
// The contest's bet dialog, over the fight screen of a match: the two sides of the match in the contest
// model with their servers, badges and the bets each has drawn, and a button to bet on either. A side
// without a badge or without an entry in the bracket cannot be bet on. After a bet both buttons stay
// disabled and the chosen side shows one bet more.

#include <array>
#include <nlohmann/json.hpp>

#include "app/core/ui/dialogs/BaseDialog.h"

class AllianceContestAbetDialog : public BaseDialog {
  public:
    AllianceContestAbetDialog();

    void abet1ButtonClick() { bet(1); }
    void abet2ButtonClick() { bet(2); }

    // The first bracket entry of `list` whose zone id and alliance id are the side's; null when none.
    static const nlohmann::json& entryOfSide(const nlohmann::json& list, const nlohmann::json& side);

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void bet(int side);

    std::array<nlohmann::json, 2> entries_;
};
