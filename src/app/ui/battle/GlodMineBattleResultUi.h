#pragma once
// The result panel of the fights against players that pay in resources: the gold-mine plunder and revenge
// ("goldmine", bid 1 and 2; bid 3 replays a log), the alliance battle and the alliance contest
// ("allianceBattle", "allianceContest", bid 1 an attack, bid 2 a log's replay). It shows the versus plate, a
// title plate and up to three reward rows of an icon and a number. It also sends the gold-mine taunt when the
// dialog that holds it closes.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/BaseUi.h"

class GlodMineBattleResultUi : public BaseUi {
  public:
    static constexpr const char* kGoldMine = "goldmine";
    static constexpr const char* kAllianceBattle = "allianceBattle";
    static constexpr const char* kAllianceContest = "allianceContest";
    static constexpr const char* kOreIcon = "ccs/UiImages/icon/kuangshi.png";
    static constexpr const char* kStarIcon = "ccs/UiImages/battle/winLose_img_star_1.png";
    static constexpr double kTauntDelay = 1;
    static constexpr int kRows = 3;

    GlodMineBattleResultUi();

    // The fight's report: `playerData` its two players (attacker first, each with `name`), `arr` its
    // `getArr` (`getGold`, `ore`, `military`; null when absent), the battle's `bid`, the stars, `success`
    // (-1 lost), the log key `flogkey` and the battle type.
    void setReward(const nlohmann::json& playerData, const nlohmann::json& arr, const nlohmann::json& bid,
                   const nlohmann::json& statr, const nlohmann::json& iswin, const std::string& flogkey,
                   const std::string& type);

    // Sends the taunt (`num` 0 and the typed text, or a stock taunt's number and text) for the fight of
    // `logKey` one second later, whether the panel still exists then or not; returns at once. A typed taunt
    // that the server takes is confirmed by a toast; a refusal shows the server's text and is not resent.
    static void updateminegoldfightlog(const std::string& logKey, long long num, const std::string& content);

  private:
    // Row 1 to 3: its icon shown with `icon` (the layout's when empty) and `text` beside it.
    void showRow(int row, const std::string& icon, const std::string& text);
    void clearRows();
    // The alliance battle's configured reward, then the stars on the row after its last item.
    void showAllianceBattleRows();

    nlohmann::json playerData_;
    nlohmann::json arr_;
    long long bid_ = 0;
    nlohmann::json statr_;
    nlohmann::json iswin_;
    std::string flogkey_;
    std::string type_;
};
