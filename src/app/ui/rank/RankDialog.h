#pragma once
// The rankings board: the one dialog in which the arena (type 1), the campaign (2 normal, 3 elite), the
// oil-field defence (4), the war points (5), the peak war (6) and the alliance rankings (7, 8; with
// sub-type 1 the alliance contest and the arena peak) show a ranking. An opener sends its own ranking
// request and, once the reply succeeds, makes the board with the type, the sub-type and the reply's
// `data`; the board shows that snapshot and sends nothing itself.
//
// The header, list and bottom groups follow the type (no header for 5, 7 and 8; list 2 with the own row
// for 6, list 1 for every other). The tab strip holds one tab per part of the payload (normal and elite,
// battle and alliance, players and alliances), else one; a tab shows its part, and an arrow moves the
// strip by one tab. Bottom: the arena's exchange (type 1), the way to grow stronger (5), the peak war's
// note (6), else a close button.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/ui/rank/RankBoard.h"

class ListView;
class RankBottonCellUi;

class RankDialog : public BaseDialog {
  public:
    static constexpr const char* kCellsField = "allCells";
    static constexpr const char* kTabsField = "tabCells";
    static constexpr double kTabWidth = 126;
    static constexpr std::size_t kTabsInView = 4;

    RankDialog(int type, std::optional<int> subType, nlohmann::json payload);
    ~RankDialog() override;

    int type() const { return type_; }
    std::size_t selectedTab() const { return selected_; }
    std::size_t firstTabInView() const { return firstTab_; }
    std::size_t tabCount() const { return board_.parts.size(); }
    ListView* listView() const;

    void selectTab(std::size_t tab);
    void LButtonClick();
    void RButtonClick();
    void exploitBtnClick();
    void closeBtnClick();
    void link2OtherBtnClick();

  protected:
    void init() override;

  private:
    void showGroups();
    void makeTabs();
    void placeStrip();
    void showHeader();
    void showRows();
    void showPeakRows();
    void showPeakOwnRow(const rankBoard::PeakRows& peak);

    int type_;
    std::optional<int> subType_;
    nlohmann::json payload_;
    rankBoard::Board board_;
    std::size_t selected_ = 0;
    std::size_t firstTab_ = 0;
    std::shared_ptr<ListView> list1_;
    std::shared_ptr<ListView> list2_;
    std::vector<std::shared_ptr<RankBottonCellUi>> tabs_;
    FieldPath::Cells cells_;
    FieldPath::Cells tabCells_;
};
