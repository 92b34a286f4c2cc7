/*
 * Steps a sprite through numbered frames from a scheduler callback. `play` resets the counters,
 * shows the first frame and schedules `tick`, which turns elapsed time into frame steps, counts
 * passes and runs the callback. Every way of ending goes through `halt`, which also raises `run_`,
 * so a tick in progress can tell that its run was replaced. The lifetime token covers the other
 * case, the object being destroyed while its own code is on the stack.
 */
#include "app/core/ui/FrameAnimation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/media/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

// Frame times summed in floating point fall a hair short of a frame's time.
constexpr double kEpsilon = 1e-7;
// Up to four characters of width are read, so "%9999d" would otherwise pad a name to 9999
// characters.
constexpr std::size_t kMaxWidth = 32;

// The number in the placeholder starting at `at` (just after its "%"); `length` gets the placeholder's
// length after the "%". Nothing when no placeholder starts there.
std::optional<std::string> formatPlaceholder(const std::string& pattern, std::size_t at, int n,
                                             std::size_t& length) {
    std::size_t pos = at;
    const bool zeros = pos < pattern.size() && pattern[pos] == '0';
    if (zeros) ++pos;
    std::size_t width = 0;
    while (pos < pattern.size() && pattern[pos] >= '0' && pattern[pos] <= '9' && pos - at < 4)
        width = width * 10 + static_cast<std::size_t>(pattern[pos++] - '0');
    if (pos >= pattern.size()) return std::nullopt;
    const char kind = pattern[pos];
    // "s" is accepted only bare, as "%s"; "%3s" is no placeholder.
    if (kind != 'd' && !(kind == 's' && pos == at)) return std::nullopt;
    length = pos + 1 - at;
    // Widened before negating, since the lowest int has no positive counterpart in int.
    std::string digits = std::to_string(n < 0 ? -static_cast<long long>(n) : n);
    width = std::min(width, kMaxWidth);
    const std::size_t sign = n < 0 ? 1 : 0;
    if (digits.size() + sign < width) digits.insert(0, width - digits.size() - sign, zeros ? '0' : ' ');
    // The sign goes before padding zeros but after padding spaces: -7 gives "-07" for "%03d" and "
    // -7" for "%3d".
    if (n < 0) digits.insert(zeros ? 0 : digits.find_first_not_of(' '), 1, '-');
    return digits;
}

}  // namespace

FrameAnimation::FrameAnimation(std::shared_ptr<engine::Sprite> sprite) : sprite_(sprite) {
    if (!sprite) return;
    // Leaving the scene ends the run; entering again does not resume it, so the owner has to call
    // `play` anew.
    listener_ = sprite->addEnterExitListener(lifetime_.lifetime().guard([this](engine::Node&, bool entered) {
        if (!entered) halt();
    }));
}

FrameAnimation::~FrameAnimation() {
    halt();
    if (auto sprite = sprite_.lock()) sprite->removeEnterExitListener(listener_);
}

void FrameAnimation::setImagePath(std::string pattern) {
    pattern_ = std::move(pattern);
}

void FrameAnimation::setFrames(int first, int last) {
    first_ = first;
    last_ = last;
}

void FrameAnimation::setRepeat(int passes) {
    passes_ = passes;
}

void FrameAnimation::setFps(double secondsPerFrame) {
    secondsPerFrame_ = secondsPerFrame;
}

void FrameAnimation::setCallBack(Callback callback) {
    callback_ = std::move(callback);
}

void FrameAnimation::play(std::string pattern, int first, int last, double secondsPerFrame, int passes) {
    pattern_ = std::move(pattern);
    first_ = first;
    last_ = last;
    secondsPerFrame_ = secondsPerFrame;
    passes_ = passes;
    play();
}

void FrameAnimation::play() {
    halt();
    if (sprite_.expired()) return;
    playing_ = true;
    frame_ = first_;
    passesDone_ = 0;
    elapsed_ = 0;
    show(frame_);
    // Registered under `this`, the key by which `halt` unschedules it.
    engine::Director::instance().scheduler().scheduleUpdate(
        lifetime_.lifetime().guard([this](double dt) { tick(dt); }), this);
}

void FrameAnimation::stop(const std::string& frameName) {
    halt();
    if (frameName.empty()) return;
    auto sprite = sprite_.lock();
    if (sprite) sprite->setSpriteFrame(engine::SpriteFrameCache::instance().find(frameName));
}

void FrameAnimation::stopAtFrame(int frame) {
    halt();
    show(frame);
}

std::string FrameAnimation::frameName(int n) const {
    return frameName(pattern_, n);
}

std::vector<std::string> FrameAnimation::frameNames(const std::string& pattern, int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n)
        names.push_back(frameName(pattern, n));
    return names;
}

std::string FrameAnimation::frameName(const std::string& pattern, int n) {
    std::string name;
    bool filled = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            name += pattern[i];
            continue;
        }
        if (pattern[i + 1] == '%') {
            name += '%';
            ++i;
            continue;
        }
        std::size_t length = 0;
        // Only the first placeholder is filled; a later one stays as written. "sea_%02d" with 7
        // gives "sea_07".
        auto number = filled ? std::nullopt : formatPlaceholder(pattern, i + 1, n, length);
        if (!number) {
            name += '%';
            continue;
        }
        name += *number;
        filled = true;
        // Moves to the placeholder's last character; the loop's own increment then steps past it.
        i += length;
    }
    return name;
}

void FrameAnimation::show(int frame) {
    auto sprite = sprite_.lock();
    if (!sprite) return;
    if (auto picture = engine::SpriteFrameCache::instance().find(frameName(frame)))
        sprite->setSpriteFrame(std::move(picture));
}

void FrameAnimation::tick(double dt) {
    auto sprite = sprite_.lock();
    if (!sprite) {
        halt();
        return;
    }
    if (!sprite->isRunning() || !std::isfinite(dt) || dt < 0) return;
    // A last number below the first plays as a single frame.
    const int last = std::max(first_, last_);
    const int framesInPass = last - first_ + 1;
    // A frame time that is zero, negative or not finite advances one frame per tick.
    const double step = std::isfinite(secondsPerFrame_) && secondsPerFrame_ > 0 ? secondsPerFrame_ : 0;
    elapsed_ += dt;
    // At most one pass per frame of the loop: a long stall skips frames rather than running a burst of
    // callbacks.
    for (int steps = 0; steps < framesInPass; ++steps) {
        if (step > 0) {
            // The remainder carries over: at 0.1 s a frame, a tick of 0.25 s moves two frames and
            // keeps 0.05 s.
            if (elapsed_ + kEpsilon < step) return;
            elapsed_ = std::max(0.0, elapsed_ - step);
        } else if (steps > 0) {
            return;
        }
        if (frame_ < last) {
            show(++frame_);
            continue;
        }
        const unsigned run = run_;
        const engine::Lifetime alive = lifetime_.lifetime();
        ++passesDone_;
        // The callback may destroy this object, restart it or stop it.
        if (callback_) {
            // Called through a copy, because the callback may replace `callback_` or destroy the
            // object that holds it.
            Callback callback = callback_;
            callback();
            // `alive` is a local and is asked first; `run_` may be read only while the object
            // still exists.
            if (alive.isOver() || run != run_) return;
        }
        // A negative count never ends, and 0 plays one pass like 1. The last pass's callback has
        // already run by now, with `isPlaying` still true.
        if (passes_ >= 0 && passesDone_ >= std::max(1, passes_)) {
            halt();
            return;
        }
        frame_ = first_;
        show(frame_);
    }
    // Reached when a whole pass was stepped in one tick. With four frames of 0.1 s, a stall of 1 s
    // moves four steps and drops the other 0.6 s.
    elapsed_ = 0;
}

void FrameAnimation::halt() {
    ++run_;
    playing_ = false;
    if (engine::Director* director = engine::Director::existing())
        director->scheduler().unscheduleAllFor(this);
}
