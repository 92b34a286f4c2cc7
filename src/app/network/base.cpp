/*
 * Holds the session's shared state and keeps it moving. A reply comes in through
 * `checkServerData`, which sets the clock and, when the reply succeeded, updates the session
 * values and then the models. `slowPass` advances the clock, runs the pass hooks and ticks the
 * refresh list; `fastPass` only walks the list. Neither runs until `init` and `fastTickInit` have
 * started them. `clear` ends a session but leaves the clock, the zone and the loops alone, while
 * `reset` takes those back too; both keep the registered hooks.
 */
#include "app/network/base.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/network/DroppedRequest.h"
#include "app/network/NetworkToast.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WaitLayer.h"

namespace {

// Gives null for a destroyed layer, for a node of another type and for a layer that is no longer
// running, so callers have one test for "none shown".
std::shared_ptr<engine::WaitLayer> shownLayer(const std::weak_ptr<engine::Node>& layer) {
    auto shown = std::dynamic_pointer_cast<engine::WaitLayer>(layer.lock());
    return shown && shown->isRunning() ? shown : nullptr;
}

}  // namespace

Base& Base::instance() {
    static Base object;
    return object;
}

Base::Base() {
    wireModelClock();
}

void Base::wireModelClock() {
    // The models read the server's clock from here once it is known, the device's until then.
    ModelServices::setServerTime([] {
        // Looked up at each call, so the models switch to the server's clock as soon as it is
        // known. `getMS` is used as seconds here, with the fraction cut off.
        const long long known = base().serverTime;
        return known > 0 ? known : static_cast<long long>(std::floor(getMS()));
    });
}

void Base::reset() {
    if (auto* director = engine::Director::existing()) {
        if (slowLoop_) director->scheduler().unschedule(slowLoop_);
        if (fastLoop_) director->removeHook(fastLoop_);
    }
    // A zero id means "not started"; without this `fastTickInit` would take the removed loop for a
    // running one.
    slowLoop_ = 0;
    fastLoop_ = 0;
    cancleWait();
    serverTime = 0;
    localServerTime = 0;
    timeCheckDate = 0;
    curZoneID.reset();
    curZoneServerName.clear();
    curUid = 0;
    access_token.reset();
    logints.reset();
    client_ip.reset();
    platusername.reset();
    logdt = 0;
    needLoginChatServer = false;
    isShowTips = true;
    waitLayer.reset();
    refreshList_.clear();
    wireModelClock();
}

// --- Replies

std::pair<bool, nlohmann::json> Base::checkServerData(const std::string& reply, bool show) {
    // This wording remains for text that decodes to something else, such as an array or a number.
    std::string problem = "not a JSON object";
    auto decoded = engine::decodeJson(reply, &problem);
    if (!decoded || !decoded->is_object()) {
        engine::log("a reply that is ", problem, "; it counts as failed");
        if (show) NetworkToast::show(getlocal(kNetworkErrorText));
        return {false, nlohmann::json()};
    }
    // Has to come before the move in the return, which takes the contents out of `decoded`.
    const bool ok = checkEnvelope(*decoded, show);
    return {ok, std::move(*decoded)};
}

// The pair refers to the reply's own value, so it must not be kept longer than `reply`.
std::pair<bool, const nlohmann::json&> Base::checkServerData(const engine::Reply& reply, bool show) {
    return {checkEnvelope(reply.value, show), reply.value};
}

bool Base::checkEnvelope(const nlohmann::json& envelope, bool show) {
    // Read before `ret`, so a refused reply sets the clock too.
    if (auto ts = engine::wholeOf(engine::member(envelope, "ts"), "ts")) setServerTime(*ts);
    const auto ret = envelope.find("ret");
    // A missing `ret` or one that is text, even "0", counts as failure.
    const bool ok = ret != envelope.end() && ret->is_number() && *ret == 0;
    if (!ok) {
        if (show) showFailure(envelope);
        return false;
    }
    takeSessionValues(envelope);
    if (auto data = envelope.find("data"); data != envelope.end()) ModelCenter::instance().fill(*data);
    // Runs after the models are filled, so the player's uid wins over the envelope's; a player uid
    // of 0 leaves the envelope's in place.
    if (const long long uid = Player::instance().uid(); uid != 0) curUid = uid;
    return true;
}

// A field the reply lacks keeps its earlier value, so an ordinary reply doesn't wipe the token. A
// uid of 0 or below is ignored.
void Base::takeSessionValues(const nlohmann::json& reply) {
    if (auto token = engine::textOf(engine::member(reply, "access_token"))) access_token = std::move(token);
    if (auto stamp = engine::wholeOf(engine::member(reply, "logints"), "logints")) logints = *stamp;
    if (auto ip = engine::textOf(engine::member(reply, "client_ip"))) client_ip = std::move(ip);
    if (auto uid = engine::wholeOf(engine::member(reply, "uid"), "uid"); uid && *uid > 0) curUid = *uid;
}

std::string Base::refusalText(const std::string& code) {
    const std::string key = "error_code_" + code;
    return getIsExist(key) ? getlocal(key) : getlocal("error_server_refused", {code});
}

void Base::showFailure(const nlohmann::json& reply) {
    const auto& ret = engine::member(reply, "ret");
    // A request the queue dropped: the queue has told the player what there is to tell.
    if (ret == kDroppedRet) return;
    // A `ret` that is missing or not a number is shown as code "?".
    NetworkToast::show(refusalText(ret.is_number() ? engine::valueText(ret) : "?"));
}

// --- The server clock

void Base::setServerTime(long long seconds) {
    // The three values belong together: `slowPass` measures elapsed time from the last two. Unlike
    // that pass, a time check may turn the clock back.
    serverTime = seconds;
    localServerTime = seconds;
    timeCheckDate = getMS();
}

// --- Loops

void Base::init() {
    auto& scheduler = engine::Director::instance().scheduler();
    // Asks the scheduler as well as the id, so a loop the scheduler no longer holds is started
    // again.
    if (slowLoop_ && scheduler.isScheduled(slowLoop_)) return;
    slowLoop_ = scheduler.schedule([](double dt) { base().slowPass(dt); }, 1.0);
}

void Base::fastTickInit() {
    if (fastLoop_) return;
    fastLoop_ = engine::Director::instance().addRefreshHook([](double dt) { base().fastPass(dt); });
}

void Base::slowPass(double dt) {
    if (serverTime > 0) {
        // One second a pass, so that every second is seen; the device clock since the last time check
        // corrects the count only when the two part by more than a second, and never turns it back.
        const long long measured =
            localServerTime + static_cast<long long>(std::floor(getMS() - timeCheckDate));
        // With `serverTime` 100, `next` is 101. A measured 103 is too far ahead and is taken over;
        // 100 to 102 give 101; 99 or less leaves the clock at 100 until the device clock catches
        // up.
        const long long next = serverTime + 1;
        if (measured > next + 1)
            serverTime = measured;
        else if (measured >= next - 1)
            serverTime = next;
    }
    // A hook may add another (making a network object on its first use), so they are reached by index.
    for (std::size_t i = 0; i < passHooks_.size(); ++i) {
        // Copied because a hook that adds another can make the vector reallocate, which would
        // destroy the function while it runs.
        const std::function<void()> hook = passHooks_[i];
        hook();
    }
    walkRefreshList([dt](Refreshable& object) { object.tick(dt); });
}

void Base::fastPass(double dt) {
    walkRefreshList([dt](Refreshable& object) { object.fastTick(dt); });
}

template <class Call>
void Base::walkRefreshList(Call call) {
    // Counts walks in progress, since a callback may start another. While it is above 0, entries
    // are only marked as removed, so indexes stay valid.
    ++walking_;
    // Objects added during the pass are first called in the next one; the list may grow meanwhile, so
    // entries are reached by index.
    const std::size_t count = refreshList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (refreshList_[i].removed) continue;
        // The lock keeps the object alive through its own call, even if the call drops the last
        // other owner.
        auto object = refreshList_[i].object.lock();
        if (!object) {
            refreshList_[i].removed = true;
            continue;
        }
        call(*object);
    }
    // Only the outermost walk erases; doing it in an inner one would shift entries under the outer
    // loop.
    if (--walking_ == 0) std::erase_if(refreshList_, [](const Registrant& r) { return r.removed; });
}

void Base::addNeedRefresh(const std::shared_ptr<Refreshable>& object) {
    if (!object) return;
    for (Registrant& r : refreshList_) {
        if (r.removed || r.key != object.get()) continue;
        // A live entry at this address is the same object, so adding it twice changes nothing.
        if (!r.object.expired()) return;
        r.removed = true;  // a destroyed object whose place a new one took
    }
    refreshList_.push_back({object.get(), object});
}

// The mark takes effect at once: an object removed by an earlier one in the same pass is not
// called any more.
void Base::removeFromNeedRefresh(const Refreshable* object) {
    for (Registrant& r : refreshList_)
        if (!r.removed && r.key == object) r.removed = true;
    if (walking_ == 0) std::erase_if(refreshList_, [](const Registrant& r) { return r.removed; });
}

// --- Logout

void Base::clear() {
    curUid = 0;
    access_token.reset();
    logints.reset();
    client_ip.reset();
    platusername.reset();
    logdt = 0;
    needLoginChatServer = false;
    cancleWait();
    // The hooks run last, so they find the session values already cleared and the wait layer gone.
    for (std::size_t i = 0; i < clearHooks_.size(); ++i) {
        const std::function<void()> hook = clearHooks_[i];
        hook();
    }
}

void Base::addPassHook(std::function<void()> hook) {
    passHooks_.push_back(std::move(hook));
}

void Base::addClearHook(std::function<void()> hook) {
    clearHooks_.push_back(std::move(hook));
}

// --- The wait layer

void Base::setWait() {
    // A layer already shown is kept, but its limit starts over at the default, replacing even a
    // longer one from `setNetWait`.
    if (auto shown = shownLayer(waitLayer)) {
        shown->setTimeLimit(kDefaultWaitLimit);
        return;
    }
    auto scene = engine::Director::instance().runningScene();
    if (!scene) {
        engine::log("no running scene to raise the wait layer over");
        return;
    }
    auto layer = engine::WaitLayer::create();
    scene->addChild(layer, kWaitLayerZOrder, "waitLayer");
    layer->setTimeLimit(kDefaultWaitLimit);
    waitLayer = layer;
}

void Base::setNetWait(double seconds) {
    if (auto shown = shownLayer(waitLayer)) shown->setTimeLimit(seconds);
}

void Base::cancleWait() {
    // A layer that already left with its scene or at its limit is not touched; the reference is
    // dropped either way.
    if (auto shown = shownLayer(waitLayer)) shown->removeFromParent();
    waitLayer.reset();
}

bool Base::isWaitShown() const {
    return shownLayer(waitLayer) != nullptr;
}

// --- The game socket's events

void Base::netHandler(engine::NetEvent event, const std::string& detail) {
    engine::log("game socket: ", engine::netEventName(event), detail.empty() ? "" : ": ", detail);
}

namespace {
// Names "ModelServices" because `reset` installs the clock source there again.
const engine::ResetRegistry::Entry kReset{
    "base", engine::ResetRegistry::Layer::Game, [] { base().reset(); }, {"ModelServices"}};
}  // namespace
