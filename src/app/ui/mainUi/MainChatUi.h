#pragma once
// The standard main screen's one-line chat strip: the newest message of any channel as its name part, a
// colon and the message, in its channel's colour, redrawn once a second when it changed. Either of its
// buttons opens the chat window (on the tab of the newest message) and counts entry 18.

#include <memory>

#include "app/core/ui/BaseUi.h"

class RichTextNode;

class MainChatUi : public BaseUi {
  public:
    static constexpr double kTextWidth = 320;
    static constexpr double kTextHeight = 78;
    static constexpr int kFontSize = 20;
    static constexpr double kTextRaise = 10;

    MainChatUi();

    void tick(double dt) override;
    void chatButtonClick();
    void chatButtonOldClick() { chatButtonClick(); }

    RichTextNode* chatInfoNode() const { return chatInfoNode_.get(); }
    // The chat window's tab of the newest shown message: 1 world, 2 camp, 3 alliance, 4 private.
    int channel() const { return channel_; }

  protected:
    void init() override;

  private:
    std::shared_ptr<RichTextNode> chatInfoNode_;
    int channel_ = 1;
};
