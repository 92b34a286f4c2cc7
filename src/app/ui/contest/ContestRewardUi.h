#pragma once
// The rank-reward list: a full-screen dialog with one row (ContestRewardCellUi) per rank band, for one of
// four lists chosen by `showType`:
//   1 (also none) the limited-ship draw's four bands and its join reward;
//   2 the camp battle's bands (countryMapActiveCfg `rewards`), then the camp reward as a 0 to 0 band;
//   3 the parade's bands;
//   4 the peak war's bands, one level bracket (globalCountryMapActiveCfg `battlelevel`) a page, opening on
//     the player's own bracket, with arrows to the brackets before and after it.
// Rows are built as they scroll into view. Lists 1 and 3 show no rows while the server has sent no
// configuration of their activity. A peak-war level in no bracket reads 0~0 and opens on bracket "1"; a
// table without brackets shows no rows and no pager.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class CommonNewUi;
class ListView;

class ContestRewardUi : public BaseDialog {
  public:
    explicit ContestRewardUi(std::optional<int> showType = std::nullopt);

    // Draws the page of the peak-war bracket under `key` ("1" up).
    void initServerBattleRankList(const std::string& key);
    void btnToLeftClick();
    void btnToRightClick();

    int showType() const { return showType_; }
    const std::string& currentBattleLevel() const { return currentBattleLevel_; }
    ListView* listView() const { return listView_.get(); }
    ListView* listviewForLegend() const { return listviewForLegend_.get(); }
    // The number of brackets, "1" to m without a gap.
    static int bracketCount();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void initCountryBattleRank();
    void initSecretLabRank();
    void initServerBattleRank();
    // The list of types 1 to 3 on `listView`, its rows added by `addRow` with (ranking, params).
    std::shared_ptr<ListView> makeList(engine::Node& panel);
    static void addRow(ListView& list, std::optional<int> ranking, const nlohmann::json& params);
    // Lists the bands "1" to "n" of `bands` as rows of `rowType`.
    static void addBands(ListView& list, const nlohmann::json& bands, int rowType);
    void showNeighbour(const char* arrow, const char* label, const char* button, int key);
    CommonNewUi* frame() const;

    int showType_;
    std::string currentBattleLevel_;
    std::shared_ptr<ListView> listView_;
    std::shared_ptr<ListView> listviewForLegend_;
};
