#pragma once
// The points ranking of a draw activity: the leading players as the server sent them (place = position in
// its list), the player's own place, name, level and score, the line saying what the ranking requires and
// the button to the ranking's rewards. Four dialogs, one per activity, share the layout and the sequence;
// what differs between them is one row of `members()`.
//
// The ranking is asked for once, while the dialog is built; the own row follows the player and the
// activity's state every frame (its score only while the state exists).

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "engine/net/SocketService.h"

class GameRequests;
class ListView;

class ActivityRankingDialog : public BaseDialog {
  public:
    // What the reward button opens: the rank-reward box of the limited ship, or `ActivityRewardDialog` of
    // `rewardIndex`; either titled "defenseOilRewardBtn".
    enum class RewardOpener { LimTankBox, RewardDialog };

    struct Member {
        std::string className;
        std::string key;
        std::string titleKey;
        std::string infoKey;
        // The configuration's value that fills the info text, by its path of fields.
        std::vector<std::string> infoField;
        double infoWidthFactor;
        std::function<void(GameRequests&, engine::ReplyCallback)> request;
        // The score of a ranking entry.
        std::string scoreField;
        // The own score, read from the activity's state.
        std::string ownScoreField;
        RewardOpener opener;
        int rewardIndex;
    };

    static constexpr const char* kRewardTitle = "defenseOilRewardBtn";
    static constexpr int kFontSize = 24;

    static const std::vector<Member>& members();
    static const Member* memberOf(const std::string& className);

    std::string className() const override { return member_.className; }
    const Member& member() const { return member_; }
    ListView* listView() const { return listView_.get(); }

    void rewardInfoButtonClick();
    void fastTick(double dt) override;
    // The rows and own place of an accepted ranking reply's `data`.
    void showRanking(const nlohmann::json& data);

  protected:
    explicit ActivityRankingDialog(const std::string& className);

    void init() override;
    void bindLocalString() override;

  private:
    void showInfo();

    const Member& member_;
    std::shared_ptr<ListView> listView_;
};

class LimTankRankingDialog : public ActivityRankingDialog {
  public:
    LimTankRankingDialog() : ActivityRankingDialog("LimTankRankingDialog") {}
};

class LuckTurnRankingDialog : public ActivityRankingDialog {
  public:
    LuckTurnRankingDialog() : ActivityRankingDialog("LuckTurnRankingDialog") {}
};

class PaintingDrawRankingDialog : public ActivityRankingDialog {
  public:
    PaintingDrawRankingDialog() : ActivityRankingDialog("PaintingDrawRankingDialog") {}
};

class SecretLabRankingDialog : public ActivityRankingDialog {
  public:
    SecretLabRankingDialog() : ActivityRankingDialog("SecretLabRankingDialog") {}
};
