#pragma once
// The popup of a chat row's sender: shield the player (their later messages are dropped), write to them
// privately (the chat window's private tab, addressed to them), or invite them as a friend. It dims the
// screen behind it and closes on a tap beside its panel.

#include <nlohmann/json.hpp>

#include "app/core/ui/dialogs/BaseDialog.h"

class ChatIconClickTipDialog : public BaseDialog {
  public:
    // `data`: the message record whose portrait was tapped.
    explicit ChatIconClickTipDialog(nlohmann::json data);

    const nlohmann::json& data() const { return data_; }

    void shieldButtonClick();
    void privateButtonClick();
    void InvitedButtonClick();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    nlohmann::json data_;
};
