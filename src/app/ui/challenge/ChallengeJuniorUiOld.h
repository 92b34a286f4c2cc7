#pragma once
// The earlier map of the campaign: one long map that scrolls sideways over all eight chapters, for the
// normal or the elite campaign. Its gates stand at the points of gameCfg `wavePosOldData` (map units: the
// map pictures are 750 high, a chapter is 1055 wide) joined by the route lines of `waveLinePosOldData`;
// gates after the current one are not drawn, and while the current gate is not among the last four a cloud
// covers the map beyond the current chapter. Each chapter has a name plate and a star-reward button that
// lights while one of its rewards is ready. A gate opens its gate view: on the elite map the elite stage's
// page, on the normal map always the gate route map.
//
// The map is built in code and sends nothing; it reads `Challenge`, `Player` and the campaign marks of
// `Misc`. It reports the chapter map's run-time class name, but `ChallengeJuniorUi::instance` stays the
// chapter map's. Nodes carry names for tests and the development driver: "gateButton" + gate,
// "line" + gate, "gateLight", "hintArrow", "mapImage" + picture, "chapterPlate" + chapter,
// "rewardButton" + chapter, "rewardLight" + chapter, "cloud". No game screen opens it.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/core/ui/BaseUi.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

class ChallengeJuniorUiOld : public BaseUi {
  public:
    static constexpr int kChapters = 8;
    static constexpr int kMapPictures = 10;
    static constexpr double kChapterWidth = 1055;
    static constexpr double kMapHeight = 750;
    static constexpr double kPlateY = 40;
    static constexpr double kRewardRight = 200;
    static constexpr double kOffWidth = 300;
    static constexpr double kGlideSeconds = 0.4;
    static constexpr double kLineFadeSeconds = 1;
    static constexpr double kOpenDelaySeconds = 0.5;
    static constexpr int kCurrentLineOpacity = 100;
    static constexpr double kTurnSeconds = 5;
    static constexpr int kArrowMaxLevel = 15;
    static constexpr long long kArrowFromStage = 100103;

    // `gateType`: 0 (or absent) the normal campaign, 1 the elite one.
    explicit ChallengeJuniorUiOld(std::optional<int> gateType = {});

    std::string className() const override { return "ChallengeJuniorUi"; }
    // Shows the current gate: the elite map always loads again, the normal map after a win opened a gate.
    void onEnter() override;
    // The star-reward lights.
    void tick(double dt) override;

    // The reveal width; with `isInit` everything placed is forgotten first.
    void setInitValue(bool isInit);
    // Places the map pictures not placed yet (up to the reveal width while the cloud is on) and draws
    // gates 1 to `curGate`.
    void loadScrollView(int curGate);
    // Brings `gate` to the middle of the screen: gliding, clamped to the map; or at once, where the map
    // otherwise shows its right end.
    void setMoveCurWave(int gate, bool animate);
    void onTouchGameLevel(int gate, int gateType);

    int gateType() const { return gateType_; }
    int curChapter() const { return curChapter_; }
    double lastMovePosX() const { return lastMovePosX_; }
    int pMapCurMaxId() const { return pMapCurMaxId_; }
    double pMapCurMaxPosX() const { return pMapCurMaxPosX_; }
    bool haveShade() const { return haveShade_; }
    double scrollWidth() const { return scrollWidth_; }
    engine::ScrollView* scrollView() const { return scrollView_.get(); }
    engine::Node* cloud() const { return cloud_.get(); }
    // Chapter 1 to 8; nullptr otherwise.
    engine::Button* rewardButton(int chapter) const;
    engine::Node* rewardLight(int chapter) const;
    // The horizontal scroll offset of the map, 0 at its left end and negative further right.
    double offset() const;

  protected:
    void init() override;

  private:
    void addChapterName();
    void addRewardButton();
    void drawGate(int gate, int curGate);
    void addStarLvNode(int gate, std::vector<std::shared_ptr<engine::Node>>& drawn);
    std::shared_ptr<engine::Button> addWaveNode(int gate);
    void addGateLight(int gate, std::vector<std::shared_ptr<engine::Node>>& drawn);
    std::shared_ptr<engine::Node> addLine(int gate);
    std::optional<engine::Vec2> gatePoint(int gate) const;
    int gateCount() const;
    void restoreOffset();
    // The campaign screen's reward states: a chapter lights while its list holds a 1.
    void updateRewardLights();

    int gateType_;
    bool isElite_;
    int curChapter_ = 1;
    double lastMovePosX_ = 1;
    int pMapCurMaxId_ = 0;
    double pMapCurMaxPosX_ = 0;
    bool haveShade_ = true;
    double scrollWidth_ = 0;
    double offWidth_ = kOffWidth;
    std::shared_ptr<engine::ScrollView> scrollView_;
    std::shared_ptr<engine::Node> cloud_;
    std::array<std::shared_ptr<engine::Button>, kChapters> rewardButtons_{};
    std::array<std::shared_ptr<engine::Node>, kChapters> sums_{};
    std::array<std::optional<bool>, kChapters> lit_{};
    // What a load drew for each gate, removed before the gate is drawn again.
    std::vector<std::vector<std::shared_ptr<engine::Node>>> drawn_;
};
