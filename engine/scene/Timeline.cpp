/*
 * Moves a play position through a range of frames and sets nodes from key-framed tracks. Each step
 * first reports the events between the old position and the new one, pass by pass, then stores the
 * position and applies the tracks once. Event keys are indexed apart from the value tracks, sorted
 * by frame. Since a callback may replay, pause or extend the timeline, every change of playing
 * raises a generation count, which a running step checks after each callback and gives way to.
 */
#include "engine/scene/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {
// Summed frame steps land a hair off whole frames; this close counts as on the frame.
constexpr double kEpsilon = 1e-6;
// A long step over a short looping range reports this many passes at most, then skips ahead.
constexpr int kMaxPassesPerStep = 1000;

// For example 11.9999999 becomes 12, while 11.5 stays, so a key's exact value is shown on its
// frame.
double snap(double frame) {
    double whole = std::round(frame);
    return std::abs(frame - whole) < kEpsilon ? whole : frame;
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, double t) {
    // Rounded, not cut: halfway from 0 to 255 is 127.5, which gives 128.
    return static_cast<std::uint8_t>(std::clamp(std::lround(lerp(a, b, t)), 0L, 255L));
}

// The other properties have no values in between and hold until the next key.
bool interpolates(TrackProperty p) {
    return p == TrackProperty::Position || p == TrackProperty::Scale || p == TrackProperty::RotationSkew ||
           p == TrackProperty::Color;
}
}  // namespace

KeyFrame KeyFrame::position(int frame, bool tween, Vec2 p) {
    KeyFrame k;
    k.frame = frame;
    k.tween = tween;
    k.vec = p;
    return k;
}

KeyFrame KeyFrame::scale(int frame, bool tween, double sx, double sy) {
    return position(frame, tween, {sx, sy});
}

KeyFrame KeyFrame::rotationSkew(int frame, bool tween, double skewX, double skewY) {
    return position(frame, tween, {skewX, skewY});
}

KeyFrame KeyFrame::colour(int frame, bool tween, Color4B colour) {
    KeyFrame k;
    k.frame = frame;
    k.tween = tween;
    k.color = colour;
    return k;
}

KeyFrame KeyFrame::texture(int frame, const std::string& picture) {
    KeyFrame k;
    k.frame = frame;
    k.tween = false;
    k.text = picture;
    return k;
}

KeyFrame KeyFrame::visibility(int frame, bool visible) {
    KeyFrame k;
    k.frame = frame;
    k.tween = false;
    k.visible = visible;
    return k;
}

// An event's name travels in the same text field as a picture name; the track's property tells
// them apart.
KeyFrame KeyFrame::event(int frame, const std::string& name) {
    return texture(frame, name);
}

TimelineTrack::TimelineTrack(TrackProperty property, const std::shared_ptr<Node>& node)
    : property_(property), node_(node) {}

void TimelineTrack::addKeyFrame(KeyFrame key) {
    // Finds the first key not before the new one, so frames stay strictly rising. The searches and
    // the division in apply depend on that.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.frame,
                               [](const KeyFrame& k, int frame) { return k.frame < frame; });
    if (it != keys_.end() && it->frame == key.frame)
        *it = std::move(key);
    else
        keys_.insert(it, std::move(key));
}

void TimelineTrack::apply(double frame, bool force) {
    if (keys_.empty() || property_ == TrackProperty::Event) return;
    auto after = std::upper_bound(keys_.begin(), keys_.end(), frame + kEpsilon,
                                  [](double f, const KeyFrame& k) { return f < k.frame; });
    // The last key at or before the frame. With keys at 0, 10 and 20, frame 12 gives index 1; a
    // frame before the first key gives -1, and the first key's value is then held without
    // tweening.
    int index = static_cast<int>(after - keys_.begin()) - 1;
    const KeyFrame& key = keys_[static_cast<std::size_t>(std::max(index, 0))];
    const KeyFrame* next = index >= 0 && after != keys_.end() ? &*after : nullptr;
    bool tweening = index >= 0 && key.tween && next && interpolates(property_);
    // An idle track leaves its node alone. appliedKey_ starts at -2, which matches no index, so
    // the first call goes through even before the first key. When a tween ends the index changes,
    // so the final key's exact value is still set.
    if (!force && index == appliedKey_ && !tweening) return;
    appliedKey_ = index;
    std::shared_ptr<Node> node = node_.lock();
    if (!node) return;

    // From a key at 10 to one at 20, frame 12.5 gives 0.25. The divisor is not zero because no two
    // keys share a frame.
    double t = tweening ? (frame - key.frame) / double(next->frame - key.frame) : 0;
    switch (property_) {
        case TrackProperty::Position:
            node->setPosition(
                tweening ? Vec2{lerp(key.vec.x, next->vec.x, t), lerp(key.vec.y, next->vec.y, t)} : key.vec);
            break;
        case TrackProperty::Scale:
            node->setScaleX(tweening ? lerp(key.vec.x, next->vec.x, t) : key.vec.x);
            node->setScaleY(tweening ? lerp(key.vec.y, next->vec.y, t) : key.vec.y);
            break;
        case TrackProperty::RotationSkew:
            node->setRotationSkewX(tweening ? lerp(key.vec.x, next->vec.x, t) : key.vec.x);
            node->setRotationSkewY(tweening ? lerp(key.vec.y, next->vec.y, t) : key.vec.y);
            break;
        case TrackProperty::Color: {
            Color4B c = key.color;
            if (tweening)
                c = {lerpByte(key.color.r, next->color.r, t), lerpByte(key.color.g, next->color.g, t),
                     lerpByte(key.color.b, next->color.b, t), lerpByte(key.color.a, next->color.a, t)};
            node->setColor({c.r, c.g, c.b});
            node->setOpacity(c.a);
            break;
        }
        case TrackProperty::Texture:
            node->showPicture(key.text);
            break;
        case TrackProperty::Visible:
            node->setVisible(key.visible);
            break;
        case TrackProperty::Event:
            break;
    }
}

// end_ is set from duration_, which is declared earlier and so is initialized first.
Timeline::Timeline(int duration) : duration_(std::max(0, duration)), end_(duration_) {}

void Timeline::addTrack(TimelineTrack track) {
    // The place the track will take in tracks_. Events refer to tracks by index because growing
    // the vector moves them.
    std::size_t index = tracks_.size();
    if (track.property() == TrackProperty::Event) {
        for (std::size_t k = 0; k < track.keyFrames().size(); ++k)
            events_.push_back({track.keyFrames()[k].frame, index, k});
        // A stable sort keeps events of the same frame in the order their tracks were added.
        std::stable_sort(events_.begin(), events_.end(),
                         [](const EventRef& a, const EventRef& b) { return a.frame < b.frame; });
    }
    tracks_.push_back(std::move(track));
}

void Timeline::play(int startFrame, int endFrame, bool loop) {
    start_ = std::clamp(startFrame, 0, duration_);
    end_ = std::clamp(endFrame, start_, duration_);
    loop_ = loop;
    position_ = start_;
    // The start frame's own events are still to come; the next step reports them, not this call.
    nextFrame_ = start_;
    playing_ = true;
    ++generation_;
    applyValues(true);
}

void Timeline::pause() {
    playing_ = false;
    ++generation_;
}

// The position and nextFrame_ are kept, so events already reported in this pass are not repeated.
void Timeline::resume() {
    playing_ = true;
    ++generation_;
}

void Timeline::gotoFrameAndPause(int frame) {
    position_ = std::clamp(frame, 0, duration_);
    // The frame's own events count as passed, so resuming starts with those of the next frame.
    nextFrame_ = static_cast<int>(position_) + 1;
    playing_ = false;
    ++generation_;
    applyValues(true);
}

int Timeline::currentFrame() const {
    return static_cast<int>(std::floor(position_ + kEpsilon));
}

// Relies on events_ being sorted by frame. An empty range, as when a step stays within one frame,
// counts as success.
bool Timeline::fireEvents(int from, int to, std::uint64_t generation) {
    if (from > to || events_.empty()) return true;
    auto it = std::lower_bound(events_.begin(), events_.end(), from,
                               [](const EventRef& e, int frame) { return e.frame < frame; });
    for (; it != events_.end() && it->frame <= to; ++it) {
        // Copied out: the callback may add tracks or replay the timeline.
        EventRef ref = *it;
        // An index outlives a callback that adds event tracks, where the iterator could be left
        // dangling.
        std::size_t index = static_cast<std::size_t>(it - events_.begin());
        const TimelineTrack& track = tracks_[ref.track];
        std::shared_ptr<Node> node = track.node();
        FrameEvent event{track.keyFrames()[ref.key].text, ref.frame, node.get()};
        // Set before the callback, so that the value a callback sets through play or
        // gotoFrameAndPause is not overwritten.
        nextFrame_ = ref.frame + 1;
        if (onEvent_) {
            // A copy, because the callback may replace onEvent_ while it is running.
            EventCallback callback = onEvent_;
            callback(event);
        }
        // A callback that calls play leaves playing_ true, so only the changed generation shows
        // that the rest of this step no longer applies.
        if (generation_ != generation || !playing_) return false;
        it = events_.begin() + static_cast<std::ptrdiff_t>(index);
    }
    return true;
}

void Timeline::step(double dt) {
    if (!playing_) return;
    std::uint64_t generation = generation_;
    double target = position_ + std::max(0.0, dt) * Timeline::kFramesPerSecond * speed_;
    // Both ends are shown for a full frame: frames 0 to 9 make a pass of 10.
    double passLength = end_ + 1 - start_;
    for (int passes = 0;; ++passes) {
        double passEnd = end_ + 1;
        int reached = static_cast<int>(std::floor(std::min(target, double(end_)) + kEpsilon));
        // On false the step stops at once, leaving the position and values the callback chose.
        if (!fireEvents(nextFrame_, reached, generation)) return;
        // Does not move back: after gotoFrameAndPause(12) and a resume, a tiny step reaches 12
        // again but keeps 13.
        nextFrame_ = std::max(nextFrame_, reached + 1);
        if (target + kEpsilon < passEnd) {
            position_ = target;
            break;
        }
        if (!loop_) {
            position_ = end_;
            playing_ = false;
            break;
        }
        // Looping over 0 to 9 from position 8, a step of 0.05 seconds aims at 11. Events up to 9
        // are reported, the target becomes 1, and the next pass reports those of 0 and 1.
        target -= passLength;
        // Folds the remaining time into a single pass; events of the passes skipped are not
        // reported.
        if (passes >= kMaxPassesPerStep) target = start_ + std::fmod(target - start_, passLength);
        position_ = start_;
        nextFrame_ = start_;
    }
    applyValues(false);
}

void Timeline::applyValues(bool force) {
    double frame = snap(position_);
    for (auto& track : tracks_)
        track.apply(frame, force);
}

}  // namespace engine
