#pragma once
// One row of the rank-reward list: the band of places and what it pays.
//
// Without params it is a row of the limited-ship draw (rows 1 to 4 its bands "1" to "4" of `rankRewards`,
// row 5 its participation reward `joinRewards`), read from that activity's configuration, over four empty
// quality frames. With params {showType 2 country battle or 3 parade, rankUp, rankDown, gift} it shows that
// band over one frame per reward. The band text is that of the rank-reward lists (`bandCaption` of
// `ContestRewardCellUi`); the closing 0 to 0 row of the country battle reads "buffFont_contest".
//
// A prized reward is marked: limited-ship rows with the glow behind its icon, the others with two neon
// sparks that run round the icon's edge from opposite corners, forever.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class LimtankInfoCellUi : public BaseListViewCellUi {
  public:
    static constexpr int kSlots = 4;
    static constexpr double kSlotOverlap = 7;
    static constexpr int kCaptionSize = 20;
    static constexpr double kIconSide = 80;
    // The item cell's quality frame is centred at this share of the cell's height.
    static constexpr double kFrameHeightShare = 0.6;
    static constexpr double kSparkSpeed = 200;
    static constexpr const char* kSpark = "ccs/Particle/neon_lights01.plist";

    static std::string filePath();
    static engine::Size staticSize();

    LimtankInfoCellUi(int row, std::optional<nlohmann::json> params = std::nullopt);

    int row() const { return row_; }
    // 1 for a limited-ship row, else the params' `showType`.
    int showType() const;
    // The band text the row shows, empty where a medal stands instead.
    std::string caption() const;
    // The reward string of the row.
    std::string rewards() const;

    void fastTick(double dt) override;

    // The rewards across a four-slot reward area. In the limited-ship form: four empty frames always and
    // the glow behind a prized reward; otherwise one frame per reward and the two sparks on a prized one.
    static void placeRewardSlots(engine::Node& area, const std::string& rewards, bool limitedShipForm);
    static void placeFramedRewards(engine::Node& area, const std::string& rewards) {
        placeRewardSlots(area, rewards, true);
    }

  protected:
    void bindUiNode() override;

  private:
    void showBand();
    static void addSparks(engine::Node& cell, engine::Vec2 iconCentre);

    int row_;
    std::optional<nlohmann::json> params_;
};
