#pragma once
// The player ranking of a country war, on the world boss's ranking layout: the camp battle's current
// ranking, or the peak war's current or last ranking, with the player's own row under the list and a
// button to the war's rank rewards. It asks once, when it is built, and does not refresh.
//
// A camp-battle row is [rank, name, score, own flag, level] (the peak war's order, with the level fifth);
// the list shows rank, name, level and the score in the large-number form, and the own row is the last
// flagged row, its values as received. A peak-war row is [rank, name, score, own flag or uid, server,
// camp, ...]: the own row is the last row flagged (current ranking) or of the player's uid (last ranking,
// which is the peak war's whatever the war, and is matched by uid in either war).

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;

class CountryBattleRankDialog : public BaseDialog {
  public:
    static constexpr int kCurrentRank = 1;
    static constexpr int kLastRank = 2;
    static constexpr const char* kCellsField = "allCells";

    explicit CountryBattleRankDialog(std::optional<int> countryType = std::nullopt,
                                     std::optional<int> showCurrentRank = std::nullopt);

    int countryType() const { return countryType_; }
    int showCurrentRank() const { return showCurrentRank_; }
    // The ranking chosen when none is given: the current one for the peak war while a peak war runs, else
    // the last.
    static int defaultRanking(int countryType);

    void rewardButtonClick();

  protected:
    void init() override;

  private:
    void request();
    void showRows(const nlohmann::json& rows);
    void writeOwnRow(const nlohmann::json& rows);
    bool isOwnRow(const nlohmann::json& row) const;

    int countryType_;
    int showCurrentRank_;
    std::shared_ptr<ListView> listView_;
    FieldPath::Cells cells_;
};
