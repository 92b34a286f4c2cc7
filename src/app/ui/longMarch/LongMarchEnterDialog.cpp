/*
 * Turns a press on one of two pictures into a light sweep and then into a mode list. Binding gives
 * both buttons the same kind of touch listener, whose release calls a click method; both click
 * methods meet in openSide with their own button, picture and list name. The playing_ flag is
 * shared by the two sides: it is raised before the sweep and dropped by a delay that runs on the
 * tapped button after the list was opened.
 */
#include "app/ui/longMarch/LongMarchEnterDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/resCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/longMarch/LongMarchDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Action.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, LongMarchEnterDialog);

LongMarchEnterDialog::LongMarchEnterDialog() : BaseDialog(uiPath("longMarch", "LongMarchEnterDialog")) {
    FLEET_HANDLERS(LongMarchEnterDialog, btnPvpClick, btnPveClick);
}

void LongMarchEnterDialog::bindUiNode() {
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("hegemony"));
    setStringForLabel("lbDescText", getlocal("longMarch_pvp_title"));
    changeLabel2UiRich(field<engine::Label>("lbDescText"));
    setStringForLabel("lbTitleTextZB", getlocal("longMarch_pve_title"));
    changeLabel2UiRich(field<engine::Label>("lbTitleTextZB"));
    const std::string folder = "languageRes/" + getPlatLanguage() + "/common/";
    loadTextureForSprite(field<engine::Sprite>("pvpIcon"), folder + "countryBattle_img_pvp_1.jpg");
    loadTextureForSprite(field<engine::Sprite>("pvpIcon_Copy"), folder + "countryBattle_img_pve_1.jpg");
    pressFeedback("btnPvp", "buttonPanelPVP", &LongMarchEnterDialog::btnPvpClick);
    pressFeedback("btnPve", "buttonPanelPVE", &LongMarchEnterDialog::btnPveClick);
}

void LongMarchEnterDialog::pressFeedback(const std::string& buttonName, const std::string& panelName,
                                         void (LongMarchEnterDialog::*tap)()) {
    auto* button = field<engine::Button>(buttonName);
    if (!button) return;
    // The click listener is emptied because the Ended branch below runs the tap itself.
    button->addClickEventListener({});
    button->addTouchEventListener(
        guarded([this, panelName, tap](engine::Widget&, engine::TouchEventType type) {
            auto* panel = field(panelName);
            // A move counts as still pressed, so the panel stays small while the finger slides.
            // Other events restore its size, and of those only Ended runs the tap, so a cancelled
            // touch opens nothing.
            if (type == engine::TouchEventType::Began || type == engine::TouchEventType::Moved) {
                if (panel) panel->setScale(kPressScale);
                return;
            }
            if (panel) panel->setScale(1);
            if (type == engine::TouchEventType::Ended) (this->*tap)();
        }));
}

void LongMarchEnterDialog::btnPvpClick() {
    openSide("btnPvp", "pvpIcon", LongMarchDialog::kPvpList);
}

void LongMarchEnterDialog::btnPveClick() {
    openSide("btnPve", "pvpIcon_Copy", LongMarchDialog::kPveList);
}

void LongMarchEnterDialog::openSide(const std::string& buttonName, const std::string& pictureName,
                                    const char* list) {
    if (playing_) return;
    auto* picture = field(pictureName);
    auto* button = field(buttonName);
    // Both nodes are checked before playing_ is raised; a return after that point would leave the
    // flag up and block both sides.
    if (!picture || !button) return;
    playing_ = true;
    std::weak_ptr<engine::Node> weakButton = button->weak_from_this();
    playEffect(*picture, guarded([this, weakButton, list] {
        SceneDialogs::open("LongMarchDialog", nlohmann::json::array({list}));
        setNextUserLead();
        auto target = weakButton.lock();
        // The delay needs a node to run on, so with the button gone the flag is dropped at once
        // instead of staying up.
        if (!target) {
            playing_ = false;
            return;
        }
        target->runAction(
            engine::sequence(std::make_shared<engine::DelayTime>(kReleaseDelay),
                             std::make_shared<engine::CallFunc>(guarded([this] { playing_ = false; }))));
    }));
}

void LongMarchEnterDialog::playEffect(engine::Node& picture, std::function<void()> done) {
    auto& platform = PlatformManager::instance();
    auto first = platform.createSprite(std::string(kSweepPicture));
    auto second = platform.createSprite(std::string(kSweepPicture));
    // Without the sweep pictures the list still opens, just without the effect.
    if (!first || !second) {
        done();
        return;
    }
    const engine::Size area = picture.contentSize();
    // Half the scaled width places each sprite just outside its edge. For a picture 400 wide and a
    // sprite 40 wide, half is 40 / 2 × 2.5 = 50 and distance 400 + 100 = 500, so the first runs
    // from x = -50 to 450 and the second from 450 to -50.
    const double half = first->contentSize().width / 2 * kSweepScaleX;
    const double distance = area.width + first->contentSize().width * kSweepScaleX;
    first->setScaleX(-kSweepScaleX);
    first->setScaleY(kSweepScaleY);
    first->setPosition(-half, area.height);
    second->setScaleX(kSweepScaleX);
    second->setScaleY(kSweepScaleY);
    second->setPosition(area.width + half, 0);
    picture.addChild(first);
    picture.addChild(second);
    // The callback is held by the first sprite's action, so it takes weak pointers and does not
    // keep the sprites alive itself.
    std::weak_ptr<engine::Node> weakSecond = second;
    first->runAction(
        engine::sequence(std::make_shared<engine::MoveBy>(kSweepSeconds, engine::Vec2{distance, 0}),
                         std::make_shared<engine::CallFunc>(
                             [weakFirst = std::weak_ptr<engine::Node>(first), weakSecond, done] {
                                 if (auto sprite = weakSecond.lock()) sprite->removeFromParent();
                                 if (auto sprite = weakFirst.lock()) sprite->removeFromParent();
                                 done();
                             })));
    // This move needs no callback: both take kSweepSeconds, and the end of the first removes the
    // two sprites.
    second->runAction(std::make_shared<engine::MoveBy>(kSweepSeconds, engine::Vec2{-distance, 0}));
}

void LongMarchEnterDialog::onExit() {
    // Cleaning is skipped when resCfg is not loaded.
    if (resCfg::isLoaded()) {
        resCfg::instance().cleanLongMatchCell();
        resCfg::instance().removeAllTankFImage();
    }
    BaseDialog::onExit();
}
