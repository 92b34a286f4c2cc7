#pragma once
// The base of every screen, panel, list cell and dialog. A screen builds its layout into itself when it is
// made, binds the layout's nodes as its fields, runs its subclass's set-up hooks, and, while it is on the
// scene, is driven by the refresh loops: `tick` about once a second and `fastTick` every frame. It also
// offers what screens share: localised texts for labels and buttons, change detection for per-frame
// redraws, a registry of named on-screen panels, the size of a cell's layout before any cell exists, and
// control of the layout's timeline.
//
// A screen is made with `BaseUi::make<Class>(arguments...)`. The class's constructor passes its layout
// path (`uiPath(folder, "Class")`) to this one and stores its arguments; `make` then builds it, in this
// order: the layout is built into the screen and its timeline starts from frame 0, looping; `init` runs
// `bindUiNode`, `bindUiEvent` and `bindLocalString`; the screen takes `rootPanel`'s size. Because the
// constructor has returned by then, the hooks see every argument the class stored. A class's further
// set-up after that belongs in its own factory, after `make`.
//
// With the `useLayoutModules` switch unset the layout is the exported node tree at the same path ending
// ".csb" (ExportedLayout), which `init` binds with BigFor before the hooks run.
//
// Button handlers are found by name at the moment of a tap ("okButtonClick" for the field `okButton`):
// a class binds the methods named after them with one `FLEET_HANDLERS(Class, okButtonClick, ...)` in its
// constructor, fills the others with `setHandler`, and may replace them at any time.
//
// States: built (not on the scene), waiting (on the scene, the delayed first tick pending), ticking
// (`isEntered` and `isInTick`), paused (after `stopTick`) and left. Entering the scene runs `tick(1)`
// and `fastTick(1/60)` and registers the screen with the refresh list; with `setDelayEnabled(true)` and
// the guide idle this happens 0.2 s later. Leaving the scene unregisters it. The refresh list is that of
// `base`.

#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/ui/layout/ClickHandlers.h"
#include "app/core/ui/layout/LayoutFields.h"
#include "app/network/Refreshable.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Panel.h"

class GameRequests;

namespace engine {
struct FrameEvent;
class ListView;
class Timeline;
}  // namespace engine

class BaseUi : public engine::Panel, public Refreshable {
  public:
    // The start of the line that a field asked for but missing from the layout writes to the console.
    static constexpr const char* kMissingFieldLine = "missing layout field";

    explicit BaseUi(std::string filePath = {});
    ~BaseUi() override;

    // Makes a screen of class `T` with its constructor's arguments and builds it.
    template <class T, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        auto ui = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<BaseUi&>(*ui).construct();
        return ui;
    }
    // The class registry's factory of a screen class made from a layout path, the first element of its
    // argument list (none, or one that is not a text: no path). The framework's bases register with it, so
    // that a layout or data can make a plain screen, cell or dialog of any path.
    template <class T>
    static engine::ClassRegistry::Factory<BaseUi> pathFactory() {
        return
            [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> { return make<T>(pathArgument(args)); };
    }

    // Hands the layout builder the makers of the screens that layouts nest (`NestedScreens`): a screen of
    // the class registered under the nested name, else a plain screen. The app does this once a process.
    static void installNestedScreens();

    // "ccs/ui/" + folder + "/" + name + the ending of the layout format in force.
    static std::string uiPath(const std::string& folder, const std::string& name);
    // Whether screens are built from layout files (the `useLayoutModules` switch of gameCfg; a table that
    // is not loaded, or holds no switch, counts as set).
    static bool useLayoutModules();
    // The player is past the compulsory guide and no guide step is pending.
    static bool isGuideIdle();

    const std::string& filePath() const { return filePath_; }
    // The screen's class name, by which screens are registered and found: the name its class registered
    // itself under (ClassRegistrar), else the layout's name, unless the class says otherwise.
    virtual std::string className() const;
    std::string kind() const override { return className(); }

    // --- The layout's nodes
    // The node under the field name, or nullptr, silently: for fields a layout may or may not have.
    engine::Node* findField(std::string_view name) const { return fields_.get(name); }
    // The node under the field name as a `T`; a missing field (or one of another kind) writes a line to
    // the console and gives nullptr.
    template <class T = engine::Node>
    T* field(std::string_view name) const {
        engine::Node* found = fields_.get(name);
        T* node = dynamic_cast<T*>(found);
        if (!node) reportMissingField(name, found);
        return node;
    }
    const LayoutFields& fields() const { return fields_; }
    engine::Node* uiRootNode() const { return fields_.uiRootNode(); }
    engine::Timeline* animation() const;
    // How much the layout's canvas grew to fit the display (zero but for full-screen layouts).
    engine::Vec2 layoutGrowth() const { return fields_.canvasGrowth(); }

    // --- Texts. A missing field writes a line to the console and changes nothing.
    // The label's text becomes getlocal(key); the key defaults to the field name.
    void setLocalStringForLabel(const std::string& labelName, const std::optional<std::string>& key = {});
    // The button's title becomes getlocal(key); the key defaults to the field name.
    void setLocalStringForButton(const std::string& buttonName, const std::optional<std::string>& key = {});
    // A label's text and a button's title keep to their box as TextFit fits them: a smaller font, down to
    // TextFit::kLeastFontSize, for a text that runs out of it.
    void setStringForLabel(const std::string& labelName, const std::string& text);
    void setStringForButton(const std::string& buttonName, const std::string& text);

    // A plain toolkit list in `panel`: direction 1 vertical, 2 horizontal; bouncing, the panel's size, at
    // the panel's origin.
    static std::shared_ptr<engine::ListView> createListView(engine::Node& panel, int direction);

    // --- Button handlers
    void setHandler(const std::string& name, ClickHandlers::Handler handler);
    template <class T>
    void setHandler(const std::string& name, void (T::*method)()) {
        T* self = static_cast<T*>(this);
        setHandler(name, [self, method] { (self->*method)(); });
    }
    // Each method becomes the handler of its own name; what FLEET_HANDLERS expands to.
    template <class T>
    struct NamedHandler {
        const char* name;
        void (T::*method)();
    };
    template <class T>
    void bindHandlers(std::initializer_list<NamedHandler<T>> handlers) {
        for (const auto& handler : handlers)
            setHandler(handler.name, handler.method);
    }
    void removeHandler(std::string_view name) { handlers_->remove(name); }
    bool hasHandler(std::string_view name) const { return handlers_->has(name); }
    const std::shared_ptr<ClickHandlers>& clickHandlers() const { return handlers_; }
    // Set by the list views on the cell screens they hold. A plain screen shown in a list is never marked:
    // its buttons take their touches, so the list never sees one begin and the mark would stop every tap.
    bool isListViewCell() const { return handlers_->isListViewCell; }
    void setListViewCell(bool cell) { handlers_->isListViewCell = cell && isCellScreen(); }

    // --- Requests
    // The game's requests on this screen's behalf: their callbacks run only while the screen lives, and a
    // reply that comes after it is gone is checked silently.
    GameRequests requests() const;

    // --- Late callbacks
    // `call`, given the callback's arguments, while this screen lives, which it keeps alive while `call`
    // runs (so that `call` may close it); nothing once it is gone, where a callback that answers answers
    // its empty value (a cell maker a null node, a check false). For what may come after the screen
    // went: taps of nodes it handed out, the end of an action, a list's cell maker, a model's notice.
    template <class Call>
    auto guarded(Call call) const {
        return engine::Lifetime::of(weak_from_this()).guard(std::move(call));
    }
    // The same, with `gone` run in its place once the screen is gone (a check that answers true then).
    template <class Call, class Gone>
    auto guarded(Call call, Gone gone) const {
        return engine::Lifetime::of(weak_from_this()).guard(std::move(call), std::move(gone));
    }
    // Runs `call` once, `seconds` from now, while the screen lives; the wait pauses while it is off the
    // scene. The id cancels it with `unschedule`.
    engine::Scheduler::TimerId after(double seconds, std::function<void()> call);

    // --- Ticking
    // With true, the first tick on entering the scene waits 0.2 s while the guide is idle.
    void setDelayEnabled(bool enabled) { delayEnabled_ = enabled; }
    void onEnter() override;
    void onExit() override;
    // Only on the scene, past the first tick and not ticking: one `tick` and one `fastTick` with no time
    // passed (0), then back on the refresh list.
    void startTick();
    // Off the refresh list, when on it.
    void stopTick();
    bool isEntered() const { return entered_; }
    bool isInTick() const { return inTick_; }

    // False, doing nothing else, when `value` equals the value last stored under `key` (an absent value
    // equals a key never stored); otherwise stores it, runs `callback` when given, and returns true.
    bool onValueChange(const std::string& key, const nlohmann::json& value,
                       const std::function<void()>& callback = {});

    // --- Named on-screen panels
    // The screen that registered under the class name, or nullptr.
    static std::shared_ptr<BaseUi> getGlobalUiForName(const std::string& className);
    // Registers this screen under its class name, replacing an earlier one of that name. The entry goes
    // when any screen of the class leaves the scene.
    void addToGlobalShowingUi();

    // --- The size of a layout's canvas without making a screen
    // Builds the layout at `filePath` once per class name and caches its `rootPanel` size. Throws
    // std::runtime_error "BaseUi:getStaticSize() <className>.filePath is nil" without a path, and
    // "<filePath> not rootPanel" for a layout without a canvas.
    static engine::Size getStaticSize(const std::string& className, const std::string& filePath);
    // The same for this screen's own layout, cached on the screen.
    engine::Size getStaticSize();

    // --- The layout's timeline
    // Plays from `startFrame` (0) to `endFrame` (the end), looping unless `loop` is false; a given speed
    // becomes the timeline's speed, otherwise it stays.
    void playCCSAction(std::optional<int> startFrame = {}, std::optional<int> endFrame = {},
                       std::optional<bool> loop = {}, std::optional<double> speed = {});
    // Pauses the timeline when it plays.
    void stopCCSAction();
    // The timeline of a screen built from an exported file (made with its tree); nullptr for a screen built
    // from a layout module, whose timeline `animation()` gives.
    engine::Timeline* getCCSAction() const;

    // Empties the named-panel registry and the static-size cache: for tests.
    static void resetShared();

  protected:
    // Builds the screen's bindings: empties the change cache and runs the three binding hooks. An override
    // calls this one first.
    virtual void init();
    virtual void bindUiNode() {}
    virtual void bindUiEvent() {}
    virtual void bindLocalString() {}
    // The timeline passed an event frame.
    virtual void onFrameEvent(const engine::FrameEvent& event) {}
    // List and page cell screens: their buttons let touches pass on, so a drag that starts on a button
    // still scrolls the list.
    virtual bool isCellScreen() const { return false; }
    virtual void loadUiFile();

    void reportMissingField(std::string_view name, const engine::Node* other) const;

  private:
    struct ValueCache;

    void construct();
    static std::string pathArgument(const nlohmann::json& args);
    // A nested screen of an exported tree takes the nodes of its design node in place of loading a file.
    void adoptExportedTree(engine::Node& tree);
    void startTimeline(engine::Node& on);
    void firstTick();

    std::string filePath_;
    LayoutFields fields_;
    std::shared_ptr<ClickHandlers> handlers_;
    std::unique_ptr<ValueCache> values_;
    bool constructed_ = false;
    // An exported tree was loaded: `init` binds it (BigFor) before the hooks run.
    bool exportedToBind_ = false;
    // The screen's nodes come from an exported tree, not from a layout module.
    bool exported_ = false;
    bool delayEnabled_ = false;
    bool entered_ = false;
    bool inTick_ = false;
    engine::Scheduler::TimerId delayTimer_ = 0;
    std::optional<engine::Size> staticSize_;
};

// In a screen's constructor: binds each listed method of `Class` as the button handler of its own name.
//   FLEET_HANDLERS(TasksDialog, rewardButton1Click, rewardButton2Click);
// is setHandler("rewardButton1Click", &TasksDialog::rewardButton1Click) and the same for the second.
#define FLEET_HANDLERS(Class, ...) \
    this->template bindHandlers<Class>({FLEET_HANDLERS_EACH(Class, __VA_ARGS__)})

// The entries, one a method: each step leaves its successor to the next rescan, which FLEET_HANDLERS_EXPAND
// repeats 256 times.
#define FLEET_HANDLERS_ENTRY(Class, method) (BaseUi::NamedHandler<Class>{#method, &Class::method})
#define FLEET_HANDLERS_EACH(Class, ...) \
    __VA_OPT__(FLEET_HANDLERS_EXPAND(FLEET_HANDLERS_STEP(Class, __VA_ARGS__)))
#define FLEET_HANDLERS_STEP(Class, method, ...) \
    FLEET_HANDLERS_ENTRY(Class, method)         \
    __VA_OPT__(, FLEET_HANDLERS_AGAIN FLEET_HANDLERS_PARENS(Class, __VA_ARGS__))
#define FLEET_HANDLERS_AGAIN() FLEET_HANDLERS_STEP
#define FLEET_HANDLERS_PARENS ()
#define FLEET_HANDLERS_EXPAND(...) \
    FLEET_HANDLERS_X4(FLEET_HANDLERS_X4(FLEET_HANDLERS_X4(FLEET_HANDLERS_X4(__VA_ARGS__))))
#define FLEET_HANDLERS_X4(...) \
    FLEET_HANDLERS_X3(FLEET_HANDLERS_X3(FLEET_HANDLERS_X3(FLEET_HANDLERS_X3(__VA_ARGS__))))
#define FLEET_HANDLERS_X3(...) \
    FLEET_HANDLERS_X2(FLEET_HANDLERS_X2(FLEET_HANDLERS_X2(FLEET_HANDLERS_X2(__VA_ARGS__))))
#define FLEET_HANDLERS_X2(...) \
    FLEET_HANDLERS_X1(FLEET_HANDLERS_X1(FLEET_HANDLERS_X1(FLEET_HANDLERS_X1(__VA_ARGS__))))
#define FLEET_HANDLERS_X1(...) __VA_ARGS__
