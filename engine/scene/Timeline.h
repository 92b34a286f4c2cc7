#pragma once
// A layout's timeline: key-framed tracks that animate the nodes of a screen, frame by frame, 60 frames a
// second at speed 1.
//
// A track belongs to one node and one property and holds key frames in frame order. Between two keys a
// property moves evenly from the first key's value to the next one's when the first key tweens, and holds
// otherwise; before its first key a node holds the first key's value, after the last key the last value.
// A track sets its node only when its value can have changed (a key was passed, or it is tweening), so
// code may move a node that its track leaves alone.
//
// Playing covers a range of frames, each shown for one frame's time: once (ending on the last frame) or
// looping. Event keys report their names to the owner's callback in frame order, once per pass, also when
// one long step passes several of them.
//
// The timeline runs as an action on the layout's root node, so it follows the time scale, stands still
// while the root is off the scene and ends when the root is cleaned up.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

enum class TrackProperty { Position, Scale, RotationSkew, Color, Texture, Visible, Event };

struct KeyFrame {
    int frame = 0;
    bool tween = true;  // moves towards the next key's value; false holds until the next key
    Vec2 vec;           // position (in the parent), scales, or skews in degrees
    Color4B color;      // colour and opacity
    std::string text;   // picture name of a texture key, name of an event key
    bool visible = true;

    static KeyFrame position(int frame, bool tween, Vec2 p);
    static KeyFrame scale(int frame, bool tween, double sx, double sy);
    static KeyFrame rotationSkew(int frame, bool tween, double skewX, double skewY);
    static KeyFrame colour(int frame, bool tween, Color4B colour);
    static KeyFrame texture(int frame, const std::string& picture);
    static KeyFrame visibility(int frame, bool visible);
    static KeyFrame event(int frame, const std::string& name);
};

class Node;

class TimelineTrack {
  public:
    // The track holds its node weakly: a node gone from the tree is simply no longer animated.
    TimelineTrack(TrackProperty property, const std::shared_ptr<Node>& node);

    // Keeps the keys in frame order; a key at the frame of an earlier one replaces it.
    void addKeyFrame(KeyFrame key);
    TrackProperty property() const { return property_; }
    std::shared_ptr<Node> node() const { return node_.lock(); }
    const std::vector<KeyFrame>& keyFrames() const { return keys_; }

  private:
    friend class Timeline;
    // Sets the node to the track's value at `frame`; `force` also when the track looks idle.
    void apply(double frame, bool force);

    TrackProperty property_;
    std::weak_ptr<Node> node_;
    std::vector<KeyFrame> keys_;
    int appliedKey_ = -2;
};

struct FrameEvent {
    std::string name;
    int frame = 0;
    Node* node = nullptr;  // the node of the event's track
};

class Timeline : public Action {
  public:
    using EventCallback = std::function<void(const FrameEvent& event)>;
    static constexpr double kFramesPerSecond = 60;

    explicit Timeline(int duration = 0);

    // The last frame; 0 for a timeline without animation.
    int duration() const { return duration_; }
    void addTrack(TimelineTrack track);
    std::size_t trackCount() const { return tracks_.size(); }

    double timeSpeed() const { return speed_; }
    void setTimeSpeed(double speed) { speed_ = speed > 0 ? speed : 0; }

    // Plays frames `startFrame` to `endFrame` (clamped to the timeline), from the start frame, whose values
    // are shown at once.
    void play(int startFrame, int endFrame, bool loop);
    void play(int startFrame, bool loop) { play(startFrame, duration_, loop); }
    void pause();
    void resume();
    bool isPlaying() const { return playing_; }
    // Shows the values of `frame` and stands there; reports no events. Resuming goes on after it, in the
    // range last played (the whole timeline, once, when none was).
    void gotoFrameAndPause(int frame);
    int currentFrame() const;
    int startFrame() const { return start_; }
    int endFrame() const { return end_; }
    bool isLooping() const { return loop_; }

    void setFrameEventCallback(EventCallback callback) { onEvent_ = std::move(callback); }

    void step(double dt) override;
    bool isDone() const override { return false; }

  private:
    struct EventRef {
        int frame;
        std::size_t track;
        std::size_t key;
    };

    // Reports the events of frames `from` to `to`; false when a callback changed the playing.
    bool fireEvents(int from, int to, std::uint64_t generation);
    void applyValues(bool force);

    int duration_;
    std::vector<TimelineTrack> tracks_;
    std::vector<EventRef> events_;
    double speed_ = 1;
    double position_ = 0;  // in frames
    int start_ = 0;
    int end_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    int nextFrame_ = 0;  // the first frame of this pass whose events are still to come
    std::uint64_t generation_ = 0;
    EventCallback onEvent_;
};

}  // namespace engine
