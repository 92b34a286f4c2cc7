#pragma once
// One row of the arena ladder: a rival or the player's own entry, drawn on the left side for odd places
// and the right side for even ones so that the rows zig-zag down the list, joined by a slanted line (none
// under the last row). It shows the name, level, rank (digit pictures for 1 to 3, the arena's bitmap font
// below 100, plain text from 100), the score the rank pays, the rank's section as its plate and the ship
// of the line-up's highest occupied slot (a computer rival's first slot). The own row carries a badge, a
// circling pedestal and the countdown to the daily reset at 22:00 server time.
//
// A tap on a rival starts the fight chain: with no fights left the challenge-token dialog, otherwise the
// confirmation box whose fight button calls the arena attack.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/models/ArenaRival.h"

class FrameAnimation;
class CommonMsgBoxDialog;

class ArenaListViewCellUi : public BaseListViewCellUi {
  public:
    static constexpr double kDailyReset = 79200;
    static constexpr double kRankScale = 0.8;
    static constexpr const char* kRankFont = "font/arena.fnt";
    static constexpr const char* kRankSpriteName = "rankDigits";
    static constexpr const char* kRankFontName = "rankFont";

    // The entry, its place in the list from 1 and the list's length.
    ArenaListViewCellUi(nlohmann::json entry, int position, int count);
    ~ArenaListViewCellUi() override;

    const std::string& flipText() const { return flipText_; }
    bool isMyCell() const { return isMyCell_; }
    const std::string& cellInfoName() const { return cellInfoName_; }
    long long cellInfoLevel() const { return cellInfoLevel_; }
    long long cellInfoRank() const { return cellInfoRank_; }
    double cellInfoReward() const { return cellInfoReward_; }
    // The node of the row's side under its base name ("Name" is "leftName" on the left side).
    engine::Node* sideNode(const std::string& baseName) const;

    void setInfo();
    void setRank(long long rank);
    void setSectionInfo();
    void getNpcInfoData();
    void getTargetInfoData();
    // The seconds to the next 22:00 of the server day, 0 at 22:00:00 itself.
    static long long secondsToReset(double serverTime);
    void lastTime();
    void actionButtonClick();

    void tick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    void showShip(const std::string& shipId, int quality, const std::string& name);

    ArenaRival rival_;
    int position_;
    int count_;
    std::string flipText_;
    std::string cellInfoName_;
    long long cellInfoLevel_ = 1;
    long long cellInfoRank_ = 0;
    double cellInfoReward_ = 0;
    bool isMyCell_ = false;
    std::unique_ptr<FrameAnimation> pedestal_;
};
