#pragma once
// The alliance sciences "s1" to "s6": each a list of level rows from row 0 (a science not raised yet) to
// its highest level. A row holds the bonus at that level as a fraction (`v`), the construction the
// upgrade to the level costs (`need`) and the alliance level from which that upgrade is open
// (`needLevel`). The bonus in force at level L is row L's; the next upgrade is row L + 1's.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"

class allianceScienceCfg : public TableView<allianceScienceCfg> {
  public:
    static constexpr const char* tableName = "allianceScienceCfg";

    // Row `level` of the science, or null when it has no such level.
    static const nlohmann::json& levelRow(const std::string& key, long long level);
    // The science's highest level (its rows less one); -1 for a science the table lacks.
    static long long maxLevel(const std::string& key);
    // The bonus fraction at `level`; 0 where the science has no such row.
    static double value(const std::string& key, long long level);
    // A fraction as the percentage shown: `v` × 100 with at most 14 significant digits, so that 0.07
    // shows as 7 and not 7.000000000000001.
    static std::string percentText(double fraction);
};
