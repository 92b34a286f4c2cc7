/*
 * Builds one tier's row from the plate configuration and opens the draw dialog on that tier. The
 * constructor reads the threshold by key, bindUiNode writes it into the text and starts the light,
 * and fastTick asks LuckplateRewardDialog::drawsLeft for the tier's state. Nothing here starts a
 * draw itself.
 */
#include "app/ui/active/spins/LuckplateCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpener.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/spins/LuckplateRewardDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Action.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, LuckplateCellUi, int);
static const DevOpener devOpener{"LuckplateCellUi",
                                 {.arguments = {{"tier", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

constexpr const char* kGemPictures[] = {"ccs/UiImages/vipPay/Diamond_g1.png",
                                        "ccs/UiImages/vipPay/Diamond_g2.png",
                                        "ccs/UiImages/vipPay/Diamond_g3.png"};

}  // namespace

std::string LuckplateCellUi::filePath() {
    return uiPath("active", "LuckplateCellUi");
}

LuckplateCellUi::LuckplateCellUi(int key, Callback callback)
    : BaseListViewCellUi(filePath()), key_(key), callback_(std::move(callback)) {
    FLEET_HANDLERS(LuckplateCellUi, drawButtonClick);
    // Rows are keyed by the tier as text, so key 2 reads row "2". A missing row or `gem` gives a
    // threshold of 0.
    const nlohmann::json& row = engine::member(
        ActivityCfg::instance().getCfgByKey(LuckplateRewardDialog::kKey), std::to_string(key_));
    pNeedGem_ = engine::numberOr(engine::member(row, "gem"), 0);
}

void LuckplateCellUi::bindLocalString() {
    setLocalStringForButton("drawButton", "luckplateJumpBtnName");
}

void LuckplateCellUi::bindUiNode() {
    if (auto* info = field<engine::Label>("infoText")) {
        info->setTextColor({0, 0, 0, 255});
        info->setString(getlocal("luckplateDrawInfo", {pNeedGem_}));
    }
    // The range check keeps key - 1 inside the three pictures; with another key the icon keeps the
    // layout's picture.
    if (auto* icon = field<engine::Sprite>("icon");
        icon && key_ >= 1 && key_ <= LuckplateRewardDialog::kTiers)
        loadTextureForSprite(icon, kGemPictures[key_ - 1]);
    if (auto* light = field("iconLight")) {
        // Shrinking, holding and growing take 3 + 0.1 + 3 = 6.1 seconds, as long as the full turn
        // beside them. Change one duration without the other and the shorter part stands still
        // until the round ends.
        auto pulse = engine::sequence(std::make_shared<engine::ScaleTo>(kPulseSeconds, 0.85),
                                      std::make_shared<engine::DelayTime>(kHoldSeconds),
                                      std::make_shared<engine::ScaleTo>(kPulseSeconds, 1.25));
        light->runAction(std::make_shared<engine::RepeatForever>(
            engine::spawn(pulse, std::make_shared<engine::RotateBy>(kTurnSeconds, 360))));
    }
}

void LuckplateCellUi::fastTick(double) {
    const int usable = LuckplateRewardDialog::drawsLeft(key_) > 0 ? 1 : 0;
    // The textures load again on a change, not on each frame. The initial -1 equals neither 0 nor
    // 1, so the first frame gets past this.
    if (usable == usable_) return;
    usable_ = usable;
    if (auto* button = field<engine::Button>("drawButton"))
        button->loadTextures("ccs/UiImages/image9/CommonBtnBlue.png",
                             "ccs/UiImages/image9/CommonBtnBlueHover.png",
                             "ccs/UiImages/image9/CommonBtnDisable.png", engine::TextureType::Frame);
}

void LuckplateCellUi::drawButtonClick() {
    // The arguments are an array because tierOf reads its first element: key 2 sends [2].
    BaseDialog::openDialogUi("LuckplateRewardDialog", nlohmann::json::array({key_}));
}
