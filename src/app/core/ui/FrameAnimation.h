#pragma once
// Plays numbered sheet frames on one sprite: the sea behind full-screen dialogs, pulsing buttons, country
// plates, the random-name dice. The frames are named by a pattern with one numeric placeholder ("%d",
// "%02d", "%03d" or "%s"; "%%" is a plain "%"), and taken from the sprite-frame cache by name; a frame
// that is not cached leaves the sprite showing what it showed. The sprite keeps its position, scale and
// colour.
//
// A pass shows the frames from the first number to the last, each for the set time; after each pass the
// callback runs, and the next pass starts while passes remain (-1: for ever). A finished animation leaves
// the last frame on the sprite. Time comes from the frame loop through the sprite's own timers, so the
// animation only moves while the sprite is on the running scene, and it ends for good when the sprite
// leaves the scene: no callback runs after that.
//
// The object is not part of the scene: its owner keeps it (usually beside the sprite in its screen) and may
// destroy it at any time, also from inside its callback. It holds its sprite weakly.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LifetimeToken.h"

namespace engine {
class Sprite;
}

class FrameAnimation {
  public:
    using Callback = std::function<void()>;

    explicit FrameAnimation(std::shared_ptr<engine::Sprite> sprite);
    ~FrameAnimation();
    FrameAnimation(const FrameAnimation&) = delete;
    FrameAnimation& operator=(const FrameAnimation&) = delete;

    void setImagePath(std::string pattern);
    // The frame numbers played, both ends included.
    void setFrames(int first, int last);
    // The number of passes; -1 plays for ever.
    void setRepeat(int passes);
    // The time each frame is shown, in seconds.
    void setFps(double secondsPerFrame);
    // Run at the end of every pass.
    void setCallBack(Callback callback);

    // Starts from the first frame, dropping a run in progress.
    void play();
    void play(std::string pattern, int first, int last, double secondsPerFrame, int passes = 1);
    // Stops; with a frame name, the sprite then shows that frame.
    void stop(const std::string& frameName = "");
    // Stops and shows the frame of that number.
    void stopAtFrame(int frame);

    bool isPlaying() const { return playing_; }
    // The name of frame `n` under the pattern.
    std::string frameName(int n) const;
    static std::string frameName(const std::string& pattern, int n);
    // The names of frames `first` to `last` under a pattern, for a frame animation by picture names.
    static std::vector<std::string> frameNames(const std::string& pattern, int first, int last);

  private:
    void show(int frame);
    void tick(double dt);
    void endPass();
    void halt();

    std::weak_ptr<engine::Sprite> sprite_;
    std::string pattern_;
    int first_ = 1;
    int last_ = 1;
    double secondsPerFrame_ = 0.1;
    int passes_ = 1;
    Callback callback_;

    bool playing_ = false;
    int frame_ = 0;
    int passesDone_ = 0;
    double elapsed_ = 0;
    int listener_ = 0;
    // Changes with every play and stop, so that a run that a callback replaced or ended goes no further.
    unsigned run_ = 0;
    // Ends with the object, for a timer callback that outlives it through its own callback.
    engine::LifetimeToken lifetime_;
};
