#pragma once
// One rival of the rival list: level and name, portrait, a ship with its name and the chance of robbing
// the piece from this kind of rival. A player (`npc` not 1) shows `rob1Button`, a single rob of type 1; a
// computer rival (`uid` a robNpcCfg key) shows the ten-times rob over `rob2Button`, a single rob of type 2,
// the ten-times one greyed below `bigSwitchCfg.tenRobNeedLevel`. With no rob count left a rob button opens
// the rob-token dialog and sends nothing.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class RobPieceRivalCellUi : public BaseListViewCellUi {
  public:
    struct Actions {
        std::function<void(const nlohmann::json& auid, int robType)> rob;
        std::function<void(const nlohmann::json& auid)> robTen;
    };

    RobPieceRivalCellUi(nlohmann::json rival, std::string pieceId, Actions actions);

    bool isNpc() const { return npc_; }

  protected:
    void bindUiNode() override;

  private:
    bool tokenLeft() const;
    void rob1ButtonClick();
    void rob2ButtonClick();
    void robTenButtonClick();

    nlohmann::json rival_;
    std::string pieceId_;
    Actions actions_;
    bool npc_ = false;
};
