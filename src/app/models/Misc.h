#pragma once
// The client's own notebook: flags, marks and small values that screens pass to each other across scene
// changes (which screen to reopen after a fight, replay and rematch marks, the campaign stage attacked and
// what its win unlocked, the pending optional guide), a few values of the login reply, and when the app
// went to the background. Nothing fills it from a reply; every value goes through its setter. `clear`
// (at logout) resets most of it and keeps the rest for the next login of the run.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/DeviceService.h"

class Misc {
  public:
    static Misc& instance();

    static constexpr const char* openInMainSceneChallenge = "challenge";

    void clear();
    // Back to the state at the start of the app, the values that outlive `clear` included.
    void reset();

    // One of the after-fight screens that the main scene reopens: the parts screen (mark 3), the camp
    // screen (mark 4) or the blueprint screen on a tab (mark 9).
    struct AutoOpen {
        int type;
        std::string tab;
    };
    // What the main scene reopens on being entered, in the order of marks 3, 4 and 9; every mark is
    // consumed, so a second entry reopens nothing.
    std::vector<AutoOpen> takeMainSceneAutoOpen();

    // The flag "the piece was already plundered", returned once: the battle shows its tip once per
    // plunder, not in every later fight.
    bool takeIsPieceRobed();

    // The payment flag a purchase sends, by the device: on iOS the first entry of the iOS list, on Android
    // the first entry of the Android list (never the other device's list), else the empty text.
    std::string paymentFlagText(engine::TargetPlatform target) const;

    void setOpenInMainScene(int type, const nlohmann::json& record);

    void setPaymentFlag(const nlohmann::json& flags);
    const nlohmann::json& getPaymentFlag() const;
    void setPaymentFlagAndroid(const nlohmann::json& flags);
    const nlohmann::json& getPaymentFlagAndroid() const;
    void setLeadNextTo(int guide);
    int getLeadData() const;
    void setLeadOver(bool over);
    bool getLeadOver() const;
    void setShowLead(bool show);
    bool getShowLead() const;
    void setneedWait(bool wait);
    bool getneedWait() const;
    void setbageGane(bool flag);
    bool getbageGane() const;
    // A null value removes the type's mark.
    void setAutoOpen(int type, const nlohmann::json& value);
    // The type's mark, or null.
    const nlohmann::json& getAutoOpen(int type) const;
    void clearAllAutoOpen();
    void setStar(int stars);
    // The stars set, 0 when none were.
    int getStar() const;
    void setIsHome(bool home);
    bool getIshome() const;
    void setReplayIndex(int index);
    int getReplayIndex() const;
    void setNameVisible(bool visible);
    bool getNameVisible() const;
    void setIsReplay(bool replay);
    bool getIsReplay() const;
    void setIsReFight(bool reFight);
    bool getIsReFight() const;
    void setIsPieceRobed(bool robbed);
    bool getIsPieceRobed() const;
    void setIsNeedCloseRobRival(bool close);
    bool getIsNeedCloseRobRival() const;
    void setBattleTankTypes(const nlohmann::json& types);
    const nlohmann::json& getBattleTankTypes() const;
    void setBattleSkillTypes(const nlohmann::json& types);
    const nlohmann::json& getBattleSkillTypes() const;
    void setIsUnlockNewChallenge(bool flag);
    bool getIsUnlockNewChallenge() const;
    void setIsUnlockNewBigChallenge(bool flag);
    bool getIsUnlockNewBigChallenge() const;
    void setIsUnlockNewBigEliteChallenge(bool flag);
    bool getIsUnlockNewBigEliteChallenge() const;
    void setIsWorldNpcDead(bool dead);
    bool getIsWorldNpcDead() const;
    void setkilWorldBoss(bool killed);
    bool getkilWorldBoss() const;
    void setAfficheShow(bool show);
    bool getAfficheShow() const;
    void setSwitchPeakWarResult(const nlohmann::json& result);
    const nlohmann::json& getSwitchPeakWarResult() const;
    void setMainUiSwitch(double value);
    double getMainUiSwitch() const;
    // A type above 0 counts one click under its decimal text; 0 or less empties the counts.
    void setMainUiTouch(int clickType);
    const nlohmann::json& getMainUiTouch() const;
    void setIsComment(double comment);
    double getIsComment() const;
    void setIsShowComment(bool show);
    bool getIsShowComment() const;
    void setleapfrog(bool flag);
    bool getleapfrog() const;
    void setleapfrogUpgrade(bool flag);
    bool getleapfrogUpgrade() const;
    void setWarship3DPreview(bool flag);
    bool getWarship3DPreview() const;
    void setTechListViewTouch(bool flag);
    bool getTechListViewTouch() const;
    void setShareType(int type);
    int getShareType() const;
    void setIsCleanUpResInBattle(bool flag);
    bool getIsCleanUpResInBattle() const;
    void setRedTipCountryBattleLogSign(double sign);
    double getRedTipCountryBattleLogSign() const;
    void setRedTipCountryEventSign(double sign);
    double getRedTipCountryEventSign() const;
    void setSwitchOutTime(double seconds);
    double getSwitchOutTime() const;
    void setLastAttackChallengeId(const nlohmann::json& id);
    const nlohmann::json& getLastAttackChallengeId() const;
    void setRewardWorldNpc(double percent);
    double getRewardWorldNpc() const;
    void setShowLeadBigChallengeId(const nlohmann::json& id);
    const nlohmann::json& getShowLeadBigChallengeId() const;
    void setGoldMineSearchTime(double time);
    double getGoldMineSearchTime() const;
    void setIsBindLogin(bool flag);
    bool getIsBindLogin() const;
    void setBindLoginType(const std::string& pluginId);
    const std::string& getBindLoginType() const;
    void setBoxIndex(int index);
    std::optional<int> getBoxIndex() const;
    void setIsPlatChange(bool changed);
    std::optional<bool> getIsPlatChange() const;
    void setLastAttackEliteChallengeId(const nlohmann::json& id);
    const nlohmann::json& getLastAttackEliteChallengeId() const;

  private:
    Misc();
    ~Misc();
    struct Fields;
    struct Kept;
    std::unique_ptr<Fields> f_;
    std::unique_ptr<Kept> kept_;
};
