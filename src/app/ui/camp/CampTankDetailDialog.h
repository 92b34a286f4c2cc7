#pragma once
// One ship in full: a scrolling list of the detail cell (card, name, attributes, skills, refit effects),
// the bonds of its type and its description, over a bar of buttons. Show type 1 is a ship of a fleet with
// the training, refit and upgrade buttons (they act only on the player's own ships); show type 2 a ship
// type with the close button alone. Callers make it, set the show type, then the ship (`setTankInstanceId`)
// or the type (`setTankId`), then show it; each setter rebuilds the bond and description blocks.
//
// By name it is made from [open, typeStr] and, optionally, the show type, a ship and what the ship is:
// "own" (an own ship's instance id, the default), "other" (a ship of the viewed line-up) or "type" (a
// `tankCfg` id), so `--open CampTankDetailDialog=1,camp,1,101` shows own ship 101.
//
// The growth dialogs are made by name: CampTankTrainDialog, CampTankChangeDialog and CampTankUpgradeDialog
// (ship, whether to page through the line-up, `GrowthCallback`: C++); the bond list EntanglementDialog ();
// one that is not part of the client yet writes one line.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class CampTankDetailUi;
namespace engine {
class ListView;
}

class CampTankDetailDialog : public BaseDialog {
  public:
    static constexpr int kShipOfFleet = 1;
    static constexpr int kShipType = 2;
    static constexpr double kBondTextWidth = 640 - 24;
    static constexpr double kDescriptionWidth = 584;
    static constexpr int kTextSize = 22;
    // What a growth dialog calls with the ship it shows after a step.
    using GrowthCallback = std::function<void(const std::string& tankInstanceId)>;

    // `open` 1 lets the growth dialogs page through the line-up; `typeStr` is kept and not used.
    explicit CampTankDetailDialog(nlohmann::json open = nullptr, std::string typeStr = "");
    // The form that code and the development driver make by name (see above).
    static std::shared_ptr<BaseUi> fromArguments(const nlohmann::json& args);
    // The detail of a ship of a fleet, shown: what the fleet screens' info taps open.
    static void showShip(const std::string& tankInstanceId, nlohmann::json open, bool isOtherTank = false);

    void setShowType(int showType);
    void setTankInstanceId(const std::string& tankInstanceId, bool isOtherTank = false);
    void setTankId(const std::string& tankId);

    void trainButtonClick();
    void changeButtonClick();
    void upLevelButtonClick();
    // Given to the growth dialogs: the detail shows the ship as it now is.
    void refreshViewCallBack();

    int showType() const { return showType_; }
    const std::string& typeStr() const { return typeStr_; }
    bool isLineup() const { return open_ == 1; }
    CampTankDetailUi* detailUi() const { return detailUi_.get(); }
    engine::ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    // The bond and description blocks, after the detail cell.
    void rebuildBlocks();
    std::shared_ptr<engine::Node> makeBondBlock() const;
    std::shared_ptr<engine::Node> makeDescriptionBlock() const;
    void openGrowthDialog(const std::string& className);
    // The own ship whose growth the buttons open; nothing for another player's ship or a ship type.
    std::optional<std::string> growingShip() const;

    nlohmann::json open_;
    std::string typeStr_;
    int showType_ = kShipOfFleet;
    std::string tankId_;
    std::optional<std::string> tankInstanceId_;
    bool isOtherTank_ = false;
    std::shared_ptr<engine::ListView> listView_;
    std::shared_ptr<CampTankDetailUi> detailUi_;
};
