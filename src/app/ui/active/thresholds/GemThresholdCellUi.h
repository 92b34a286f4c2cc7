#pragma once
// One threshold row of a gem-total activity (accumulated recharge, accumulated spending, daily
// recharge): "reach n gems" with the row's rewards and a claim button that is enabled once the player's
// running total reaches the row's threshold and the row is not claimed yet, and titled as claimed after.
// The row keeps only its row id and its owner's callback and reads the configuration and the state
// itself, so any screen of the activity can list it. A claim calls the callback at once; its success pops
// up the row's configured rewards.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/ui/active/ActivityPage.h"
#include "engine/net/SocketService.h"

class GemThresholdCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(const std::string& key)>;

    // When the row applies its button state again after it was built.
    enum class Reapply {
        TotalChanges,       // on the frames in which the player's total changed
        EveryFrame,         // every frame
        EveryFrameEnabling  // every frame, enabling only a button that is disabled at that moment
    };
    struct Rule {
        std::string activityKey;
        std::string totalField;  // the state's running total
        std::string lineTitle;   // the threshold line: title, need, unit
        std::string lineUnit;
        Reapply reapply = Reapply::EveryFrame;
    };
    static constexpr double kLineGap = 6;
    // The reward strip's slots: 130 wide, as high as a reward cell.
    static constexpr double kRewardSlotWidth = 130;

    const std::string& key() const { return key_; }
    // The row's threshold, the player's total (text of digits included) and the button's state by them.
    double need() const;
    double have() const;
    activityPage::MarkState markState() const;

    void fastTick(double dt) override;

  protected:
    GemThresholdCellUi(std::string layout, Rule rule, std::string key, Callback callback);

    void bindUiNode() override;
    void bindLocalString() override;
    virtual void sendClaim(engine::ReplyCallback done) = 0;

  private:
    void applyState();
    void getButtonClick();
    const nlohmann::json& row() const;

    Rule rule_;
    std::string key_;
    Callback callback_;
};
