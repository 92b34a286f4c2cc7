/*
 * Makes screens by class name and puts them up by the first road that applies: an installed
 * operation, the dialog stack, or the running scene itself. One process-wide state holds the
 * installed operations and the screens added straight to a scene, so that closing can find those
 * screens again.
 */
#include "app/scenes/SceneDialogs.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

struct Shared {
    SceneDialogs::Show show;
    SceneDialogs::CloseAll closeAll;
    // Weak, so that a screen its scene has dropped is not kept alive here and is passed over at
    // closing.
    std::vector<std::weak_ptr<BaseUi>> shown;
};

Shared& shared() {
    static Shared s;
    return s;
}

}  // namespace

void SceneDialogs::install(Show show, CloseAll closeAll) {
    shared().show = std::move(show);
    shared().closeAll = std::move(closeAll);
}

std::shared_ptr<BaseUi> SceneDialogs::open(const std::string& className) {
    return open(className, nlohmann::json::array());
}

std::shared_ptr<BaseUi> SceneDialogs::open(const std::string& className, const nlohmann::json& args) {
    auto dialog = engine::ClassRegistry::instance().create<BaseUi>(className, args);
    if (!dialog) {
        engine::log("dialog ", className, " is not registered or could not be made; nothing opens");
        return nullptr;
    }
    show(dialog);
    return dialog;
}

void SceneDialogs::show(const std::shared_ptr<BaseUi>& dialog) {
    if (!dialog) return;
    if (shared().show) {
        shared().show(dialog);
        return;
    }
    if (auto* stacked = dynamic_cast<BaseDialog*>(dialog.get())) {
        stacked->show();
        return;
    }
    auto scene = engine::Director::instance().runningScene();
    // A screen that already has a parent stays where it is and is not listed a second time.
    if (!scene || dialog->parent()) return;
    scene->addChild(dialog, kDialogOrder);
    shared().shown.push_back(dialog);
}

void SceneDialogs::closeAllDialog() {
    if (shared().closeAll) {
        shared().closeAll();
        return;
    }
    BaseDialog::closeAllDialog();
    std::vector<std::weak_ptr<BaseUi>> shown;
    // The list is emptied before the walk, so a screen that opens another while it is removed
    // cannot change the list being walked.
    shown.swap(shared().shown);
    for (const auto& weak : shown)
        if (auto dialog = weak.lock()) dialog->removeFromParent();
}

void SceneDialogs::reset() {
    shared() = Shared{};
}

namespace {
const engine::ResetRegistry::Entry kReset{"SceneDialogs", engine::ResetRegistry::Layer::Game,
                                          [] { SceneDialogs::reset(); }};
}  // namespace
