#pragma once
// One reward row of a points activity: the first reward of the row, the points it asks and the claim
// button, enabled while the player's points reach them (looked at again whenever the points change). The
// row carries no claimed mark: whether a row can be had again is the server's, and a claim leaves the
// button to the points the server reports. The row keeps only its row id and its owner's callback, which
// it never calls, and finds its data itself, so that any screen of the activity can list it.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "engine/net/SocketService.h"

class PointsExchangeCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(const std::string& key)>;

    const std::string& key() const { return key_; }
    // The points the row asks and the player's, numeric text included.
    double need() const;
    double have() const;
    // The row's whole reward string and its first item.
    std::string rewards() const;
    std::string firstReward() const;

    void fastTick(double dt) override;

  protected:
    PointsExchangeCellUi(std::string layout, std::string activityKey, std::string key, Callback callback);

    void bindUiNode() override;
    void bindLocalString() override;
    // Shows the first reward in `rewardPanel` with its name in `itemname`.
    virtual void showReward() = 0;
    virtual void sendClaim(engine::ReplyCallback done) = 0;

  private:
    void getbuttonClick();
    const nlohmann::json& row() const;

    std::string activityKey_;
    std::string key_;
    Callback callback_;
};
