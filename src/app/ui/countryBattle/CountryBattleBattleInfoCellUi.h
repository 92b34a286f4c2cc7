#pragma once
// One fighter gathered on a war-map node, in the node information dialog's lists: name, ship picture in its
// quality frame, morale, camp, an NPC fleet's drop, the fight button when the player may attack it and, on
// the player's own entry, the attack cool-down each frame.
//
// Its facts are fixed when it is built: the node's owner then, and whether troop 1 stands on the node. A
// fighter counts as the player's side when the player's camp owns the node and the fighter's camp is the
// owner, or the player's camp does not own it (another camp's or a neutral node) and the fighter's camp
// differs from the owner. The fight button shows only on the node and off the player's side.
//
// A unit record is read by position: [1] kind (1 a player, else an NPC fleet), [2] uid or NPC id,
// [3] morale, [6] camp, [7] name, [9] flagship type, [11] server number; a missing place counts as absent.
// An NPC id or ship type without its table row, and an own entry without a leader ship, show the layout's
// placeholder ship in a quality-1 frame and no drop, with one console line.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class WarMap;

class CountryBattleBattleInfoCellUi : public BaseListViewCellUi {
  public:
    using AttackCallback = std::function<void()>;
    static constexpr const char* kBlueFloor = "ccs/UiImages/commonBg/countrybattle_img_blue.png";
    static constexpr const char* kRedFloor = "ccs/UiImages/commonBg/countrybattle_img_red.png";
    static constexpr const char* kChest = "ccs/UiImages/icon/zhongjibaoxiang.png";
    static constexpr int kFrameStyle = 7;

    CountryBattleBattleInfoCellUi(nlohmann::json cellData, AttackCallback atkCallback, std::string nodeId);

    // The blue floor on the left list, the red one on the right.
    CountryBattleBattleInfoCellUi& setColorForLeftOrRight(bool left);
    void fightButtonClick();
    void fastTick(double dt) override;

    bool isWe() const { return isWe_; }
    bool isMe() const { return isMe_; }
    bool inTheNode() const { return inTheNode_; }
    // The ship type shown, when one was found.
    const std::optional<std::string>& shipType() const { return shipType_; }

  protected:
    void bindLocalString() override;

  private:
    void initUiData();
    void showName();
    void showShip();
    void showDrop();

    nlohmann::json cellData_;
    AttackCallback atkCallback_;
    std::string nodeId_;
    int countryType_;
    WarMap& model_;
    long long owner_ = 0;
    bool isWe_ = false;
    bool isMe_ = false;
    bool inTheNode_ = false;
    std::optional<std::string> shipType_;
};
