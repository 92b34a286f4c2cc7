/*
 * Puts toasts and the confirmation box straight onto the running scene, and does nothing visible
 * when no scene runs. Ordinary toasts are also kept in a shared list, newest first, which decides
 * their places: `tips` clears out stale entries, inserts the new toast, places the whole list
 * again and starts the timed fold that later takes the toast off both list and scene. The
 * war-point toast is not listed, so neither the stacking nor `removeAllTips` touches it.
 */
#include "app/ui/commonDialog/CommonDialogTool.h"

#include <algorithm>

#include "app/core/ui/BaseUi.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogWarPointTipsUi.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Scene.h"

namespace {

// Weak entries: the scene owns the toasts, and an entry may outlive its toast, so each reader has
// to lock it first.
std::vector<std::weak_ptr<CommonDialogTipsUi>>& listed() {
    static std::vector<std::weak_ptr<CommonDialogTipsUi>> list;
    return list;
}

// The pointer is only compared, never followed. Entries whose toast is gone are swept out in the
// same pass.
void unlist(const CommonDialogTipsUi* toast) {
    std::erase_if(listed(), [toast](const std::weak_ptr<CommonDialogTipsUi>& entry) {
        auto shown = entry.lock();
        return !shown || shown.get() == toast;
    });
}

// Toasts torn down with their scene, or left behind on one that no longer runs, leave the list.
void dropToastsOffScene(const engine::Scene* running) {
    // A toast sits directly on its scene, so its parent tells which scene it belongs to.
    std::erase_if(listed(), [running](const std::weak_ptr<CommonDialogTipsUi>& entry) {
        auto toast = entry.lock();
        if (!toast) return true;
        if (toast->parent() == running) return false;
        toast->removeFromParent();
        return true;
    });
}

void foldAfterTipsTime(CommonDialogTipsUi& toast) {
    const CommonDialogTipsUi* key = &toast;
    // The lambda carries a bare address as a key, because a shared pointer held by the toast's own
    // action would keep the toast alive in a circle. Unlisting comes before `RemoveSelf`, which
    // may let go of the toast.
    toast.runAction(engine::sequence(
        std::make_shared<engine::DelayTime>(CommonDialogTool::tipsTime),
        std::make_shared<engine::ScaleTo>(CommonDialogTool::kFoldSeconds, toast.scaleX(), 0.0),
        std::make_shared<engine::CallFunc>([key] { unlist(key); }), std::make_shared<engine::RemoveSelf>()));
}

}  // namespace

void CommonDialogTool::tips(const std::string& content, std::optional<engine::Color3B> color, int autoWidth) {
    engine::log("tips: ", content);
    auto scene = engine::Director::instance().runningScene();
    if (!scene) return;
    // Stale entries go first, since each one left in the list would take up a place and push the
    // others higher.
    dropToastsOffScene(scene.get());
    auto toast = CommonDialogTipsUi::create(content, color, autoWidth);
    auto& list = listed();
    list.insert(list.begin(), toast);
    const engine::Size screen = engine::Director::instance().winSize();
    const double h = toast->tipsHeight();
    // The newest toast's height spaces the whole stack. On a screen 640 high with h = 50 the
    // toasts stand at 320 + 150 = 470, then 520, then 570; a new toast with h = 100 moves them to
    // 620, 720 and so on.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto shown = list[i].lock())
            shown->setPosition(screen.width / 2, screen.height / 2 + h * static_cast<double>(i + 3));
    scene->addChild(toast, tipsZOrder);
    foldAfterTipsTime(*toast);
}

void CommonDialogTool::removeAllTips() {
    // The entries are moved to a local list first, so nothing that happens during the removals can
    // change the list being walked.
    auto toasts = std::move(listed());
    listed().clear();
    for (const auto& entry : toasts)
        if (auto toast = entry.lock()) toast->removeFromParent();
}

void CommonDialogTool::warPointTips(double delta, int color, int autoWidth) {
    auto scene = engine::Director::instance().runningScene();
    if (!scene) return;
    auto toast = CommonDialogWarPointTipsUi::create(delta, color, autoWidth);
    const engine::Size screen = engine::Director::instance().winSize();
    toast->setAnchorPoint({0.5, 0.5});
    toast->setPosition(screen.width / 2, screen.height + kWarPointAbove);
    scene->addChild(toast, tipsZOrder + 1, kWarPointTag);
    // Held weakly for the same reason as above: the action belongs to the toast and must not own
    // it.
    std::weak_ptr<CommonDialogWarPointTipsUi> weak = toast;
    // On a screen 640 high the toast waits at 690, out of sight, then drops to 560, where its
    // plate animation starts.
    toast->runAction(
        engine::sequence(std::make_shared<engine::DelayTime>(kWarPointPause),
                         std::make_shared<engine::MoveTo>(
                             kWarPointDrop, engine::Vec2{screen.width / 2, screen.height - kWarPointBelow}),
                         std::make_shared<engine::CallFunc>([weak] {
                             if (auto shown = weak.lock()) shown->ruanAni();
                         })));
}

void CommonDialogTool::dialog(const std::string& title, const std::string& content,
                              std::function<void(CommonDialog& box)> callback) {
    auto scene = engine::Director::instance().runningScene();
    if (!scene) {
        engine::log("CommonDialogTool: no running scene for the box ", title);
        return;
    }
    // The callback moves into the box, and its presence decides which buttons the box shows.
    scene->addChild(BaseUi::make<CommonDialog>(title, content, std::move(callback)), dialogZOrder);
}

std::vector<std::shared_ptr<CommonDialogTipsUi>> CommonDialogTool::tipsList() {
    std::vector<std::shared_ptr<CommonDialogTipsUi>> toasts;
    for (const auto& entry : listed())
        if (auto toast = entry.lock()) toasts.push_back(std::move(toast));
    return toasts;
}

void CommonDialogTool::reset() {
    // Forgets the toasts without taking them off the scene, unlike `removeAllTips`.
    listed().clear();
}

namespace {
const engine::ResetRegistry::Entry kReset{"CommonDialogTool", engine::ResetRegistry::Layer::Game,
                                          [] { CommonDialogTool::reset(); }};
}  // namespace
