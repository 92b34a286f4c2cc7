#pragma once
// The full-screen dialog of one war-map node: the fighters gathered there (attackers left, defenders right),
// the node's recent fights as a log, and the player's actions on it: attack a fighter, claim the node's event
// reward, refresh. The node ring opens it as a spy report (its first request a new spy) or as a look.
//
// Every fill rebuilds both lists and the log from the last node reply; the player's own entry stands first
// in its list without a fight button, the others follow in the server's order, each attacking with its
// place in the server's list. A reply that comes after the dialog closed fills nothing (its `mapflag` toast
// still shows). While an attack's reply is awaited, an owner change of the node plays nothing here; the
// wait ends once that reply has been handled, whatever it said. Leaving the screen reloads the map once.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"

class ListView;
class WarMap;
class GameTable;
namespace engine {
class Label;
}

class CountryBattleBattleInfoDialog : public BaseDialog, public CountryBattleNodeDialog {
  public:
    static constexpr double logHeightBig = 200;
    static constexpr double logHeightLittle = 70;
    static constexpr double kLogMargin = 10;
    static constexpr double kCellWidth = 309;
    static constexpr double kCellHeight = 175;
    static constexpr double kLogCellWidth = 608;
    static constexpr double kLogCellHeight = 55;
    static constexpr double kLogLineHeight = 44;
    static constexpr int kLogFontSize = 22;
    static constexpr double kTitleScale = 0.5;
    static constexpr double kChangeHold = 0.7;
    static constexpr const char* kArrowUp = "ccs/UiImages/common/worldboss_btn_left.png";
    static constexpr const char* kArrowDown = "ccs/UiImages/common/worldboss_btn_right.png";
    static constexpr const char* kWeCells = "weCells";
    static constexpr const char* kOtherCells = "otherCells";
    static constexpr const char* kChangeWidget = "changeNode";

    explicit CountryBattleBattleInfoDialog(std::string nodeId,
                                           std::optional<bool> isSpyAndFirstSpy = std::nullopt);

    // CountryBattleNodeDialog
    std::string nodeId() const override { return nodeId_; }
    void refreshButtonClick() override;
    void playChangeTo(long long camp) override;

    void atkCallback(int index);
    void eventButtonClick();
    void logUpDownButtonClick();

    void onEnter() override;
    void onExit() override;

    bool isSpyAndFirstSpy() const { return isSpyAndFirstSpy_; }
    bool isWaitToBattle() const { return isWaitToBattle_; }
    bool logIsBigArea() const { return logIsBigArea_; }
    const nlohmann::json& serverNodeData() const { return serverNodeData_; }
    // The log line of a node log record, as its rich text.
    std::string logLine(const nlohmann::json& record) const;

  protected:
    void init() override;

  private:
    enum class Side { Attackers, Defenders };

    void loadListView();
    void loadSide(Side side);
    void loadLogListView();
    void resetLogPositionAndSize(double height);
    // The side whose fighters the player attacks: the attackers when the player's camp owns the node.
    Side targetSide() const;
    void attackFrom(Side side, int index);
    long long owner() const;
    std::string sideName(const nlohmann::json& side) const;

    std::string nodeId_;
    bool isSpyAndFirstSpy_;
    int countryType_;
    WarMap& model_;
    const GameTable& mapBase_;
    nlohmann::json serverNodeData_ = nlohmann::json::object();
    bool isWaitToBattle_ = false;
    bool logIsBigArea_ = false;
    bool mapReloaded_ = false;
    std::shared_ptr<ListView> weList_;
    std::shared_ptr<ListView> otherList_;
    std::shared_ptr<ListView> logList_;
    std::shared_ptr<engine::Label> weTitle_;
    std::shared_ptr<engine::Label> otherTitle_;
    FieldPath::Cells weCells_;
    FieldPath::Cells otherCells_;
};
