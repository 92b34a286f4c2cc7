#pragma once
// The camp battle's activity panel of the older heads-up bar: a camp-information button that folds a box
// in and out, which shows during a camp battle the three camps' resources and held nodes with the time
// left, and in the 600 s before one a notice with the time to its start.
//
// Its two time functions are asked of the class by the main screen too: the countdowns of the camp
// battle's windows, from the first three start times of the camp-battle map (a missing one counts as 0)
// and `activelast` of countryMapActiveCfg, both ends of a window included. Nothing stands for 0: no
// countdown.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class CountryBattleActiveUi : public BaseUi {
  public:
    static constexpr const char* kNoStanding = "\u2014--";
    static constexpr int kCamps = 3;

    CountryBattleActiveUi();

    // The time left of the running window (the first with s <= now <= s + activelast), as formatSecond.
    static std::optional<std::string> overTime();
    // The time to the next start while it is at most 600 s away (s - 600 <= now <= s), as formatSecond.
    static std::optional<std::string> ShowTime();

    // Writes standings ([score, nodes, camp] in rank order) into `resFontLable<camp>` and
    // `NodeNumberLable<camp>`: "—--" in all six without standings; camps the list lacks keep their text.
    // `nodeFormat` is the text key the node counts fill, or empty for the bare count.
    static void fillStandings(BaseUi& panel, const nlohmann::json& standings, const std::string& nodeFormat);

    void fastTick(double dt) override;
    void countryAactiveButtonClick();

    bool showInfo() const { return showInfo_; }

    static constexpr double kLeadSeconds = 600;

  protected:
    void init() override;
    void bindLocalString() override;
    void bindUiEvent() override;

  private:
    bool showInfo_ = true;
};
