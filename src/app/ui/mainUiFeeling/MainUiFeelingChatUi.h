#pragma once
// The harbour screens' chat strip: a talk button at the left end of a plate, and in a clipped window the
// newest chat message as the standard main screen's strip shows it (its name part, a colon and the text,
// in its channel's colour, redrawn once a second when it changed); a line wider than the window is cut at
// its edges. A tap anywhere on it opens the chat window and counts entry 18. The country war's top bar
// nests this strip; MainUiFeelingChatUiB is the wide one.

#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"

class RichTextNode;

class MainUiFeelingChatUi : public BaseUi {
  public:
    static constexpr int kFontSize = 20;

    MainUiFeelingChatUi();

    void tick(double dt) override;
    void chatButtonClick();
    void chatButtonOldClick() { chatButtonClick(); }

    RichTextNode* lineNode() const { return line_.get(); }

  protected:
    explicit MainUiFeelingChatUi(std::string filePath);
    void init() override;

  private:
    std::shared_ptr<RichTextNode> line_;
    int channel_ = 1;
};
