#pragma once
// One day of the seven-day recharge: its captions, the day's rewards in four places of the reward area,
// and the claim button in the day's state (reached by the server's `isget`, claimed by `hadget` 1), read
// every frame. A claim calls the page's callback at the tap; its reply shows the day's configured rewards.
// The new seven-day recharge's row is the same row of another activity, layout and command.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "engine/net/SocketService.h"

class SevenchargeCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(const std::string& key)>;

    SevenchargeCellUi(std::string key, Callback callback = {});

    const std::string& key() const { return key_; }
    void fastTick(double dt) override;

  protected:
    SevenchargeCellUi(std::string layout, std::string activityKey, std::string key, Callback callback);

    void bindUiNode() override;
    void bindLocalString() override;
    virtual void sendClaim(engine::ReplyCallback done);

  private:
    void getButtonClick();

    std::string activityKey_;
    std::string key_;
    Callback callback_;
};
