/*
 * Takes a dialog from its loaded layout to its removal. `init` finds the nested frame and close
 * bar, wires the touches and sets the dim; `show` prepares the animation and takes the dim from
 * the top dialog before the new one joins the scene. `onEnter` and `onExit` keep the shared stack
 * and the name lists per scene, and `onExit` also hands the dim back, so both ways of closing only
 * have to remove the node. The static methods read that shared state, for the back key among
 * others, or open a screen by its registered name.
 */
#include "app/core/ui/dialogs/BaseDialog.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/CommonDialogFrameBaseNoFullScreenUi.h"
#include "app/core/ui/dialogs/CommonDialogFrameCloseUiBase.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "app/network/base.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/EaseAction.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Scene.h"

static const engine::ClassRegistrar<BaseUi> registrar{"BaseDialog", BaseUi::pathFactory<BaseDialog>()};

namespace {
constexpr int kGuideOverLeadData = 100;

// The stack and the exit box are weak references: the bookkeeping never keeps a dialog alive, and
// readers must lock an entry and expect null.
struct Shared {
    std::vector<std::weak_ptr<BaseDialog>> stack;
    std::map<std::string, std::vector<std::string>> lsUi;
    std::weak_ptr<BaseDialog> exitBox;
    std::function<nlohmann::json()> tomorrowData;
};

Shared& shared() {
    static Shared s;
    return s;
}

// What the app hands the framework once a process (`connectLayers`).
struct Wiring {
    std::function<std::shared_ptr<BaseDialog>()> exitBox;
    std::function<void()> quitDialog;
};

Wiring& wiring() {
    static Wiring w;
    return w;
}

std::string runningSceneKey() {
    std::string name = engine::Director::instance().runningSceneName();
    return name.empty() ? "Default" : name;
}

engine::Color3B dimColour() {
    // Before the configuration loads (the loading scene) the dim is plain black.
    if (commonCfg::isLoaded())
        if (auto black = commonCfg::instance().colour("colorBlack")) return {black->r, black->g, black->b};
    // Also the result when the loaded configuration has no `colorBlack`.
    return {0, 0, 0};
}

// Null in gives null out, so callers can pass a frame or close bar the layout lacks.
engine::Node* panelOf(BaseUi* screen) {
    return screen ? screen->findField("dialogPanel") : nullptr;
}
}  // namespace

BaseDialog::BaseDialog(std::string filePath) : BaseUi(std::move(filePath)) {
    // Through the virtual call, so that a subclass's own closeButtonClick is the one a tap reaches.
    FLEET_HANDLERS(BaseDialog, closeButtonClick);
}

BaseDialog::~BaseDialog() = default;

// The order matters: `findFrame` settles the action type and the slide flag, which `setUpTouches`
// and the first dim then read. Touch closing, the dim level and the dim switch are set afresh
// here, so values given before `init` are lost.
void BaseDialog::init() {
    BaseUi::init();
    touchCloseEnable_ = true;
    if (findField("dialogPanel")) findFrame();
    setUpTouches();
    if (closeUi_) {
        // Goes through the virtual `close`, so a tap on the nested bar also runs a subclass's own
        // closing steps.
        auto closeSelf = guarded([this] { close(); });
        if (auto* bar = dynamic_cast<CommonDialogFrameCloseUiBase*>(closeUi_))
            bar->setCloseCallback(closeSelf);
        else
            closeUi_->setHandler("closeButtonClick", closeSelf);
    }
    opacity_ = normalOpacity;
    opacityEnabled_ = true;
    if (auto* root = findField("rootPanel"); auto* panel = dynamic_cast<engine::Panel*>(root)) {
        panel->setBackgroundColorType(engine::Panel::BackgroundColorType::Solid);
        panel->setBackgroundColor(dimColour());
    }
    // A dialog that slides in starts without a dim, though `opacity_` already holds the normal
    // level.
    setDim(actionType_ == kSlideAction ? 0 : opacity_);
}

// The shop-style names are tried first and win over a numbered frame; within each group the first
// name found wins. A frame overwrites the action type, while a layout with none keeps the type set
// before. Only the first group sets `opensSlideFrame_`, so numbered frame 1 slides too but still
// closes by outside taps.
void BaseDialog::findFrame() {
    auto screenAt = [this](const char* name) { return dynamic_cast<BaseUi*>(findField(name)); };
    for (const char* name : {"commonNewUi", "CommonNewUi", "commonShopDialog", "CommonShopDialog"}) {
        if (BaseUi* frame = screenAt(name)) {
            frameUi_ = frame;
            actionType_ = kSlideAction;
            opensSlideFrame_ = true;
            break;
        }
    }
    if (!frameUi_) {
        static const std::pair<const char*, int> frames[] = {
            {"commonDialogFrame1Ui", kSlideAction}, {"commonDialogFrame2Ui", kNoAction},
            {"commonDialogFrame3Ui", kPopAction},   {"commonDialogFrame4Ui", kNoAction},
            {"commonDialogFrame5Ui", kPopAction},   {"commonDialogFrame6Ui", kNoAction},
        };
        for (const auto& [name, action] : frames) {
            if (BaseUi* frame = screenAt(name)) {
                frameUi_ = frame;
                actionType_ = action;
                break;
            }
        }
    }
    // Searched apart from the frame, so a bar's number need not match the frame's; the lowest
    // number found is kept.
    for (int i = 1; i <= 6 && !closeUi_; ++i)
        closeUi_ = screenAt(("commonDialogFrame" + std::to_string(i) + "CloseUi").c_str());
}

void BaseDialog::setUpTouches() {
    auto* root = dynamic_cast<engine::Widget*>(findField("rootPanel"));
    if (!root) return;
    root->setTouchEnabled(true);
    root->setSwallowTouches(true);
    auto* box = dynamic_cast<engine::Widget*>(findField("dialogPanel"));
    // Without a box, or with a shop-style frame, the root still blocks touches to what lies
    // beneath but gets no closing listener.
    if (!box || opensSlideFrame_) return;
    // The box takes its own touches, so a tap inside it does not count as one beside it.
    box->setTouchEnabled(true);
    box->setSwallowTouches(true);
    root->addTouchEventListener(guarded([this](engine::Widget&, engine::TouchEventType type) {
        if (!touchCloseEnable_ || isShowActionPlaying_) return;
        bool began = type == engine::TouchEventType::Began;
        bool ended = type == engine::TouchEventType::Ended;
        // One tap gives both a began and an ended event, and just one of them may close: ended by
        // default, began after `setTouchBeganClose(true)`. The flags are read at the tap, so they
        // can change while the dialog is open.
        if ((began && touchBeganClose_) || (ended && !touchBeganClose_)) close();
    }));
    // Reached only with a box and no shop-style frame; there a pop scale set before `init` is
    // lost.
    scale_ = 1;
}

std::uint8_t BaseDialog::currentDim() const {
    auto* panel = dynamic_cast<engine::Panel*>(findField("rootPanel"));
    if (!panel || panel->backgroundColorType() != engine::Panel::BackgroundColorType::Solid) return 0;
    return panel->backgroundColorOpacity();
}

// Changes only what is shown. `opacity_` keeps the dialog's own level, so a dim taken away by a
// newer dialog can be restored later.
void BaseDialog::setDim(std::uint8_t opacity) {
    if (auto* panel = dynamic_cast<engine::Panel*>(findField("rootPanel")))
        panel->setBackgroundColorOpacity(opacity);
}

void BaseDialog::setDialogOuterOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
    setDim(opacity);
}

void BaseDialog::setDialogOuterOpacityEnabled(bool enabled) {
    opacityEnabled_ = enabled;
    setDim(enabled ? opacity_ : 0);
}

// The frame and the close bar each have a `dialogPanel` of their own; all three get the same
// position so that they stay together.
void BaseDialog::setDialogPosition(engine::Vec2 position) {
    for (engine::Node* panel : {panelOf(frameUi_), panelOf(closeUi_), findField("dialogPanel")})
        if (panel) panel->setPosition(position);
}

void BaseDialog::show(int order) {
    auto scene = engine::Director::instance().runningScene();
    if (!scene) {
        engine::log("BaseDialog: no running scene to show ", className(), " on");
        return;
    }
    // Comes before `addChild`, so the nodes already have their starting scale or position when the
    // dialog enters the scene.
    if (findField("dialogPanel") && isGuideIdle()) runShowAction();
    // This dialog joins the stack only in `onEnter`, so the top is still the one below. After
    // `addChild` it would find itself and clear its own dim.
    if (opacityEnabled_)
        if (auto top = topDialog()) top->setDim(0);
    scene->addChild(shared_from_this(), order);
}

// Needs a `dialogPanel`, which `show` checks first. Only the box's sequence carries the end call,
// so it comes once although up to three nodes move for the same time.
void BaseDialog::runShowAction() {
    engine::Node* box = findField("dialogPanel");
    if (actionType_ != kPopAction && actionType_ != kSlideAction) return;
    isShowActionPlaying_ = true;
    auto ended = std::make_shared<engine::CallFunc>(guarded([this] { showActionEnded(); }));
    if (actionType_ == kPopAction) {
        // BackOut carries the scale a little past `scale_` before it settles there.
        auto pop = [this](engine::Node& node) {
            node.setScale(0);
            return engine::eased(std::make_shared<engine::ScaleTo>(kPopSeconds, scale_),
                                 engine::Easing::BackOut);
        };
        for (engine::Node* panel : {panelOf(frameUi_), panelOf(closeUi_)})
            if (panel) panel->runAction(pop(*panel));
        box->runAction(std::make_shared<engine::Sequence>(engine::FiniteActions{pop(*box), ended}));
        return;
    }
    const double display = engine::Director::instance().winSize().width;
    // Across the canvas the box stands on: the display's width, or the design width of a canvas that is
    // scaled whole to the display.
    auto slide = [display](engine::Node& node) {
        const double width = node.parent() ? node.parent()->contentSize().width : display;
        const double anchorX = node.anchorPoint().x;
        // The target comes from the anchor, not from the layout's x, and the start is one full
        // width to its left: with width 1000 and anchor 0.5 the node goes from -500 to 500, with
        // anchor 0 from -1000 to 0. The y stays.
        node.setPosition({(anchorX - 1) * width, node.position().y});
        return engine::eased(
            std::make_shared<engine::MoveTo>(kSlideSeconds, engine::Vec2{anchorX * width, node.position().y}),
            engine::Easing::ExponentialOut);
    };
    // The slide moves the whole nested screens, while the pop scales only their `dialogPanel`.
    for (BaseUi* screen : {frameUi_, closeUi_})
        if (screen) screen->runAction(slide(*screen));
    box->runAction(std::make_shared<engine::Sequence>(engine::FiniteActions{slide(*box), ended}));
}

void BaseDialog::showActionEnded() {
    isShowActionPlaying_ = false;
    if (!showedCallback_) return;
    // Tested again inside, because the callback may be cleared before the delayed call comes.
    after(0, [this] {
        if (showedCallback_) showedCallback_();
    });
}

void BaseDialog::close() {
    // Leaving the parent may drop the last owner, and the steps after it still use this object.
    auto keep = shared_from_this();
    // Runs before the removal, so a gift dialog opened here enters the stack above this one.
    if (className() == "ChallengeDialog") campaignCloseSteps();
    buttonGlobalDisable = false;
    removeFromParent();
    if (Misc::instance().getShowLead()) Misc::instance().setShowLead(false);
    setNextUserLead();
    // The list is emptied before the first call, so a callback may close the dialog again or
    // register another without upsetting the loop, and none runs twice.
    for (auto& call : std::exchange(closeCallbacks_, {}))
        call();
}

void BaseDialog::onClose(std::function<void()> call) {
    // An empty function is dropped, since calling it in `close` would throw.
    if (call) closeCallbacks_.push_back(std::move(call));
}

void BaseDialog::campaignCloseSteps() {
    Misc& misc = Misc::instance();
    if (!Player::instance().tutorial().compulsoryGuidesDone()) return;
    if (misc.getLeadData() != kGuideOverLeadData || !misc.getLeadOver()) return;
    // Cleared before the gift is looked at, so one finished guide leads to one check, even when no
    // gift is due.
    misc.setLeadOver(false);
    if (!shared().tomorrowData) return;
    nlohmann::json gift = shared().tomorrowData();
    auto flag = engine::numberOf(engine::member(gift, "flag"));
    auto end = engine::numberOf(engine::member(gift, "et"));
    auto switchOn = engine::numberOf(SwitchRecord::instance().get("funTomorrowClose"));
    // The end time itself still counts: with `flag` 0, the switch at 1 and `et` 500, server time
    // 500 opens the dialog and 501 does not. A value that gives no number opens nothing.
    if (flag && *flag == 0 && end && static_cast<double>(base().serverTime) <= *end && switchOn &&
        *switchOn == 1)
        openDialogUi("TomorrowRewardsDialog");
}

// Not virtual and apart from `close`: a subclass's closing steps, the campaign steps and the
// `onClose` callbacks are all skipped.
void BaseDialog::closeNoLead() {
    auto keep = shared_from_this();
    buttonGlobalDisable = false;
    removeFromParent();
}

void BaseDialog::onEnter() {
    BaseUi::onEnter();
    shared().stack.push_back(std::static_pointer_cast<BaseDialog>(shared_from_this()));
    // Remembered because another scene may be running by the time the dialog exits; the name must
    // leave the list it went into.
    enteredScene_ = runningSceneKey();
    shared().lsUi[enteredScene_].push_back(className());
}

void BaseDialog::onExit() {
    BaseUi::onExit();
    Shared& s = shared();
    auto& names = s.lsUi[enteredScene_.empty() ? runningSceneKey() : enteredScene_];
    // Erases one entry only, so a second open dialog of the same class stays listed: A, B, A
    // becomes B, A.
    if (auto it = std::find(names.begin(), names.end(), className()); it != names.end()) names.erase(it);
    // Asked after the name is erased, so the last dialog over the main scene already finds the
    // list empty.
    if (isAtMainUi()) {
        if (auto* bar =
                dynamic_cast<MainUiReturnListener*>(getGlobalUiForName("MainUiFeelingTopBtnUi").get()))
            bar->onBackToMainUi();
    }
    // Sweeps out entries of destroyed dialogs as well as this one.
    std::erase_if(s.stack, [this](const std::weak_ptr<BaseDialog>& entry) {
        auto dialog = entry.lock();
        return !dialog || dialog.get() == this;
    });
    if (!opacityEnabled_) return;
    // From the top down, the first dialog that dims gets its own level back. With A dimming, B not
    // dimming and C leaving, B is passed over and A is restored.
    for (auto it = s.stack.rbegin(); it != s.stack.rend(); ++it) {
        auto dialog = it->lock();
        if (dialog && dialog->opacityEnabled_) {
            dialog->setDim(dialog->opacity_);
            break;
        }
    }
}

// Returns owning pointers, bottom first: a snapshot that keeps the dialogs alive and does not
// change when the stack does.
std::vector<std::shared_ptr<BaseDialog>> BaseDialog::showingDialog() {
    std::vector<std::shared_ptr<BaseDialog>> dialogs;
    for (const auto& entry : shared().stack)
        if (auto dialog = entry.lock()) dialogs.push_back(std::move(dialog));
    return dialogs;
}

std::shared_ptr<BaseDialog> BaseDialog::topDialog() {
    auto dialogs = showingDialog();
    return dialogs.empty() ? nullptr : dialogs.back();
}

void BaseDialog::closeAllDialog() {
    // Each removal edits the stack through `onExit`, so the loop walks the snapshot; a dialog
    // opened meanwhile is not in it and stays.
    for (const auto& dialog : showingDialog())
        dialog->closeNoLead();
}

std::shared_ptr<BaseDialog> BaseDialog::getDialogForName(const std::string& className) {
    for (const auto& dialog : showingDialog())
        if (dialog->className() == className) return dialog;
    return nullptr;
}

std::vector<std::string> BaseDialog::uiList(const std::string& sceneName) {
    // Looks up without creating a list, because `isAtMainUi` tells a missing list from an empty
    // one.
    auto it = shared().lsUi.find(sceneName);
    return it == shared().lsUi.end() ? std::vector<std::string>{} : it->second;
}

// False until a first dialog has entered over the main scene, since that is what creates the list.
bool BaseDialog::isAtMainUi() {
    auto it = shared().lsUi.find("MainScene");
    return it != shared().lsUi.end() && it->second.empty();
}

void BaseDialog::androidKeyBack() {
    if (!isGuideIdle()) return;
    auto top = topDialog();
    if (top && top->className() != "BattleResultDialog" && top->className() != "BattleChallengeLoseDialog") {
        // The full `close`, so the back key runs the same callbacks and tutorial step as a close
        // button.
        top->close();
        return;
    }
    if (wiring().quitDialog) wiring().quitDialog();
}

void BaseDialog::showKeyBackDialog() {
    // A box that was destroyed or has left the scene counts as closed, and a new one is made.
    if (auto open = shared().exitBox.lock(); open && open->isRunning()) return;
    if (!wiring().exitBox) return;
    auto box = wiring().exitBox();
    if (!box) return;
    shared().exitBox = box;
    box->show();
}

void BaseDialog::setExitBox(std::function<std::shared_ptr<BaseDialog>()> maker) {
    wiring().exitBox = std::move(maker);
}

void BaseDialog::setQuitDialog(std::function<void()> quitDialog) {
    wiring().quitDialog = std::move(quitDialog);
}

void BaseDialog::openDialogUi(const std::string& opener) {
    openDialogUi(opener, nlohmann::json::array());
}

void BaseDialog::openDialogUi(const std::string& opener, const nlohmann::json& args) {
    if (!DialogOpener::has(opener)) {
        engine::log("openDialogUi: no opener named ", opener);
        return;
    }
    // An opener with an action of its own ends here; the class registry is asked only for the
    // others.
    if (const DialogOpener::Action* action = DialogOpener::actionOf(opener)) {
        (*action)(args);
        return;
    }
    auto& registry = engine::ClassRegistry::instance();
    if (!registry.has<BaseUi>(opener)) {
        engine::log("openDialogUi: ", opener, " is not registered");
        return;
    }
    // Creation takes an argument list, so a single value is wrapped: 5 becomes [5], while an array
    // passes unchanged.
    nlohmann::json list = args.is_array() ? args : nlohmann::json::array({args});
    // A registered screen that is not a `BaseDialog` gives null here and is dropped with a log
    // line.
    auto dialog = std::dynamic_pointer_cast<BaseDialog>(registry.create<BaseUi>(opener, list));
    if (!dialog) {
        engine::log("openDialogUi: ", opener, " made no dialog");
        return;
    }
    dialog->show();
}

void BaseDialog::setTomorrowDataSource(std::function<nlohmann::json()> source) {
    shared().tomorrowData = std::move(source);
}

// Clears records only: dialogs still on a scene stay there. The exit box maker, the quit dialog
// and the gift source must be installed again afterwards.
void BaseDialog::resetShared() {
    Shared& s = shared();
    s.stack.clear();
    s.lsUi.clear();
    s.exitBox.reset();
    s.tomorrowData = nullptr;
    wiring() = Wiring{};
}

namespace {
const engine::ResetRegistry::Entry kReset{"BaseDialog", engine::ResetRegistry::Layer::Game,
                                          [] { BaseDialog::resetShared(); }};
}  // namespace
