/*
 * Runs the parade's review as a loop that keeps itself going: `changeShowingTank` sets the ship's
 * name and pictures, starts one pass of the panel, and the end of that pass calls it again with a
 * step of 1. The opening and the arrows enter the same method, so `position_` changes in one
 * place. A `position_` of 0 means that no ship is configured, and the tick and the gift button
 * then do nothing.
 */
#include "app/ui/active/parade/ParadeTanksDialog.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/assets/AssetModule.h"
#include "app/assets/ResourceCache.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/ui/active/parade/ParadeFlowersDialog.h"
#include "app/ui/active/parade/ParadeReview.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ParadeTanksDialog);

ParadeTanksDialog::ParadeTanksDialog() : BaseDialog(uiPath("active", "ParadeTanksDialog")) {
    FLEET_HANDLERS(ParadeTanksDialog, leftButtonClick, rightButtonClick, GotoPresentClick);
}

void ParadeTanksDialog::bindLocalString() {
    setLocalStringForButton("GotoPresent", "paradePresentFlower");
    setLocalStringForLabel("limiteLable", "paradeLimite");
    // The title colour comes from the common configuration, so until that is loaded the labels
    // keep the colour they have.
    if (!commonCfg::isLoaded()) return;
    if (auto colour = commonCfg::instance().colour("colorQuality5"))
        for (const char* name : {"tankNameTitle", "tankName"})
            if (auto* label = field<engine::Label>(name))
                label->setTextColor({colour->r, colour->g, colour->b, 255});
}

void ParadeTanksDialog::init() {
    BaseDialog::init();
    // `position_` starts at 1, so a step of -1 reaches 0 and wraps to the last ship.
    changeShowingTank(-1);
}

void ParadeTanksDialog::changeShowingTank(int step) {
    auto* panel = field("tankPanel");
    // The running pass is stopped before another starts. Otherwise an arrow press would leave two
    // passes moving the panel, each stepping to a further ship at its end.
    if (panel) panel->stopActionByTag(kPassTag);
    const int count = paradeReview::shipCount();
    if (count == 0) {
        position_ = 0;
        return;
    }
    const int next = position_ + step;
    // With 5 ships, 6 becomes 1 and 0 becomes 5.
    position_ = next > count ? 1 : next < 1 ? count : next;

    const std::string title = paradeReview::shipTitle(position_);
    setStringForLabel("tankNameTitle", title);
    setStringForLabel("tankName", title);
    const std::string picture = paradeReview::shipPicture(position_);
    for (int i = 1; i <= kCopies; ++i)
        loadTextureForSprite(field<engine::Sprite>("ShowTank" + std::to_string(i)), picture);

    if (!panel) return;
    // The pass is a relative move, so the panel must first return to its start: it runs from x 288
    // to 2782, and without the reset the next pass would begin at 2782.
    panel->setPosition(kStartX, panel->position().y);
    auto pass =
        engine::sequence(std::make_shared<engine::MoveBy>(kPassSeconds, engine::Vec2{kTravel, 0}),
                         std::make_shared<engine::CallFunc>(guarded([this] { changeShowingTank(1); })));
    pass->setTag(kPassTag);
    panel->runAction(pass);
}

void ParadeTanksDialog::fastTick(double) {
    if (position_ == 0) return;
    // Read again at each tick, so a gift made in the dialog above lowers the number without a call
    // back to this one.
    setStringForLabel("limiteNumberLable", paradeReview::giftsLeftText(position_));
}

void ParadeTanksDialog::leftButtonClick() {
    changeShowingTank(-1);
}

void ParadeTanksDialog::rightButtonClick() {
    changeShowingTank(1);
}

void ParadeTanksDialog::GotoPresentClick() {
    if (position_ == 0) return;
    BaseUi::make<ParadeFlowersDialog>(position_)->show();
}

void ParadeTanksDialog::onExit() {
    BaseDialog::onExit();
    releasePictures();
}

void ParadeTanksDialog::releasePictures() {
    // The flag keeps a second `onExit` from releasing the pictures again.
    if (released_) return;
    released_ = true;
    // A set, because several blueprints may share a picture, the placeholder above all.
    std::set<std::string> pictures;
    for (int position = 1; position <= paradeReview::shipCount(); ++position) {
        // The texture is cached under the file the picture resolved to.
        const auto picture = AssetModule::current().imagePicture(paradeReview::shipPicture(position));
        if (picture.kind == AssetModule::Picture::Kind::File) pictures.insert(picture.name);
    }
    ResourceCache& cache = ResourceCache::current();
    for (const std::string& picture : pictures)
        cache.removeTextureForKey(picture);
}
