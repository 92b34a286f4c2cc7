#pragma once
// One officer card of the landscape exchange page, in one of two modes: exchange (the price in officer
// currency, the button buys the officer) or synthesis (the pieces held against those needed and the piece
// mark, the button composes the officer and is off while pieces are short). Both show the quality frame,
// head, stars, country image, name and the classes the officer is good at; the head opens the officer's
// details. After a successful request the card tells its page.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class OfficerGeneralACellUi : public BaseListViewCellUi {
  public:
    enum Mode { kExchange = 1, kSynthesis = 2 };
    static constexpr double kWidth = 475;
    static constexpr double kHeight = 130;

    OfficerGeneralACellUi(std::string officerId, int mode, std::function<void()> onDone = {});

    std::string className() const override { return "OfficerGeneralACellUi"; }
    const std::string& officerId() const { return officerId_; }
    int mode() const { return mode_; }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void iconButtonClick();
    void reqButtonClick();

    std::string officerId_;
    int mode_;
    std::function<void()> onDone_;
};
