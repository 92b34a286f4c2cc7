#pragma once
// The alliance battle's fight screen: the own alliance on the left and the enemy on the right, each with
// its name, server, badge, member counts, stars and a list of member cards (`AllianceBattleCellUi`); the
// time left in the fight; a fight log that folds open; the player's own fight log and a refresh. Through
// an enemy card's attack button a member attacks an enemy member.
//
// Mode 1, the alliance battle, reads `AllianceBattle`; modes 2 (watch a contest match and bet) and 3 (follow
// or fight it) read `AllianceContest` and, once the match's fight window has ended, wait for its result,
// show the result card and close. It closes itself, once, with "worldNpc_ActivityEnd"
// when no window is in its matching or fight phase. The lists ("leftList", "rightList") are built once;
// cards re-read their rows.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class AllianceBattleAttackDialog : public BaseDialog {
  public:
    static constexpr double logHeightBig = 240;
    static constexpr double logHeightLittle = 80;
    static constexpr double kLogRowHeight = 50;
    static constexpr int kLogFontSize = 22;
    // A contest match's result is asked for once a refresh for this long after its window ended, then at
    // this pace.
    static constexpr long long kPollFastSeconds = 60;
    static constexpr long long kPollSlowSeconds = 15;

    explicit AllianceBattleAttackDialog(std::optional<int> openIndex = std::nullopt,
                                        std::optional<std::string> seepId = std::nullopt);

    // The line of one fight entry, its names escaped for the marked text.
    static std::string logLine(const nlohmann::json& entry);
    // The countdown of the fight's end: minutes and seconds under an hour, else the hours text.
    static std::string countdownText(long long seconds);
    // The bracket step of a match name ("2_5" is step 2); 0 for a name that is none.
    static int stepOf(const std::string& seepId);

    void logButtonClick();
    void seeLogButtonClick();
    void reloadButtonClick();
    void YaZhuButtonClick();

    void tick(double dt) override;

    ListView* leftList() const { return leftList_.get(); }
    ListView* rightList() const { return rightList_.get(); }
    ListView* logList() const { return logList_.get(); }
    bool logIsBigArea() const { return logIsBigArea_; }
    unsigned logRebuilds() const { return logRebuilds_; }
    int statTag() const { return statTag_; }
    bool isOver() const { return isOver_; }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void setLogArea(bool big);
    void fillLists();
    void refreshLogs();
    void refreshHeader();
    void refreshTime();
    // The contest's modes: the bet button's gate, the result of a match whose window ended, the countdown.
    void refreshContest();
    void showResult();
    bool shouldPoll(long long now);
    // The match is of the step now fought and the player's alliance has a slot.
    bool followsRunningStep() const;
    const nlohmann::json& modelGet(const char* key) const;

    int openIndex_;
    std::optional<std::string> seepId_;
    int statTag_ = 0;
    bool isOver_ = false;
    long long pollSince_ = 0;
    long long lastPoll_ = 0;
    long long showLogTime_ = 0;
    bool tipsShow_ = false;
    bool logIsBigArea_ = false;
    unsigned logRebuilds_ = 0;
    std::shared_ptr<ListView> leftList_;
    std::shared_ptr<ListView> rightList_;
    std::shared_ptr<ListView> logList_;
};
