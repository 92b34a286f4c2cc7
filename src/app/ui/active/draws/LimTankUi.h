#pragma once
// The limited-ship draw page of the activity hub: the featured ship (the one the configured blueprint
// builds), the prices of one and ten draws, the countdown to the next free draw, the player's points, the
// activity's dates and time left, and the ways to the ship's catalogue view, the ranking and its rewards.
// The server draws; the page shows what it sent (blueprints first, then pieces).
//
// The free draw is there while the state exists and the server time has reached its `gettime`; without a
// state the single draw goes the paid way and the per-frame steps that read the state are skipped. The
// gem checks use the client's gems (equal is enough); the ten-draw is always paid.
//
// The ranked form ("LimRankUi") is the same page with two differences: the button panel keeps its layout
// place on tall screens, and the description shows the ranking requirement instead of the ship's name.

#include <string>

#include "app/core/ui/BaseUi.h"

class LimTankUi : public BaseUi {
  public:
    static constexpr const char* kKey = "limtank";
    static constexpr double kDesignHeight = 960;
    static constexpr int kTenDraws = 10;
    enum Draw { kFree = 0, kOnce = 1, kTen = 2 };

    explicit LimTankUi(bool ranked = false);

    bool ranked() const { return ranked_; }

    // The state exists and the server time has reached `gettime`.
    static bool freeDrawOpen();
    // The featured ship's id (`tankId` of the configured blueprint); empty without one.
    static std::string featuredShip();
    // The popup's reward string: the blueprints won, then the pieces; empty parts are left out.
    static std::string drawRewards(const nlohmann::json& data);

    void fastTick(double dt) override;
    void freeButtonClick();
    void diamondButtonClick();
    void tankinfoButtonClick();
    void rankingListButtonClick();
    void rewardInfoButtonClick();

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void screenAdaptation();
    void draw(Draw kind);
    void showDrawLook(bool free);

    bool ranked_;
};
