/*
 * Draws a medal's summary with an experience bar, and over it an optional preview of what an
 * upgrade would add. The owner chooses the medal with setMedalId() and sets or clears the preview
 * with setPreview(); both redraw at once, and fastTick() catches changes in the models. The two
 * setters are independent, so a preview stays when the medal is changed until it is replaced or
 * cleared. expText() and expPercent() share the atMax() test, which keeps the bar and its text in
 * agreement.
 */
#include "app/ui/medal/MedalDetailUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Medal.h"
#include "app/ui/medal/MedalBigIconUi.h"
#include "app/ui/medal/MedalText.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"

REGISTER_CLASS(BaseUi, MedalDetailUi);
// One of the account's medals, as the upgrade dialog shows it.
static const DevOpener devOpener{"MedalDetailUi",
                                 {.arguments = {{"medalId", DevOpener::Kind::Text}},
                                  .sample = "w1",
                                  .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
                                      // The constructor takes no medal, so the opener hands over
                                      // its single argument through setMedalId(); without that
                                      // call the panel would look up an empty id.
                                      auto detail = BaseUi::make<MedalDetailUi>();
                                      detail->setMedalId(engine::valueText(listAt(args, 1)));
                                      return detail;
                                  }}};

namespace {

constexpr double kFull = 100;

// A medal is at its maximum for either of two reasons: there is no experience figure for a next
// level, or its level has reached the highest one attainable now. The second can end when that
// limit rises, so the result must not be stored.
bool atMax(const MedalRecord& medals, const std::string& medalId) {
    const nlohmann::json& medal = medals.getMedalByMedalId(medalId);
    return !medals.getNextUpgradeExp(medalId) || MedalText::level(medal) >= medals.getMaxLevelCanReached();
}

}  // namespace

MedalDetailUi::MedalDetailUi() : BaseUi(uiPath("medal", "MedalDetailUi")) {}

void MedalDetailUi::bindLocalString() {
    setLocalStringForLabel("levelTitle", "level");
    setLocalStringForLabel("rankTitleLabel", "class");
    // The preview labels start blank so that no layout text shows before a preview is set. draw()
    // fills the first three; rankNewLabel is not written again.
    for (const char* name : {"addLvLabel", "addValueLabel", "addLabel", "rankNewLabel"})
        setStringForLabel(name, "");
    setShown(field("loadForTitleLabel"), false);
    setShown(field("loadForLabel"), false);
}

void MedalDetailUi::setMedalId(const std::string& medalId, bool isOther) {
    medalId_ = medalId;
    isOther_ = isOther;
    draw();
}

void MedalDetailUi::setPreview(std::optional<Preview> preview) {
    preview_ = std::move(preview);
    draw();
}

// Gives the experience as held over needed: 30 of 120 reads "30/120". A missing or non-numeric
// "ep" counts as 0.
std::string MedalDetailUi::expText(const MedalRecord& medals, const std::string& medalId) {
    if (atMax(medals, medalId)) return "Max";
    const double ep = engine::numberOr(engine::member(medals.getMedalByMedalId(medalId), "ep"), 0);
    return engine::numberText(ep) + "/" + engine::numberText(medals.getNextUpgradeExp(medalId).value_or(0));
}

// The same pair as a percentage: 30 of 120 gives 30 / 120 * 100 = 25. A medal at its maximum shows
// a full bar beside the text "Max".
double MedalDetailUi::expPercent(const MedalRecord& medals, const std::string& medalId) {
    if (atMax(medals, medalId)) return kFull;
    const double next = medals.getNextUpgradeExp(medalId).value_or(0);
    const double ep = engine::numberOr(engine::member(medals.getMedalByMedalId(medalId), "ep"), 0);
    // A need of zero counts as full, which avoids the division. The clamp keeps a medal holding
    // more than the need, say 150 of 120, at 100 and not 125.
    return next > 0 ? std::clamp(ep / next * kFull, 0.0, kFull) : kFull;
}

void MedalDetailUi::fastTick(double) {
    draw();
}

void MedalDetailUi::draw() {
    const MedalRecord& medals = MedalText::medals(isOther_);
    const nlohmann::json& medal = medals.getMedalByMedalId(medalId_);
    const std::string type = MedalText::typeOf(medals, medalId_);
    // The attainable level is in the key because atMax() depends on it: a medal at level 20 under
    // a limit of 20 reads "Max", and raising the limit to 25 must redraw it though the medal is
    // unchanged. The preview goes in field by field, with null for none, so that clearing it also
    // redraws.
    const nlohmann::json key = {medalId_, medal, medals.getMaxLevelCanReached(),
                                preview_ ? nlohmann::json::array({preview_->addLv, preview_->addValue,
                                                                  preview_->add, preview_->secondPercent})
                                         : nlohmann::json()};
    onValueChange("medal", key, [&] {
        if (auto* icon = dynamic_cast<MedalBigIconUi*>(findField("medalBigIconUi"))) icon->setMedalType(type);
        setStringForLabel("labelName", medals.getMedalNameWithChange(medalId_));
        MedalText::colourByQuality(field<engine::Label>("labelName"), MedalText::quality(type));
        setStringForLabel("levelLabel", std::to_string(MedalText::level(medal)));
        setStringForLabel("rankLabel", std::to_string(MedalText::quality(type)));
        setStringForLabel("labelAttack1", MedalText::levelTitle(type));
        setStringForLabel("attack1Label", Medal::getLevelValue(type, MedalText::level(medal)));
        setStringForLabel("labelAttack2", MedalText::remouldTitle(type));
        setStringForLabel("attack2Label", Medal::getClvValue(type, MedalText::remould(medal)));
        setStringForLabel("loadingBarLabel", expText(medals, medalId_));
        const double first = expPercent(medals, medalId_);
        if (auto* bar = field<engine::ProgressTimer>("loadingBar1")) bar->setPercentage(first);
        // Without a preview the second bar takes the first one's value, so no gain is shown.
        if (auto* bar = field<engine::ProgressTimer>("loadingBar2"))
            bar->setPercentage(preview_ ? preview_->secondPercent : first);
        // With no preview the three texts are written as empty, which removes those of the preview
        // before.
        setStringForLabel("addLvLabel", preview_ ? preview_->addLv : "");
        setStringForLabel("addValueLabel", preview_ ? preview_->addValue : "");
        setStringForLabel("addLabel", preview_ ? preview_->add : "");
    });
}
