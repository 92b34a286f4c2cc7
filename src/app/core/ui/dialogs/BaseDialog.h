#pragma once
// The base of every dialog: a screen that opens over the running scene, stacks on the dialogs already
// open, dims what lies beneath it and closes.
//
// The stack (`showingDialog`) holds the dialogs on the scene in the order they entered it; the last is the
// top. Per running scene ("MainScene", "LoginScene", ... or "Default") a list keeps the class names of the
// dialogs that entered while it ran. Both belong to the whole app and outlive scenes.
//
// The dim is the solid background of the dialog's `rootPanel` (which covers the screen); `dialogPanel` is
// the dialog's box. Only the newest dialog that dims shows its dim: a dialog that dims takes the dim from
// the one below when shown and hands it back when it leaves; one with `setDialogOuterOpacityEnabled(false)`
// does neither.
//
// The nested frame decides the show animation and whether a tap beside the box closes the dialog:
// `commonNewUi` / `commonShopDialog` (and their capitalised forms) slide in and never close by outside taps,
// frame 1 slides in, frames 3 and 5 pop in, frames 2, 4 and 6 show at once. The first nested close bar
// (`commonDialogFrame1CloseUi` ... `commonDialogFrame6CloseUi`) closes the dialog. The show animation runs
// only with a `dialogPanel` and while the guide is idle; while it runs, outside taps do nothing.
//
// A dialog's set-up from its layout happens in `init`, after the layout is built: a subclass that
// overrides `init` calls this one first.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

// The main screen's button bar, told when the last dialog over the main scene has left.
class MainUiReturnListener {
  public:
    virtual ~MainUiReturnListener() = default;
    virtual void onBackToMainUi() = 0;
};

class BaseDialog : public BaseUi {
  public:
    static constexpr std::uint8_t normalOpacity = 216;
    static constexpr int kDefaultOrder = 10;
    static constexpr double kPopSeconds = 0.25;
    static constexpr double kSlideSeconds = 0.2;
    enum ActionType { kNoAction = 0, kPopAction = 1, kSlideAction = 2 };

    explicit BaseDialog(std::string filePath = {});
    ~BaseDialog() override;

    void setActionType(int type) { actionType_ = type; }
    int actionType() const { return actionType_; }
    // Runs on a frame after the show animation ends; a dialog shown without animation never calls it.
    void setShowedCallback(std::function<void()> callback) { showedCallback_ = std::move(callback); }
    bool isShowActionPlaying() const { return isShowActionPlaying_; }

    // Adds the dialog to the running scene at z-order `order`; it joins the stack when it enters.
    void show(int order = kDefaultOrder);
    // Closes the dialog and lets the tutorial go on. Subclasses add their own steps and call this one.
    virtual void close();
    // Closes the dialog without a tutorial step.
    void closeNoLead();
    // Runs `call` once when the dialog closes by `close`, after the dialog left the scene; the callbacks
    // run in the order they were given. Sweeping every dialog away (`closeNoLead`) runs none.
    void onClose(std::function<void()> call);
    // The tap handler of a `closeButton` of the dialog's own layout (a nested close bar has its own).
    virtual void closeButtonClick() { close(); }

    void setTouchCloseEnable(bool enabled) { touchCloseEnable_ = enabled; }
    bool touchCloseEnable() const { return touchCloseEnable_; }
    void setTouchBeganClose(bool began) { touchBeganClose_ = began; }
    void setDialogPosition(engine::Vec2 position);
    void setDialogOuterOpacity(std::uint8_t opacity);
    void setDialogOuterOpacityEnabled(bool enabled);
    bool opacityEnabled() const { return opacityEnabled_; }
    std::uint8_t dialogOuterOpacity() const { return opacity_; }
    // The dim shown now: the background opacity of `rootPanel` (0 without one).
    std::uint8_t currentDim() const;
    // The size the pop animation grows to.
    void setPopScale(double scale) { scale_ = scale; }

    BaseUi* frameUi() const { return frameUi_; }
    BaseUi* closeUi() const { return closeUi_; }

    void onEnter() override;
    void onExit() override;

    // --- The whole app's dialogs
    static std::vector<std::shared_ptr<BaseDialog>> showingDialog();
    static std::shared_ptr<BaseDialog> topDialog();
    // `closeNoLead` on every open dialog, bottom first.
    static void closeAllDialog();
    // The lowest open dialog of that class, or nullptr.
    static std::shared_ptr<BaseDialog> getDialogForName(const std::string& className);
    // The class names of the dialogs that entered while the scene of that name ran (none: empty).
    static std::vector<std::string> uiList(const std::string& sceneName);
    // The main scene's list exists and is empty.
    static bool isAtMainUi();

    // --- The back key and the exit box
    // The phone's back key: nothing while a guide step runs; else closes the top dialog, unless there is
    // none or it is a battle result, in which case the app's own quit dialog is asked for.
    static void androidKeyBack();
    // Shows the exit confirmation; nothing where the app makes none, and a second call while the box is
    // open does nothing.
    static void showKeyBackDialog();
    // The app's exit confirmation (made, not yet shown; null where there is none) and the phone's own quit
    // dialog, which the framework does not know: installed once a process by the app (`connectLayers`).
    static void setExitBox(std::function<std::shared_ptr<BaseDialog>()> maker);
    static void setQuitDialog(std::function<void()> quitDialog);

    // --- Opening other areas' screens by name
    // Opens the screen that the opener names over the current dialogs: the openers are the names that
    // registered as one (DialogOpener); a screen class not registered yet, or a name that is no opener,
    // does nothing but log a line.
    static void openDialogUi(const std::string& opener, const nlohmann::json& args);
    static void openDialogUi(const std::string& opener);
    // The tomorrow gift's record ({"flag": ..., "et": ...}) for the campaign dialog's close; the event
    // area installs it.
    static void setTomorrowDataSource(std::function<nlohmann::json()> source);

    // Empties the stack's bookkeeping and drops the installed hooks and the app's makers: a fresh process.
    static void resetShared();

  protected:
    void init() override;

  private:
    void findFrame();
    void setUpTouches();
    void setDim(std::uint8_t opacity);
    void runShowAction();
    void showActionEnded();
    void closeOnTouch();
    void campaignCloseSteps();

    BaseUi* frameUi_ = nullptr;
    BaseUi* closeUi_ = nullptr;
    int actionType_ = kNoAction;
    bool touchCloseEnable_ = true;
    bool touchBeganClose_ = false;
    bool opensSlideFrame_ = false;
    std::uint8_t opacity_ = normalOpacity;
    bool opacityEnabled_ = true;
    double scale_ = 1;
    bool isShowActionPlaying_ = false;
    std::function<void()> showedCallback_;
    std::vector<std::function<void()>> closeCallbacks_;
    std::string enteredScene_;
};
