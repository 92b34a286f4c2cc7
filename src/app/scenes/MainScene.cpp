/*
 * Builds the home scene and, at each entry, decides what to show from shared state in Player and
 * Misc. The constructor picks one main screen and leaves it hidden; the enter hook reveals it once
 * the tutorial value allows, sets the guide going and then reopens what a battle result asked for.
 * Screens come from the class registry by name, so those pointers can be null and are tested
 * before use. The back key's listener and the notice strip are separate parts, set up by calls of
 * their own.
 */
#include "app/scenes/MainScene.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/assets/ResourceCache.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/gameConfig/userLeaderCfg.h"
#include "app/config/resCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/dialogs/AppExit.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/StatsHelper.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/LeadLayer.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/ExitBox.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonText.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/KeyDispatcher.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

REGISTER_CLASS(engine::Scene, MainScene);

namespace {

constexpr int kBackLayerOrder = -10;

// Gives null when the registry makes nothing, so a caller must test the result before adding it to
// the scene.
std::shared_ptr<BaseUi> makeScreen(const std::string& className) {
    auto screen = engine::ClassRegistry::instance().create<BaseUi>(className);
    if (!screen) engine::log("MainScene: ", className, " is not registered; it is not made");
    return screen;
}

// The "-"-separated fields of an auto-open mark.
std::vector<std::string> markFields(const nlohmann::json& mark) {
    // "1-3" gives the fields "1" and "3". A number gives a single field, so it can meet a test on
    // the first field but never one on the second; any other kind gives no fields at all.
    if (mark.is_string()) return Split(mark.get<std::string>(), "-");
    if (mark.is_number()) return {engine::numberText(mark.get<double>())};
    return {};
}

class BackKeyLayer : public engine::Node {
  public:
    std::string kind() const override { return "BackKeyLayer"; }
};

}  // namespace

// The format is a setting of the shared resource cache, not of one load. A caller that wants it
// for a single screen must set the normal format again afterwards.
void useTexturePixelFormat(const std::string& code) {
    PixelFormat format;
    if (code == "444")
        format = PixelFormat::RGBA4444;
    else if (code == "565")
        format = PixelFormat::RGB565;
    else if (code == "8888")
        format = PixelFormat::RGBA8888;
    else {
        // Returning here keeps `format` from being read without a value.
        engine::log("useTexturePixelFormat: no pixel format \"", code, "\"");
        return;
    }
    ResourceCache::current().setDefaultPixelFormat(format);
}

MainScene::MainScene() {
    // 0.025 s a frame makes 40 frames a second.
    engine::Director::instance().setAnimationInterval(kFrameInterval);
    auto& res = resCfg::instance();
    res.cleanUnopenRes();
    isBackUiShow = false;
    base().waitLayer.reset();
    res.removeLoadingRes();
    StatsHelper::statsPayUser();

    const bool feeling = platCfg().running().number("isFeelingUi") == 1;
    if (feeling) {
        mainUi = makeScreen("MainUiFeelingTopUi");
    } else {
        // RGBA4444 takes 16 bits a pixel, half of RGBA8888, for the pictures loaded while this
        // screen is built. Without the second call, textures made later would lose colour depth
        // too.
        useTexturePixelFormat("444");
        mainUi = makeScreen("MainUi");
        useTexturePixelFormat("8888");
    }
    if (mainUi) {
        mainUi->setTag(kMainUiTag);
        // Stays hidden until `onEnter` finds the character made, so that a new player sees only
        // the country choice.
        mainUi->setVisible(false);
        addChild(mainUi);
    }

    const long long regdt = Player::instance().regdt();
    // A registration time of 0 does not count as old. For an old player the lead flag goes up
    // before the request leaves and comes down when the reply is handled, whatever
    // `checkServerData` made of it.
    if (regdt != 0 && regdt < kOldPlayerRegistration) {
        Misc::instance().setShowLead(true);
        // The reply sets only the shared guide state, which must follow it whatever scene shows then.
        GameRequests::unguarded().settingSetGuild("lead" + std::to_string(userLeaderCfg::campGuideCount()),
                                                  true, [](const engine::Reply& reply) {
                                                      base().checkServerData(reply);
                                                      Misc::instance().setShowLead(false);
                                                  });
    }

    // Without a character no overlay is made here; `onEnter` makes it at a later entry. This
    // branch also leaves the login assets and heads loaded, which the other one frees.
    if (Player::instance().tutorial().noCharacterYet()) {
        if (auto choice = makeScreen("ChooseCountryDialog")) addChild(choice);
        res.cleanLoginBigShipAsset();
    } else {
        res.cleanLoginAsset();
        res.cleanLoginBigShipAsset();
        res.cleanLoginHead();
        createLeadObject();
    }
}

MainScene::~MainScene() = default;

void MainScene::createLeadObject() {
    LeadObject = engine::ClassRegistry::instance().create<LeadLayer>("UserLeadLayer");
    if (!LeadObject) {
        // Tolerated: every use of `LeadObject` tests it first. As `onEnter` tries again while it
        // is null, the line can appear once more at later entries.
        engine::log("MainScene: UserLeadLayer is not registered; no tutorial overlay");
        return;
    }
    addChild(LeadObject, kLeadOrder, kLeadTag);
}

void MainScene::onEnter() {
    Scene::onEnter();
    // Needs a scene already owned by a shared pointer, so it cannot move into the constructor.
    // `onExit` undoes it.
    base().addNeedRefresh(std::dynamic_pointer_cast<Refreshable>(shared_from_this()));
    auto& misc = Misc::instance();
    misc.setIsHome(true);
    misc.setIsReplay(false);
    if (misc.getIsShowComment()) {
        // Lowered before the dialog opens, so that one request opens it once.
        misc.setIsShowComment(false);
        SceneDialogs::open("CommonCommentDialog");
    }
    // A record without a step counts as past the tutorial.
    if (const auto tutorial = Player::instance().tutorial(); !tutorial.known() || tutorial.characterMade()) {
        if (mainUi) mainUi->setVisible(true);
        // Covers a player who made the character after this scene was constructed, when the
        // constructor had left the overlay out.
        if (!LeadObject) createLeadObject();
        startGuide();
    }
    // Must follow `startGuide`, which may close every dialog and would take a reopened one with
    // it.
    reopenAfterBattle();
    // The callback captures nothing of the scene, so it does not depend on the scene still being
    // there when it runs.
    engine::Director::instance().scheduler().scheduleOnce(
        [](double) { resCfg::instance().clearAfterBattle(); }, 0);
}

// The compulsory guide comes first: while it runs, a pending optional step is not looked at.
void MainScene::startGuide() {
    auto& misc = Misc::instance();
    if (const auto tutorial = Player::instance().tutorial(); tutorial.inCompulsoryGuide()) {
        // Relies on `inCompulsoryGuide` being true only when the tutorial has a value.
        const long long step = *tutorial.value();
        // With the leapfrog flag up, step 2 sends the overlay to (1, 4) instead of 2. The flag is
        // used up even when there is no overlay.
        if (misc.getleapfrog() && step == 2) {
            if (LeadObject) LeadObject->setLeadId(1, 4);
            misc.setleapfrog(false);
        } else if (LeadObject) {
            LeadObject->setLeadId(step);
        }
        if (step == 5 || step == 8) misc.setbageGane(true);
        if (step == 4 || step == 7) SceneDialogs::closeAllDialog();
        return;
    }
    const int pending = misc.getLeadData();
    if (pending != kNoPendingLead) {
        // A pending 12 closes the dialogs and then sets lead 12; 27 sets its lead over the open
        // dialogs; 100 does neither.
        if (pending != kLeadKeepsDialogs) SceneDialogs::closeAllDialog();
        if (LeadObject) LeadObject->setLeadId(pending);
    }
}

// Each mark that is set closes all dialogs before its own opens, so the last one decides what
// stays. With marks 3 and 9 both set, and 9 holding "1-2", PartsDialog opens and is closed again,
// and only PaperDialog remains.
void MainScene::reopenAfterBattle() {
    auto& misc = Misc::instance();
    if (!misc.getAutoOpen(3).is_null()) {
        SceneDialogs::closeAllDialog();
        SceneDialogs::open("PartsDialog");
    }
    if (const nlohmann::json& mark = misc.getAutoOpen(4); !mark.is_null()) {
        SceneDialogs::closeAllDialog();
        auto fields = markFields(mark);
        // Only the second field counts: "0-1" opens the dialog, while "1" or "1-0" just closes the
        // others.
        if (fields.size() > 1 && fields[1] == "1") {
            SceneDialogs::open("CampDialog");
            if (LeadObject) LeadObject->setNextUserLead();
            misc.setMainUiTouch(4);
        }
    }
    if (const nlohmann::json& mark = misc.getAutoOpen(9); !mark.is_null()) {
        SceneDialogs::closeAllDialog();
        // "1-3" opens the dialog with the tab "3"; "1" alone opens it with an empty tab.
        auto fields = markFields(mark);
        if (!fields.empty() && fields[0] == "1")
            SceneDialogs::open("PaperDialog", nlohmann::json::array({fields.size() > 1 ? fields[1] : ""}));
    }
    // Cleared even when nothing opened, else a later entry would act on the same marks again.
    misc.clearAllAutoOpen();
}

void MainScene::onExit() {
    base().removeFromNeedRefresh(this);
    Scene::onExit();
}

// The guide is checked once, when the listener is installed, and not at each key press.
void MainScene::backButtonFunc() {
    if (Player::instance().tutorial().inCompulsoryGuide() || Misc::instance().getLeadData() != kNoPendingLead)
        return;
    // A plain node draws nothing; it stays shown, since only shown nodes hear keys.
    auto layer = std::make_shared<BackKeyLayer>();
    addChild(layer, kBackLayerOrder);
    auto listener = std::make_shared<engine::KeyListener>();
    // A strong pointer would form a ring, since the scene owns the layer to which the listener is
    // attached.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    listener->onKeyReleased = [weak](engine::KeyCode key) {
        if (key != engine::KeyCode::Back) return false;
        auto self = std::static_pointer_cast<MainScene>(weak.lock());
        // Back returns true even while a box is already shown; only other keys return false.
        if (!self || self->isBackUiShow) return true;
        self->showExitBox();
        return true;
    };
    engine::KeyDispatcher::instance().attach(*layer, listener);
}

void MainScene::showExitBox() {
    isBackUiShow = true;
    auto box = ExitBox::make();
    if (!box) return;
    // However the box closes (either button or its close control), the next back key may show it again.
    box->addEnterExitListener(
        engine::Lifetime::of(weak_from_this()).guard([this](engine::Node&, bool entered) {
            if (!entered) isBackUiShow = false;
        }));
    box->show();
}

void MainScene::afficheUi() {
    const engine::Size size = engine::Director::instance().winSize();
    // The strip is 530 by 40 around this point, so half its size, 265 and 20, leads from here to
    // its lower left corner.
    const engine::Vec2 centre{size.width / 2, size.height * 0.78};
    BgSp = engine::NineSliceSprite::create("ccs/UiImages/common/CommonUnderframe.png");
    BgSp->setPreferredSize({530, 40});
    BgSp->setPosition(centre);
    BgSp->setOpacity(180);
    BgSp->setVisible(false);
    addChild(BgSp, 50);

    auto icon = PlatformManager::instance().createSprite("#ccs/UiImages/commonB/Notice.png");
    double iconWidth = 0;
    if (icon) {
        iconWidth = icon->contentSize().width;
        icon->setScale(0.5);
        // The icon is drawn at half size, so a quarter of its full width is half its drawn width:
        // an icon 60 wide is drawn 30 wide with its middle at 15, flush with the strip's left end.
        icon->setPosition(iconWidth / 4, 20);
        BgSp->addChild(icon);
    }

    // The strip's parts live inside it, so that showing or hiding the strip shows or hides them all; the
    // strip's own corner is the origin of their places.
    const engine::Vec2 corner{centre.x - 265, centre.y - 20};
    auto stencil = engine::DrawNode::create();
    // In the strip's own coordinates the opening runs from iconWidth - 28 to 520 across and from 8
    // to 32 up. With an icon 60 wide it starts at 32, just past the drawn icon, which ends at 30.
    stencil->drawSolidRect({centre.x - 295 + iconWidth + 2 - corner.x, centre.y - 12 - corner.y},
                           {centre.x + 255 - corner.x, centre.y + 12 - corner.y}, {255, 255, 255, 255});
    auto clip = engine::ClippingNode::create(stencil);
    BgSp->addChild(clip, 51);

    auto textBack = engine::NineSliceSprite::create("ccs/UiImages/image9/CommonClearBtn.png");
    textBack->setOpacity(180);
    textBack->setPosition(centre - corner);
    clip->addChild(textBack);
    ShowLable = engine::Label::create("", "Arial", 24);
    ShowLable->setTextColor({0, 230, 255, 255});
    // Anchored at its left end, the text starts at the middle of its backing and grows to the
    // right, where the clip cuts it off.
    ShowLable->setAnchorPoint({0, 0.5});
    ShowLable->setPosition(textBack->contentSize().width / 2, textBack->contentSize().height / 2);
    textBack->addChild(ShowLable);
}
