#pragma once
// The record of game-wide constants: caps and regeneration, counts and timings, reward strings, item ids
// and the attribute types shared by ships, parts, officers and medals.

#include <optional>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"

class gameCfg : public TableView<gameCfg> {
  public:
    static constexpr const char* tableName = "gameCfg";

    // The next-day gift's reward string as the server's switch record gives it; it stands until the app
    // restarts.
    static void setTomorrowRewards(const std::string& rewards);

    // The arena section of a rank: the place, from 1, of the `arenarankcfg` bracket that holds it; 0 when
    // none does.
    static int arenaRankSection(double rank);

    // The display factor of an attribute type in `tankAddTypeFactor`; nothing for a type shown as a plain
    // value.
    static std::optional<double> attributeFactor(int type);
    // A typed attribute value as shown: value x factor x 100 and "%" for a type with a factor in
    // `tankAddTypeFactor`, the plain value otherwise.
    static std::string attributeValueText(int type, double value);

    // The training cap of one attribute ("dm", "df1", "df2", "hp") of a ship at `shipLevel`; 0 for an
    // attribute without a cap.
    static double trainCap(const std::string& attribute, double shipLevel);
};

// How values of an attribute type are shown: as a percentage exactly when `tankAddTypeFactor` has a factor
// for the type, the stored value divided by `divisor` (1 / (factor x 100)) giving the per cent.
struct PercentDisplay {
    bool percent = false;
    double divisor = 1;
};
PercentDisplay getProperIsPercent(int attributeType);
