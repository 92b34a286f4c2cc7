#include "app/ui/countryBattle/CountryBattleNotOpenCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/ImageView.h"

REGISTER_CLASS(BaseUi, CountryBattleNotOpenCellUi);

CountryBattleNotOpenCellUi::CountryBattleNotOpenCellUi(std::optional<int>, Callback callback)
    : BaseListViewCellUi(uiPath("countryBattle", "CountryBattleNotOpenCellUi")),
      callback_(std::move(callback)) {
    setHandler("btnCellClick", &CountryBattleNotOpenCellUi::btnCellClick);
}

void CountryBattleNotOpenCellUi::setChallengeId(int id) {
    mode_ = commonCfg::instance().expeditionEntry(id);
    if (mode_ && !mode_->image.empty())
        loadTextureForImage(dynamic_cast<engine::ImageView*>(findField("imageTitle")),
                            kPictureFolder + mode_->image);
}

std::string CountryBattleNotOpenCellUi::plainDescription(const std::string& text) {
    std::string plain;
    for (const auto& run : RichTextNode::parseString(text))
        plain += run.text;
    return plain;
}

void CountryBattleNotOpenCellUi::fastTick(double dt) {
    BaseListViewCellUi::fastTick(dt);
    if (!mode_) return;
    setStringForLabel("lbTitle", getlocal("longMarch_" + mode_->name));
    setStringForLabel("lbDesc", plainDescription(getlocal("longMarch_" + mode_->name + "_desc")));
    for (const char* hidden : {"flagSprite", "ndNotOpen", "lblevelNotEnough", "lbCost", "lbCount"})
        setShown(findField(hidden), false);
}

void CountryBattleNotOpenCellUi::btnCellClick() {
    if (callback_ && mode_) callback_(mode_->name);
}
