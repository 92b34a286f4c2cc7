#pragma once
// The private tab of the chat window: the private messages as rows, kept in step with the chat controller
// every frame, the addressee in a To field the player cannot type into (a long name in a smaller font, to
// keep within it), and an input line that sends the text to that addressee. Other screens choose the
// addressee: a chat row's popup by name and uid, the alliance member dialog by name alone; both find the
// tab by its class name, under which it registers as it is made.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/TabViewComponent.h"

class ChatRowList;
class ListView;
namespace engine {
class EditBox;
}

class ChatPrivateChannelUi : public BaseUi, public TabViewHooks {
  public:
    // `tab`: always the chat controller's private tab, 4.
    explicit ChatPrivateChannelUi(int tab);
    ~ChatPrivateChannelUi() override;

    void fastTick(double dt) override;
    void onEnter() override;
    void sendButtonClick();

    // The addressee by name alone; the message goes without an addressee uid.
    void setReceiverName(const std::string& name);
    // The addressee by name and uid.
    void setReceiver(const std::string& name, const nlohmann::json& uid);
    // The addressee's name, or the text of "chat_privateHolder" while none is chosen.
    const std::string& receiverName() const { return receiverName_; }
    const nlohmann::json& receiverUid() const { return receiverUid_; }

    int channel() const { return channel_; }
    ListView* listView() const;
    engine::EditBox* chatInput() const { return chatInput_.get(); }

  protected:
    void init() override;

  private:
    int channel_;
    std::string receiverName_;
    nlohmann::json receiverUid_;
    bool receiverChosen_ = false;
    std::unique_ptr<ChatRowList> rows_;
    std::shared_ptr<engine::EditBox> chatInput_;
};
