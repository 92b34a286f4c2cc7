#pragma once
// The formation upgrade: the six formations in a horizontal row of cells, and above them the selected
// formation's picture, name, description, level, bonus lines with their next-level gain, the next level's
// cost in formation manuals and gold, and the achievement steps reached. The enable button makes an
// unlocked formation the current one ("matrix.set"); the upgrade button raises its level
// ("matrix.upgrade") after the client's checks, in order: the player's level, the top level, the manuals,
// the gold. Both replies fill the formation model before the dialog redraws from it.
//
// The tutorial reaches the dialog by its class name and its `upgradeButton` by field name.

#include <map>
#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;
class LineupExchangeUpgradeLeftCellUi;

class LineupExchangeUpgradeDialog : public BaseDialog {
  public:
    static constexpr double kJumpDelay = 0.3;
    static constexpr int kDescriptionHeight = 200;
    static constexpr int kDescriptionFontSize = 22;
    static constexpr double kDescriptionMargin = 30;
    static constexpr const char* kManualItem = "1261";
    static constexpr const char* kGoldItem = "1077";

    LineupExchangeUpgradeDialog();

    void skillListView();
    void listViewJumpToPercent();
    // Redraws the selected formation.
    void formationUnlock();
    void selectFormation(const std::string& key);

    void achievementButtonClick();
    void enableButtonClick();
    void upgradeButtonClick();
    void explainButtonClick();

    const std::string& formationType() const { return formationType_; }
    ListView* listView() const { return listView_.get(); }
    LineupExchangeUpgradeLeftCellUi* cellFor(const std::string& key) const;
    // The share of the row's scroll range that the opening jump goes to for the key.
    static double jumpPercent(const std::string& key);

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void drawCost(const std::optional<long long>& level);
    void drawCaptionsAndDescription(const std::string& key, bool unlocked);

    std::string formationType_;
    std::map<std::string, std::weak_ptr<LineupExchangeUpgradeLeftCellUi>> cellTable_;
    std::shared_ptr<ListView> listView_;
    std::shared_ptr<engine::Node> labelDesc_;
    std::string drawnKey_;
};
