#pragma once
// The first scene of every run: a loading screen whose bar counts from 1 to 100 on 0.1 s ticks while the
// start-up work is done a piece a tick. Count 1 loads the class registry, counts 2 to 31 run its thirty
// slices, 32 prepares the battle textures, 33 builds the preload list and fixes the step of the count,
// and every later tick preloads one entry of that list (the tick that reaches 100 loads whatever is
// left). At 100 the login scene takes over.
//
// With at most 67 entries the step is 1 and the login scene comes on the 100th tick; with more it is
// 67 / entries, and the count, derived from the number of ticks, lands on 100 exactly on the tick that
// loads the last entry (tick 167 for 134 entries).
//
// A fast start (a development run's choice, and the end-to-end tests') runs every step on the first tick
// instead, one after the other, and so reaches the login scene within the first frame.

#include <memory>
#include <optional>
#include <string>

#include "app/platform/PlatformManager.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The loading screen builder of the platform manager, by its global name.
LoadingUi CreateLoadingUi(engine::Node& node, const std::optional<std::string>& background,
                          const std::optional<std::string>& barBackground,
                          const std::optional<std::string>& bar);

class MainLoadingScene : public engine::Scene {
  public:
    static constexpr const char* kName = "MainLoadingScene";
    static constexpr double kTickInterval = 0.1;
    static constexpr int kRegistryCount = 1;
    static constexpr int kBattleResCount = 32;
    static constexpr int kStepCount = 33;
    static constexpr double kFull = 100;

    // The work of counts 32 and above: the battle textures and the staged preload of the resource
    // catalogue, unless a test installs its own.
    class Preload {
      public:
        virtual ~Preload() = default;
        virtual void addBattleRes();
        // Builds the preload list and returns the step of the count.
        virtual double getFrameCount(double count);
        virtual void loadAtFrame(double count);
    };
    // nullptr restores the resource catalogue's preload.
    static void installPreload(std::shared_ptr<Preload> preload);
    // For the loaders made from now on; off until set.
    static void setFastStart(bool fast);

    MainLoadingScene();
    ~MainLoadingScene() override;

    // One step of the loader.
    void tick();

    double tickIndex() const { return tickIndex_; }
    double addVal() const { return addVal_; }
    // The count as shown, at most 100.
    double percent() const;
    int ticks() const { return ticks_; }
    const LoadingUi& ui() const { return mUI; }
    const engine::Sprite* glow() const { return efLoading.get(); }
    const engine::Label* tipLabel() const { return loadingTipLabel.get(); }

  private:
    void onTimer();
    void countOn();
    void doStage();
    void showProgress();
    void finish();

    bool finished_ = false;
    int ticks_ = 0;
    double tickIndex_ = 0;
    double addVal_ = 1;
    LoadingUi mUI;
    std::shared_ptr<engine::Sprite> efLoading;
    std::shared_ptr<engine::Label> loadingTipLabel;
    engine::Scheduler::TimerId scheIndex = 0;
};
