#pragma once
// The follow-account page of the activity hub (activity key "wechat", listed while the server switch
// "wechat" is on): a description that ties the rewards of `wechatReward` of gameCfg to the game's account
// in the messaging app, and a button that opens that app through the phone bridge. It sends nothing and
// redraws nothing after it is built.

#include <memory>
#include <optional>

#include "app/core/ui/BaseUi.h"

class ListView;

class WeChatUi : public BaseUi {
  public:
    static constexpr const char* kKey = "wechat";
    static constexpr double kCellWidth = 150;
    static constexpr double kCellHeight = 130;
    static constexpr std::size_t kFullStrip = 4;
    static constexpr double kTitleScale = 0.8;

    // The index is accepted and not used: the hub creates its pages without arguments.
    explicit WeChatUi(std::optional<int> index = std::nullopt);

    ListView* rewards() const { return rewards_.get(); }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void rechargeButtonClick();

    std::shared_ptr<ListView> rewards_;
};
