#pragma once
// The video node: a box of a given size in which a film plays. This client decodes no film; the node
// stands in for a player by its state and its events. play() on a film file that exists reports Playing,
// and after the film's length (setDuration) of game time on the scene, Completed; pause, resume and stop
// report Paused, Playing and Stopped. A film that cannot be found never reports playing, as a player that
// cannot open it would not. Events reach the listener on the frame after the change that caused them, in
// order, and only while the node is on the scene. It takes no touches unless told to.
//
// Drawing: a box over the content box (a placeholder for the film).

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class VideoPlayer : public Widget {
  public:
    enum class EventType { Playing, Paused, Stopped, Completed };
    using EventCallback = std::function<void(VideoPlayer& player, EventType type)>;

    static std::shared_ptr<VideoPlayer> create(Size size = {});
    VideoPlayer();

    std::string kind() const override { return "VideoPlayer"; }
    std::string describe() const override;

    // A resource name or an absolute path.
    void setFileName(const std::string& file) { file_ = file; }
    const std::string& fileName() const { return file_; }
    void setKeepAspectRatioEnabled(bool keep) { keepAspect_ = keep; }
    bool isKeepAspectRatioEnabled() const { return keepAspect_; }
    // The film's length in seconds; 0 (unknown) plays until stopped.
    void setDuration(double seconds) { duration_ = seconds > 0 ? seconds : 0; }
    double duration() const { return duration_; }

    void play();
    void pause();
    void resume();
    void stop();
    void seekTo(double seconds);

    bool isPlaying() const { return state_ == State::Playing; }
    double currentTime() const { return time_; }

    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

  private:
    enum class State { Idle, Playing, Paused };

    void report(EventType type);
    void update(double dt);

    std::string file_;
    bool keepAspect_ = false;
    double duration_ = 0;
    State state_ = State::Idle;
    double time_ = 0;
    std::deque<EventType> pending_;
    EventCallback eventCallback_;
};

}  // namespace engine
