#pragma once
// The player ranking of the cross-server tab: a podium of the three best players of the player's level
// bracket in the running peak war (mode 1) or the last one (any other mode), each with portrait, zone,
// nickname and score, and a link to the full ranking board. Place 1 stands in the centre with the
// champion's fire and stars (shown only when it has a player), place 2 on the left, place 3 on the right.
//
// It loads its rows from the server on every mode change of the tab and by itself: its counter starts at
// 30, so the first tick loads, and then every 31st tick; a mode change loads at once and leaves the
// counter alone. It ticks while it is in the scene, hidden or not.
//
// Rows are read by position: running rows ("activeRank") carry the portrait at 7, last rows ("activeData")
// at 9; both the zone at 5, the nickname at 2 and the score at 3. A row that is no list or lacks one of
// these shows that place's empty form.

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/BaseUi.h"
#include "engine/core/Geometry.h"

namespace engine {
class ClippingNode;
}

class ContestLegendLeaderboard : public BaseUi {
  public:
    static constexpr int kRefreshLeaderboardDelay = 30;
    static constexpr int kPlaces = 3;
    static constexpr const char* kNoPlayer = "\u2014--";
    static constexpr const char* kNoPortrait = "ccs/BigImages/userHead/userHead_country2_2.webp";
    static constexpr const char* kClipShape = "ccs/UiImages/commonBg/qualityBg1.png";

    ContestLegendLeaderboard();

    // Fills the three places from the rows (null for none); form 1 reads running rows, 2 last rows.
    void setRankPlayerInfo(const nlohmann::json& rows = nullptr, int form = 1);
    // Stores the mode and loads that war's rows, unless a load of them is under way.
    void setRankDetail(int mode);
    void tick(double dt) override;
    void btnRankInfoClick();

    int showCurrentRank() const { return showCurrentRank_; }
    int refreshLeaderboardDelay() const { return refreshLeaderboardDelay_; }

  protected:
    void bindLocalString() override;

  private:
    // The portrait geometry of one place, taken from the layout's placeholders.
    struct HeadInfo {
        double c_scale = 1;
        engine::Vec2 c_p;
        engine::Size s_size;
        engine::Vec2 s_p;
    };

    void recordHeadInfo(int place);
    void showPortrait(int place, const std::string& picture);

    int showCurrentRank_ = 2;
    int refreshLeaderboardDelay_ = kRefreshLeaderboardDelay;
    // Per form (running war, last war): a load is waiting for its reply.
    std::array<bool, 2> loading_{};
    std::array<std::shared_ptr<engine::ClippingNode>, kPlaces> clip_{};
    std::array<HeadInfo, kPlaces> userHeadInfo_{};
};
