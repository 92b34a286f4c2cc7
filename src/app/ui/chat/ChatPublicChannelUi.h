#pragma once
// A public channel tab of the chat window (world, camp or alliance): the channel's messages as rows, kept
// in step with the chat controller every frame, also while another tab is shown, and an input line whose
// send button checks the player's right to speak and the text before the controller sends it. The tab
// registers under its class name, so that the chat login can empty its list.

#include <memory>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/TabViewComponent.h"
#include "app/ui/chat/controller/ChatController.h"

class ChatRowList;
class ListView;
namespace engine {
class EditBox;
}

class ChatPublicChannelUi : public BaseUi, public TabViewHooks, public ChatPublicChannelList {
  public:
    // `tab`: 1 world, 2 camp, 3 alliance (the chat controller's tab ids).
    explicit ChatPublicChannelUi(int tab);
    ~ChatPublicChannelUi() override;

    void fastTick(double dt) override;
    void onEnter() override;
    void sendButtonClick();
    void onTabShow() override;
    void emptyChatList() override;

    int channel() const { return channel_; }
    ListView* listView() const;
    engine::EditBox* chatInput() const { return chatInput_.get(); }

  protected:
    void init() override;

  private:
    int channel_;
    std::unique_ptr<ChatRowList> rows_;
    std::shared_ptr<engine::EditBox> chatInput_;
};
