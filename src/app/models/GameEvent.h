#pragma once
// The server's everyday events: the "info" record of the event block, replaced whole by each block and
// emptied at logout, with the sub-records `monthsign`, `tomorrow`, `oil`, `saodang`, `openservice`,
// `sevenday`, `grow` and `newcomment`. Each getter answers its sub-record, or null when the block has none
// (or one that is no record).
//
// Each block sets the month sign-in badge from `monthsign` {`num` days signed this month, `flag` 1 once
// today is signed, `vip` 1 once today's VIP second claim is taken, `k` the month of eventMonthSignCfg}: lit
// while today is unsigned and the month has days left (`num` below 25), or while today is signed, the VIP
// claim is not taken and day `num` of the month has a VIP level above 0 that the player's VIP level reaches
// (a day the table lacks has none); dark otherwise.

#include <nlohmann/json.hpp>
#include <string>

class GameEvent {
  public:
    static GameEvent& instance();

    void update(const nlohmann::json& block);
    void clear();

    const nlohmann::json& getMonthsignData() const { return record("monthsign"); }
    const nlohmann::json& getTomorrowData() const { return record("tomorrow"); }
    const nlohmann::json& getOilData() const { return record("oil"); }
    const nlohmann::json& getSaoDangData() const { return record("saodang"); }
    const nlohmann::json& getOpenServiceData() const { return record("openservice"); }
    const nlohmann::json& getSevenData() const { return record("sevenday"); }
    const nlohmann::json& getGorwthPlan() const { return record("grow"); }
    const nlohmann::json& getNewCommentData() const { return record("newcomment"); }

  private:
    GameEvent() = default;
    const nlohmann::json& record(const std::string& key) const;
    void monthSignBadge() const;

    nlohmann::json eventData_ = nlohmann::json::object();
};
