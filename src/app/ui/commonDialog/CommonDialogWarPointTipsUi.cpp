/*
 * Shows a change in war points as one coloured line on an animated plate. The constructor settles
 * text and colour from the sign of the change, and `build` then makes the nodes and the frame
 * animation. `ruanAni` needs `build` to have run, which `create` sees to; it is called once the
 * toast has dropped into place and ends by removing it.
 */
#include "app/ui/commonDialog/CommonDialogWarPointTipsUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/JsonText.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {
// The configured red is used when the table is loaded and has it; otherwise pure red stands in.
engine::Color3B lossColour() {
    if (commonCfg::isLoaded())
        if (auto red = commonCfg::instance().colour("colorRed")) return {red->r, red->g, red->b};
    return {255, 0, 0};
}
}  // namespace

std::string CommonDialogWarPointTipsUi::describe() const {
    return engine::Panel::describe() + " z=" + std::to_string(localZOrder());
}

std::shared_ptr<CommonDialogWarPointTipsUi> CommonDialogWarPointTipsUi::create(double delta, int, int) {
    auto toast = std::make_shared<CommonDialogWarPointTipsUi>(delta);
    toast->build();
    return toast;
}

CommonDialogWarPointTipsUi::CommonDialogWarPointTipsUi(double delta) {
    setName("CommonDialogWarPointTipsUi");
    // Only a gain needs its sign written: 12 becomes "+12", while a negative number brings its own
    // minus. Zero falls into the other branch and takes the loss colour.
    if (delta > 0) {
        tipsContent_ = getlocal("arena_warpiont") + "+" + engine::numberText(delta);
        color_ = {0, 255, 0};
    } else {
        tipsContent_ = getlocal("arena_warpiont") + engine::numberText(delta);
        color_ = lossColour();
    }
}

void CommonDialogWarPointTipsUi::build() {
    auto plate = PlatformManager::instance().createSprite(std::string(kPlate));
    plate->setName("tipsBg");
    const engine::Size size = plate->contentSize();
    // The panel takes the plate's size, so its children are centred at half of it, and the anchor
    // of 0.5 set by `warPointTips` refers to the plate's middle.
    setContentSize(size);
    plate->setPosition(size.width / 2, size.height / 2);
    auto label = engine::Label::create(tipsContent_, getFont(), kFontSize);
    label->setName("tipsContentLabel");
    label->setTextColor({color_.r, color_.g, color_.b, 255});
    label->setPosition(size.width / 2, size.height / 2);
    tipsBg_ = plate.get();
    tipsContentLabel_ = label.get();
    addChild(plate);
    addChild(label);
    plateFrames_ = std::make_unique<FrameAnimation>(plate);
}

void CommonDialogWarPointTipsUi::ruanAni() {
    // The lambda uses a bare `this`, so the guard binds it to the toast's lifetime. It is set
    // before `play`, so that it is in place when the frames end.
    plateFrames_->setCallBack(engine::Lifetime::of(weak_from_this()).guard([this] {
        runAction(engine::sequence(std::make_shared<engine::DelayTime>(kAfterPlate),
                                   std::make_shared<engine::RemoveSelf>()));
    }));
    plateFrames_->play(kPlateFrames, 1, 5, timeGold, 1);
}
