#pragma once
// The chapter map, the view of each tab of the campaign screen: one chapter a page, the chapter's
// picture with its four gates at their points (gameCfg `wavePosData`), path lines between them
// (`waveLinePosData`, never across pages), each gate's stars and the chapter's story text. Pages turn with
// two buttons or a swipe of more than 100 points, up to the page of the current gate (the newest open one),
// and only while a campaign screen is the top dialog. An open gate opens its gate dialog: on the elite map
// the elite stage's page, on the normal map the stage list or the route map, as the edition's
// `isNewChallengeUi` says. After a fight that opened a gate the map turns to its page, draws the path into
// it, lights it and plays "newPass"; where the stage list is used outside "jp", the first tap on that gate
// shows its introduction instead.
//
// The map is built in code (no layout) and sends nothing; it reads `Challenge` and the campaign marks of
// `Misc`. Its nodes carry names for the tutorial and the development driver: "gateButton" + gate number,
// "lastPageButton", "nextPageButton", and the story label "chapter_descLabel". The normal map in the running
// scene is `instance()`.

#include <functional>
#include <memory>
#include <optional>

#include "app/core/ui/BaseUi.h"
#include "engine/ui/Touch.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class ChallengeJuniorUi : public BaseUi {
  public:
    using Callback = std::function<void(int page)>;

    static constexpr double kSwipeDistance = 100;
    static constexpr double kLineFillSeconds = 1;
    static constexpr double kOpenDelaySeconds = 0.1;
    static constexpr int kArrowMaxLevel = 15;
    static constexpr int kLeadLayerOrder = 1000;
    static constexpr const char* kLightLayout = "ccs/ui/challenge/ChallgeGateEffectUi.json";
    // The chapter's story label, into which a closing chapter story flies.
    static constexpr int kStoryTargetTag = 1009;

    ChallengeJuniorUi(Callback callback, int gateType);
    ~ChallengeJuniorUi() override;

    // The normal map in the running scene, or nullptr.
    static ChallengeJuniorUi* instance();

    void onEnter() override;
    void onExit() override;
    void fastTick(double dt) override;

    // Shows `page`, or stays on the nearest allowed page; true in every case.
    bool setCurrentShowLayer(int page);
    void onTouchGameLevel(int gate, int gateType);
    // The introduction of the newly opened gate, over the running scene.
    void addLeadLayer();
    // The stage list of the recorded new gate.
    void enterBigChallenge();
    // A page button's or a swipe's request: the page before (-1) or after (+1) the shown one.
    void turnPage(int step);

    bool isElite() const { return isElite_; }
    int pGameWave() const { return pGameWave_; }
    int pGameLevel() const { return pGameLevel_; }
    int pGameOpenWave() const { return pGameOpenWave_; }
    int pGameWaveMax() const { return pGameWaveMax_; }
    int pGameLevelMax() const { return pGameLevelMax_; }
    bool pNewWave() const { return pNewWave_; }
    bool pTouchState() const { return pTouchState_; }
    int curIndex() const { return curIndex_; }
    engine::Node* pLayerShow() const { return pLayerShow_.get(); }
    engine::Node* waitLayer() const { return waitLayer_.lock().get(); }
    // The picture number that page `page` shows in this edition.
    static int pictureNumber(int page);

  protected:
    void init() override;

  private:
    void createShowUI();
    void createScrollLayer();
    void createGateShow(int page, engine::Size picture);
    std::shared_ptr<engine::Node> addGateNode(int gate, engine::Vec2 at);
    void setWaveButtonSwitch(engine::Node& gateNode, bool open);
    void pLayWaveAnimation(int gate, engine::Node& gateNode);
    void startGateLight(engine::Node& gateNode);
    void drawLine(int gate, double percent, bool fill, std::function<void()> filled);
    int gateStars(int gate) const;
    void updateCurrentGate();

    bool onSwipeBegan(const engine::Touch& touch);
    void onSwipeMoved(const engine::Touch& touch);

    Callback callback_;
    int gateType_;
    bool isElite_;
    int curChapter_ = 1;
    int pGameLevel_ = 1;
    int pGameOpenWave_ = 1;
    int pGameLevelMax_ = 0;
    int pGameWaveMax_ = 0;
    int pGameWave_ = 1;
    bool pNewWave_ = false;
    double pMapScale_ = 1;
    int chapter_ = 0;
    int index_ = 0;
    int curIndex_ = 0;
    std::shared_ptr<engine::Node> pLayerShow_;
    std::shared_ptr<engine::Label> chapterDescLabel_;
    std::shared_ptr<engine::Button> pPageBtnArr_[2];
    std::shared_ptr<engine::Node> pLayerTouch_;
    std::shared_ptr<engine::TouchListener> swipeListener_;
    std::optional<engine::Vec2> pBeganPos_;
    bool pIsUpdate_ = false;
    bool pTouchState_ = false;
    std::weak_ptr<engine::Node> waitLayer_;
    engine::Vec2 pictureOrigin_;
};
