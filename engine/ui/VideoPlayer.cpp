/*
 * Keeps a playback clock and a three-state machine. play, pause, resume and stop change the state
 * and queue an event; update, run by the scheduler, advances the clock, detects the end of the
 * film and then hands the queued events to the listener. The listener therefore does not run
 * inside the call that caused an event.
 */
#include "engine/ui/VideoPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/DumpText.h"
#include "engine/storage/FileUtils.h"

namespace engine {

std::shared_ptr<VideoPlayer> VideoPlayer::create(Size size) {
    auto player = std::make_shared<VideoPlayer>();
    player->setContentSize(size);
    return player;
}

VideoPlayer::VideoPlayer() {
    setAnchorPoint({0.5, 0.5});
    scheduleUpdate([this](double dt) { update(dt); });
}

std::string VideoPlayer::describe() const {
    // Indexed by State, so the order must match the enum.
    static const char* const kStates[] = {"idle", "playing", "paused"};
    std::string line = Widget::describe() + " " + kStates[static_cast<int>(state_)];
    if (!file_.empty()) line += " file=" + dumpQuoted(file_);
    return line;
}

void VideoPlayer::play() {
    if (state_ == State::Playing) return;
    if (!FileUtils::instance().isFileExist(file_)) {
        log("video ", file_.empty() ? std::string("(no file)") : file_, " cannot be found; it does not play");
        return;
    }
    // Only a start from Idle rewinds, which covers a completed film; a paused one goes on from
    // where it stood.
    if (state_ == State::Idle) time_ = 0;
    state_ = State::Playing;
    report(EventType::Playing);
}

void VideoPlayer::pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    report(EventType::Paused);
}

void VideoPlayer::resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    report(EventType::Playing);
}

void VideoPlayer::stop() {
    if (state_ == State::Idle) return;
    state_ = State::Idle;
    time_ = 0;
    report(EventType::Stopped);
}

void VideoPlayer::seekTo(double seconds) {
    // The negated test refuses NaN as well as negative values. With a length of 10, seeking to 12
    // gives 10.
    if (state_ == State::Idle || !(seconds >= 0)) return;
    time_ = duration_ > 0 ? std::min(seconds, duration_) : seconds;
}

void VideoPlayer::report(EventType type) {
    pending_.push_back(type);
}

void VideoPlayer::update(double dt) {
    // A listener may remove the player.
    auto keep = weak_from_this().lock();
    if (state_ == State::Playing) {
        time_ += dt;
        if (duration_ > 0 && time_ >= duration_) {
            time_ = duration_;
            state_ = State::Idle;
            report(EventType::Completed);
        }
    }
    while (!pending_.empty() && isRunning()) {
        const EventType type = pending_.front();
        // Popped before the call, so events the listener causes queue up behind and go out in this
        // same loop. If it takes the player off the scene, the rest stay queued.
        pending_.pop_front();
        // The copy keeps the function alive if the listener replaces itself.
        if (EventCallback callback = eventCallback_) callback(*this, type);
    }
}

}  // namespace engine
