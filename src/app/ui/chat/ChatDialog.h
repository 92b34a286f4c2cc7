#pragma once
// The chat window: the channel tabs (world, camp, alliance, private) over one content area. It opens on
// the tab of the newest message the chat controller holds; the three public tabs are built the first time
// they are chosen, the private tab at once (so other screens find it by class name before any tab is
// chosen), and every built tab keeps taking its channel's messages while another is shown.

#include <memory>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class ChatDialog : public BaseDialog {
  public:
    static constexpr const char* kVipSheet = "ccs/plist/vipnumber.plist";
    static constexpr const char* kVipTexture = "ccs/plist/vipnumber.pvr.ccz";

    ChatDialog();
    ~ChatDialog() override;

    void close() override;

    // The tab the window opened on: 1 world, 2 camp, 3 alliance, 4 private.
    int showChannel() const { return showChannel_; }
    // Binds the tab buttons to their views; other screens switch it ("TabPrivateButton").
    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }

    // The tab of the newest message of all channels: world when there is none or it is on the world
    // channel, private on channel 0, camp on 3 to 5, else alliance.
    static int openingTab();
    // The tab button of a tab id.
    static std::string tabButton(int tab);

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    int showChannel_ = 1;
    std::unique_ptr<TabViewComponent> tabViewComponent_;
};
