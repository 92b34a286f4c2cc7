/*
 * Builds a screen from its layout and runs it while it is on the scene. construct loads the nodes
 * from a tree handed over by BigFor, an exported file or a layout module, runs the binding hooks
 * and then takes the canvas size. Entering the scene leads through firstTick to the refresh list
 * of base(), and entered_ and inTick_ record how far that has gone, so that onExit, startTick and
 * stopTick know what to undo or resume. Two process-wide maps, one of named screens and one of
 * measured sizes, keep their entries between screens.
 */
#include "app/core/ui/BaseUi.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/userLeaderCfg.h"
#include "app/core/ui/TextFit.h"
#include "app/core/ui/layout/BigFor.h"
#include "app/core/ui/layout/ExportedLayout.h"
#include "app/core/ui/layout/LayoutCache.h"
#include "app/core/ui/layout/LayoutModule.h"
#include "app/core/ui/layout/LayoutPath.h"
#include "app/core/ui/layout/NestedScreens.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

namespace {
constexpr double kEnterDelay = 0.2;
constexpr int kGuideIdleLeadData = 100;

// Weak pointers, so being registered here does not keep a closed screen alive.
std::unordered_map<std::string, std::weak_ptr<BaseUi>>& globalShowingUi() {
    static std::unordered_map<std::string, std::weak_ptr<BaseUi>> map;
    return map;
}

// Keyed by class name and not by path: the first layout measured for a class answers for it until
// resetShared.
std::unordered_map<std::string, engine::Size>& staticSizes() {
    static std::unordered_map<std::string, engine::Size> sizes;
    return sizes;
}

const engine::ClassRegistrar<BaseUi> registrar{"BaseUi", BaseUi::pathFactory<BaseUi>()};

// Builds a throwaway copy of the layout just to read its canvas size. A path without a module
// leaves the fields empty and ends in the same throw as a layout without rootPanel.
engine::Size measure(const std::string& path) {
    auto module = LayoutCache::instance().module(path);
    LayoutFields fields;
    // The owner must outlive the reading of root, which is a raw pointer into the tree it holds.
    std::shared_ptr<engine::Node> owner = module ? module->create(fields) : nullptr;
    engine::Node* root = fields.get("rootPanel");
    if (!root) throw std::runtime_error(path + " not rootPanel");
    return root->contentSize();
}

}  // namespace

// Defined here so that the header needs only the forward declarations of the json library.
struct BaseUi::ValueCache {
    std::unordered_map<std::string, nlohmann::json> values;
};

BaseUi::BaseUi(std::string filePath)
    : filePath_(std::move(filePath)),
      handlers_(std::make_shared<ClickHandlers>()),
      values_(std::make_unique<ValueCache>()) {}

// Defaulted here because unique_ptr needs the complete ValueCache to delete it.
BaseUi::~BaseUi() = default;

void BaseUi::installNestedScreens() {
    NestedScreens::install(
        [](const std::string& className) -> std::shared_ptr<engine::Node> {
            auto& registry = engine::ClassRegistry::instance();
            return registry.has<BaseUi>(className) ? registry.create<BaseUi>(className) : nullptr;
        },
        [](const std::string& path) -> std::shared_ptr<engine::Node> { return BaseUi::make<BaseUi>(path); },
        [](engine::Node& node) {
            auto* screen = dynamic_cast<BaseUi*>(&node);
            // A nested node that is not a BaseUi counts as not having grown.
            return screen ? screen->layoutGrowth() : engine::Vec2{};
        });
}

std::string BaseUi::uiPath(const std::string& folder, const std::string& name) {
    return LayoutPath::uiPath(folder, name);
}

bool BaseUi::useLayoutModules() {
    return LayoutPath::useLayoutModules();
}

bool BaseUi::isGuideIdle() {
    return Player::instance().tutorial().pastCompulsoryGuides() &&
           Misc::instance().getLeadData() == kGuideIdleLeadData;
}

// typeid sees the most derived class, so a registered subclass gets its own name. Otherwise the
// name is cut from the path: "ccs/ui/tasks/TasksDialog.csb" loses everything up to the last slash,
// then the last ending, and gives "TasksDialog".
std::string BaseUi::className() const {
    if (auto registered = engine::ClassRegistry::instance().builtInName(typeid(*this))) return *registered;
    if (filePath_.empty()) return "BaseUi";
    std::size_t slash = filePath_.find_last_of('/');
    std::string name = slash == std::string::npos ? filePath_ : filePath_.substr(slash + 1);
    std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

engine::Timeline* BaseUi::animation() const {
    return fields_.animation().get();
}

void BaseUi::setLocalStringForLabel(const std::string& labelName, const std::optional<std::string>& key) {
    setStringForLabel(labelName, getlocal(key.value_or(labelName)));
}

void BaseUi::setLocalStringForButton(const std::string& buttonName, const std::optional<std::string>& key) {
    setStringForButton(buttonName, getlocal(key.value_or(buttonName)));
}

void BaseUi::setStringForLabel(const std::string& labelName, const std::string& text) {
    if (auto* label = field<engine::Label>(labelName)) TextFit::setText(*label, text);
}

void BaseUi::setStringForButton(const std::string& buttonName, const std::string& text) {
    if (auto* button = field<engine::Button>(buttonName)) TextFit::setTitle(*button, text);
}

std::shared_ptr<engine::ListView> BaseUi::createListView(engine::Node& panel, int direction) {
    // Any direction other than 2 gives a vertical list.
    auto list = engine::ListView::create(panel.contentSize(), direction == 2
                                                                  ? engine::ScrollView::Direction::Horizontal
                                                                  : engine::ScrollView::Direction::Vertical);
    list->setBounceEnabled(true);
    list->setAnchorPoint({0, 0});
    list->setPosition(0, 0);
    panel.addChild(list);
    return list;
}

void BaseUi::setHandler(const std::string& name, ClickHandlers::Handler handler) {
    handlers_->set(name, std::move(handler));
}

// The weak reference exists only once a shared_ptr owns the screen, so it is empty in a
// constructor; the hooks run by init are the earliest place for requests, after and guarded.
GameRequests BaseUi::requests() const {
    return GameRequests(engine::Lifetime::of(weak_from_this()));
}

engine::Scheduler::TimerId BaseUi::after(double seconds, std::function<void()> call) {
    return scheduleOnce(guarded([call = std::move(call)](double) { call(); }), seconds);
}

void BaseUi::reportMissingField(std::string_view name, const engine::Node* other) const {
    if (other)
        engine::log(kMissingFieldLine, " ", name, " in ", className(), " (", filePath_, "): it is a ",
                    other->kind());
    else
        engine::log(kMissingFieldLine, " ", name, " in ", className(), " (", filePath_, ")");
}

void BaseUi::construct() {
    // Set before loading, since the layout is built with these handlers and the constructor had no
    // weak reference to give them.
    handlers_->owner = weak_from_this();
    loadUiFile();
    // Runs before the size is read, so a hook that resizes rootPanel also changes the size of the
    // screen.
    init();
    // A screen built in code, without a layout, sizes itself. A layout scaled whole to the display makes
    // the screen as large as what its canvas covers, from the screen's corner.
    if (engine::Node* root = fields_.get("rootPanel")) {
        engine::Size size = root->contentSize();
        // With a canvas of 1000 x 600 under a root at (10, 0) scaled by 1.5, the screen becomes
        // 1510 x 900. An adopted tree has the screen itself as its root and is left out, because
        // the screen's own scale is not part of its content size.
        if (const engine::Node* top = fields_.uiRootNode(); top && top != this && top->scaleX() != 1)
            size = {top->position().x + size.width * top->scaleX(),
                    top->position().y + size.height * top->scaleY()};
        setContentSize(size);
    } else if (!filePath_.empty())
        engine::log(className(), ": the layout ", filePath_, " has no rootPanel; the screen keeps its size");
    constructed_ = true;
}

void BaseUi::loadUiFile() {
    // An adopted tree wins over the file path, so a nested screen does not load its layout a
    // second time.
    if (auto adopted = BigFor::takeAdoptedTree()) {
        adoptExportedTree(*adopted);
        return;
    }
    if (filePath_.empty()) return;
    if (!useLayoutModules()) {
        ExportedLayout::Tree tree = ExportedLayout::load(filePath_);
        if (!tree.root) {
            engine::log(className(), ": the exported layout ", filePath_, " is not built");
            return;
        }
        addChild(tree.root);
        fields_.setUiRootNode(tree.root);
        fields_.setAnimation(std::move(tree.timeline));
        // Binding is left to init, which must do it before the hooks look up fields.
        exportedToBind_ = true;
        exported_ = true;
        startTimeline(*tree.root);
        return;
    }
    auto module = LayoutCache::instance().module(filePath_);
    // The screen stays without nodes here, and construct later logs the missing rootPanel.
    if (!module) return;
    module->create(*this, fields_, handlers_, isCellScreen());
    if (engine::Node* root = fields_.uiRootNode()) startTimeline(*root);
}

void BaseUi::adoptExportedTree(engine::Node& tree) {
    // A copy, because moving the children changes the list being walked; it also keeps each child
    // alive between its two parents.
    const std::vector<std::shared_ptr<engine::Node>> children = tree.children();
    for (const auto& child : children) {
        child->removeFromParent(false);
        addChild(child, child->localZOrder());
    }
    setContentSize(tree.contentSize());
    fields_.setUiRootNode(shared_from_this());
    // The exported tree carries its timeline as a user field on its root node; without one the
    // screen has no animation.
    if (const auto* timeline =
            tree.userFieldAs<std::shared_ptr<engine::Timeline>>(ExportedLayout::kTimelineField))
        fields_.setAnimation(*timeline);
    exportedToBind_ = true;
    exported_ = true;
    startTimeline(*this);
}

void BaseUi::startTimeline(engine::Node& on) {
    const auto& timeline = fields_.animation();
    if (!timeline) return;
    // Guarded by a weak reference, so a timeline that outlives the screen does not call into it
    // and does not keep it alive.
    timeline->setFrameEventCallback(
        guarded([this](const engine::FrameEvent& event) { onFrameEvent(event); }));
    on.runAction(timeline);
    playCCSAction();
}

void BaseUi::init() {
    // After this the first non-null value passed to onValueChange for a key counts as a change
    // again.
    values_->values.clear();
    if (exportedToBind_) {
        // Cleared first, so a repeated init runs the hooks again but does not bind the tree twice.
        exportedToBind_ = false;
        if (engine::Node* root = fields_.uiRootNode())
            BigFor::bigFor(*root, BigFor::Owner{fields_, handlers_, isCellScreen()});
    }
    bindUiNode();
    bindUiEvent();
    bindLocalString();
}

void BaseUi::onEnter() {
    Node::onEnter();
    if (!constructed_)
        engine::log(className(), " entered the scene unbuilt: screens are made with BaseUi::make");
    if (delayEnabled_ && isGuideIdle()) {
        // The callback holds a bare this; onExit cancels the timer, so it cannot fire for a screen
        // that left during the wait.
        delayTimer_ = scheduleOnce(
            [this](double) {
                // Zeroed before the tick, so that an onExit caused by the tick does not cancel a
                // timer that has already fired.
                delayTimer_ = 0;
                firstTick();
            },
            kEnterDelay);
        return;
    }
    firstTick();
}

void BaseUi::firstTick() {
    // The first tick may close the screen, which can drop its last owner.
    auto self = shared_from_this();
    tick(1);
    // A screen closed by its own tick stops here with entered_ still false, which also makes
    // startTick do nothing.
    if (!isRunning()) return;
    fastTick(1.0 / 60);
    // onExit has already run in this case, so registering now would put a screen that is off the
    // scene on the refresh list.
    if (!isRunning()) return;
    base().addNeedRefresh(std::static_pointer_cast<BaseUi>(shared_from_this()));
    inTick_ = true;
    entered_ = true;
}

void BaseUi::onExit() {
    if (delayTimer_) {
        unschedule(delayTimer_);
        delayTimer_ = 0;
    }
    // Skipped after stopTick, which has already taken the screen off the list.
    if (inTick_) {
        base().removeFromNeedRefresh(this);
        inTick_ = false;
    }
    globalShowingUi().erase(className());
    entered_ = false;
    Node::onExit();
}

void BaseUi::startTick() {
    if (!entered_ || inTick_) return;
    // Holds the screen through the two ticks, either of which may drop its last owner.
    auto self = shared_from_this();
    tick(0);
    fastTick(0);
    if (!isRunning()) return;
    base().addNeedRefresh(std::static_pointer_cast<BaseUi>(shared_from_this()));
    inTick_ = true;
}

// Leaves entered_ set, which is what allows startTick to resume later.
void BaseUi::stopTick() {
    if (!inTick_) return;
    base().removeFromNeedRefresh(this);
    inTick_ = false;
}

// For a new key, null gives false; then 5 is stored and gives true, 5 again gives false, and null
// after it is stored and gives true.
bool BaseUi::onValueChange(const std::string& key, const nlohmann::json& value,
                           const std::function<void()>& callback) {
    auto it = values_->values.find(key);
    const bool same = it == values_->values.end() ? value.is_null() : it->second == value;
    if (same) return false;
    // Stored before the callback runs, so a nested call with the same key and value returns false
    // instead of recursing.
    values_->values[key] = value;
    if (callback) callback();
    return true;
}

std::shared_ptr<BaseUi> BaseUi::getGlobalUiForName(const std::string& className) {
    auto& map = globalShowingUi();
    auto it = map.find(className);
    // An entry whose screen has been destroyed gives nullptr, just like a name never registered.
    return it == map.end() ? nullptr : it->second.lock();
}

void BaseUi::addToGlobalShowingUi() {
    globalShowingUi()[className()] = std::static_pointer_cast<BaseUi>(shared_from_this());
}

engine::Size BaseUi::getStaticSize(const std::string& className, const std::string& filePath) {
    auto& sizes = staticSizes();
    auto it = sizes.find(className);
    if (it != sizes.end()) return it->second;
    // Checked only on a cache miss: a class already measured is answered even without a path.
    if (filePath.empty())
        throw std::runtime_error("BaseUi:getStaticSize() " + className + ".filePath is nil");
    // When this throws nothing is cached, so the next call measures again.
    engine::Size size = measure(filePath);
    sizes.emplace(className, size);
    return size;
}

// Cached apart from the shared map, so resetShared does not clear it.
engine::Size BaseUi::getStaticSize() {
    if (staticSize_) return *staticSize_;
    if (filePath_.empty())
        throw std::runtime_error("BaseUi:getStaticSize() " + className() + ".filePath is nil");
    staticSize_ = measure(filePath_);
    return *staticSize_;
}

void BaseUi::playCCSAction(std::optional<int> startFrame, std::optional<int> endFrame,
                           std::optional<bool> loop, std::optional<double> speed) {
    engine::Timeline* timeline = animation();
    if (!timeline) return;
    // Undoes the pause left by stopCCSAction before the new range starts.
    if (!timeline->isPlaying()) timeline->resume();
    const int start = startFrame.value_or(0);
    // On a timeline of 60 frames, a start of 10 with loop false and no end plays frames 10 to 60
    // once.
    timeline->play(start, endFrame.value_or(timeline->duration()), loop.value_or(true));
    if (speed) timeline->setTimeSpeed(*speed);
}

void BaseUi::stopCCSAction() {
    engine::Timeline* timeline = animation();
    if (timeline && timeline->isPlaying()) timeline->pause();
}

engine::Timeline* BaseUi::getCCSAction() const {
    return exported_ ? animation() : nullptr;
}

std::string BaseUi::pathArgument(const nlohmann::json& args) {
    // The order of the tests matters: args[0] may be read only once args is known to be a
    // non-empty array.
    if (args.is_array() && !args.empty() && args[0].is_string()) return args[0].get<std::string>();
    return {};
}

void BaseUi::resetShared() {
    globalShowingUi().clear();
    staticSizes().clear();
}

namespace {
// Registers resetShared at start-up, so a reset of the Game layer also empties both shared maps.
const engine::ResetRegistry::Entry kReset{"BaseUi", engine::ResetRegistry::Layer::Game,
                                          [] { BaseUi::resetShared(); }};
}  // namespace
