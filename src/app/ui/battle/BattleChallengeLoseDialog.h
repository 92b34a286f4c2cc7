#pragma once
// The dialog that ends every lost fight that the battle scene replays but the boss fights
// ("BattleChallengeLoseDialog"): the defeat title with two smoke bursts, for a campaign stage the level,
// experience bar and gains, three shortcuts out of the battle to the screens that make a fleet stronger,
// the result panel of the kind of fight, and replay, fight again (the taunt in the gold mine) and close.
// It starts the hints that follow a first defeat or a level-up.
//
// The scene makes it by name with [reply text, battle param] and itself. It never closes itself: a replay
// removes it when the door has shut, a re-fight's reply closes it by name, and leaving the battle takes it
// with the scene. Timers and the replay listener hold it weakly.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/battle/BattleResultCommon.h"
#include "engine/core/Geometry.h"

class BattleScene;
class ResultLeadLayer;

class BattleChallengeLoseDialog : public BaseDialog {
  public:
    static constexpr const char* kName = "BattleChallengeLoseDialog";
    static constexpr double kOtherTitleHeight = 260;
    static constexpr double kLevelUpDelay = 0.02;
    static constexpr int kLevelUpOrder = 12;
    static constexpr double kHandBounce = 50;
    static constexpr long long kFirstFailGuide = 31;
    static constexpr long long kRedoLevelFallback = 20;

    // The shortcuts: the auto-open mark each leaves for the main scene.
    static constexpr int kPartsMark = 3;
    static constexpr const char* kPartsValue = "1";
    static constexpr int kShipyardMark = 9;
    static constexpr const char* kShipyardValue = "1-shipDrawButton";
    static constexpr int kLineupMark = 4;
    static constexpr const char* kLineupValue = "1-1";

    static std::shared_ptr<BattleChallengeLoseDialog> create(const nlohmann::json& args, BattleScene& scene);
    BattleChallengeLoseDialog(std::string battleData, nlohmann::json battleParam, BattleScene& scene);
    ~BattleChallengeLoseDialog() override;

    void tick(double dt) override;
    void fastTick(double) override {}

    void replayButtonClick();
    void redoButtonClick();
    void closeDialogButtonClick();
    void upgradeButtonClick();
    void trainButtonClick();
    void arrayButtonClick();
    void nextCheckpointBtnClick() {}

    // One lead layer per dialog: on the train shortcut after a first defeat, else on close.
    void initLeadLayer();
    void setActionToClick(engine::Vec2 position);

    int userSay() const { return userSay_; }
    const std::string& userSayCont() const { return userSayCont_; }
    bool firstFail() const { return firstFail_; }
    ResultLeadLayer* leadLayer() const { return leadLayer_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;
    void onFrameEvent(const engine::FrameEvent& event) override;

  private:
    void setUp();
    void applyTypeTable();
    void leadTheTutorial();
    void leaveFor(int mark, const char* value);
    const nlohmann::json& battle() const;

    std::string battleData_;
    nlohmann::json battleParam_;
    std::weak_ptr<BattleScene> scene_;
    nlohmann::json data_;
    std::string type_;
    long long bid_ = 0;
    double exp_ = 0;
    double gold_ = 0;
    bool firstFail_ = false;
    int userSay_ = 0;
    std::string userSayCont_;
    BattleResultCommon::ClickGate clicks_;
    std::shared_ptr<ResultLeadLayer> leadLayer_;
};
