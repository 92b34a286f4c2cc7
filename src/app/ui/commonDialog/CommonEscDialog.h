#pragma once
// The body of the exit confirmation, shown inside the exit message box: the player's oil and plunder
// attempts against their caps with the time until each is full, and what is still open today: command
// centre supplies, arena fights, defence resets and pirate attacks. The counts are taken once, when the
// body is built; only the two times until full move, once a second.

#include "app/core/ui/BaseUi.h"

class CommonEscDialog : public BaseUi {
  public:
    static constexpr int kLineFontSize = 20;

    CommonEscDialog() : BaseUi(uiPath("commonDialog", "CommonEscDialog")) {}

    void tick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void setRichLine(const std::string& label, const std::string& key, long long value);
};
