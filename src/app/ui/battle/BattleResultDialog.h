#pragma once
// The dialog that ends every won fight that the battle scene replays but the boss fights
// ("BattleResultDialog"). It shows what the fight brought (for a campaign stage: the star row or the
// victory star banner, level, experience bar, gains and up to three reward cards; for the other kinds:
// the kind's result panel), plays the victory animation, turns the notices of the reply into dialogs and
// toasts, leads the tutorial on and offers the ways on: watch the fight again, fight again (the taunt in
// the gold mine), the next campaign stage, or leave the battle.
//
// The scene makes it by name with [reply text, battle param] and itself. The outcome is the server's
// report; the dialog computes none of it. It never closes itself: a replay removes it when the scene's
// door has shut, a new fight's reply closes it by name, and leaving the battle takes it with the scene.
// Timers, card events and the replay listener hold it weakly.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/battle/BattleResultCommon.h"
#include "engine/core/Geometry.h"

class BattleScene;
class BattleRewardItemNode;
class ResultLeadLayer;

class BattleResultDialog : public BaseDialog {
  public:
    static constexpr const char* kName = "BattleResultDialog";
    static constexpr int kCards = 3;
    static constexpr double kCardGap = 20;
    static constexpr double kCardRaise = 20;
    static constexpr double kShakeSeconds = 0.3;
    static constexpr int kShakeRange = 6;
    static constexpr double kLevelUpDelay = 0.02;
    static constexpr int kLevelUpOrder = 12;
    static constexpr double kArenaCheckDelay = 0.1;
    static constexpr double kLightTurnSeconds = 10;
    static constexpr std::uint8_t kDim = 216;
    static constexpr double kHandBounce = 80;
    static constexpr double kChallengeShareHeight = 230;
    static constexpr double kOtherShareHeight = 60;
    static constexpr long long kFirstNormalStage = 100101;
    static constexpr long long kCommentLevel = 11;
    static constexpr long long kRobbingFollowUpGuide = 27;
    static constexpr int kExportedEndFrame = 400;
    static constexpr double kExportedSpeed = 0.8;

    static std::shared_ptr<BattleResultDialog> create(const nlohmann::json& args, BattleScene& scene);
    BattleResultDialog(std::string battleData, nlohmann::json battleParam, BattleScene& scene);
    ~BattleResultDialog() override;

    void tick(double dt) override;
    void fastTick(double) override {}

    void replayButtonClick();
    void redoButtonClick();
    void nextCheckpointBtnClick();
    void closeDialogButtonClick();

    // Splits the reward string, keeps the valid items and starts placing the three cards.
    void loadRewardItem(const std::string& rewards);
    void startShockScreen();
    void stopShockScreen();
    void update(double dt);
    // One lead layer per dialog, on the close button.
    void initLeadLayer();
    void setActionToClick(engine::Vec2 position);
    void playStarSound();
    void addShareButton();
    void shareButtonClick();

    int userSay() const { return userSay_; }
    const std::string& userSayCont() const { return userSayCont_; }
    bool isLead() const { return isLead_; }
    bool isElite() const { return isElite_; }
    const std::vector<std::shared_ptr<BattleRewardItemNode>>& rewardCards() const { return cards_; }
    ResultLeadLayer* leadLayer() const { return leadLayer_.get(); }

  protected:
    void bindLocalString() override;
    void onFrameEvent(const engine::FrameEvent& event) override;

  private:
    void setUp();
    void showBanner();
    void showStars();
    void showTitle();
    void applyTypeTable();
    void playTimeline();
    void leadTheTutorial();
    void showNotices();
    void reportScriptedFight();
    void checkArenaSection();
    void placeCard(int slot);
    void setTutorialButtonsTouch(bool enabled);
    const std::string& type() const { return type_; }

    std::string battleData_;
    nlohmann::json battleParam_;
    std::weak_ptr<BattleScene> scene_;
    nlohmann::json data_;
    const nlohmann::json& battle() const;
    std::string type_;
    long long bid_ = 0;
    double exp_ = 0;
    double gold_ = 0;
    long long star_ = 0;
    bool first3star_ = false;
    bool isElite_ = false;
    int userSay_ = 0;
    std::string userSayCont_;
    bool isLead_ = false;
    nlohmann::json isSucessDefense_;
    BattleResultCommon::ClickGate clicks_;

    double shockTime_ = 0;
    bool shakeing_ = false;
    engine::Vec2 restPosition_;
    std::uint64_t shakeTimer_ = 0;

    std::vector<std::string> rewardItems_;
    std::vector<std::shared_ptr<BattleRewardItemNode>> cards_;
    int nextSlot_ = 1;
    std::shared_ptr<ResultLeadLayer> leadLayer_;
};
