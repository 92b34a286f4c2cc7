/*
 * Shows the officer standing at one formation position, with stats, specialties and the buttons
 * that act on the officer. Only the position is stored; the officer is looked up in the formation
 * whenever needed, so a swap made elsewhere is picked up without a message. The frame tick
 * compares a summary of the shown data with the last one and then draws either the officer or the
 * empty page. The click handlers open other dialogs, whose effects come back through that same
 * tick.
 */
#include "app/ui/officer/OfficerCampUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpener.h"
#include "app/models/Formation.h"
#include "app/models/Officer.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/officer/OfficerBigHeadUi.h"
#include "app/ui/officer/OfficerNurturanceDialog.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

// Made from [position]; without one, the leader's position.
const engine::ClassRegistrar<BaseUi, OfficerCampUi> registrar{
    "OfficerCampUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        auto page = BaseUi::make<OfficerCampUi>();
        // Positions count from 1, so 0 can stand for "none given" and selects the leader's
        // position.
        const auto given = engine::wholeOr(listAt(args, 1), 0, "positionIndex");
        page->setPositionIndex(static_cast<int>(given != 0 ? given : Formation::instance().getLeaderIndex()));
        return page;
    }};
const DevOpener devOpener{"OfficerCampUi", {.arguments = {{"positionIndex", DevOpener::Kind::Number, true}}}};

// Ties a stat's title label, value label and text key to the member holding its number. Titles,
// values and the empty page's dashes all loop over this table, so a new stat needs only one more
// entry.
struct Line {
    const char* title;
    const char* value;
    const char* titleKey;
    double OfficerRecord::Stats::*stat;
};
constexpr Line kLines[] = {
    {"hpTitleLabel", "hpLabel", "tech_target_t5", &OfficerRecord::Stats::Hp},
    {"dm1TitleLabel", "dm1Label", "tech_target_t1", &OfficerRecord::Stats::dm1},
    {"dm2TitleLabel", "dm2Label", "tech_target_t2", &OfficerRecord::Stats::dm2},
    {"df1TitleLabel", "df1Label", "tech_target_t3", &OfficerRecord::Stats::df1},
    {"df2TitleLabel", "df2Label", "tech_target_t4", &OfficerRecord::Stats::df2},
};

void colourLabel(engine::Label* label, engine::Color3B colour) {
    // A field lookup gives null when the layout lacks the label, which is skipped here.
    if (label) label->setTextColor({colour.r, colour.g, colour.b, 255});
}

}  // namespace

OfficerCampUi::OfficerCampUi() : BaseUi(uiPath("officer", "OfficerCampUi")) {
    FLEET_HANDLERS(OfficerCampUi, upgradeButtonClick, changeButtonClick, lineupButtonClick,
                   exchangeButtonClick, partButtonClick, medalButtonClick);
}

void OfficerCampUi::setPositionIndex(int positionIndex) {
    positionIndex_ = positionIndex;
    // Storing null makes the next tick see a difference, because its summary is an array, and so
    // forces a redraw. The page changes at that tick and not within this call.
    onValueChange("shown", nullptr);
}

std::string OfficerCampUi::officerId() const {
    // The range check comes before the list is read, so an unset or wrong position counts as
    // empty.
    if (positionIndex_ < 1 || positionIndex_ > Formation::positionCount) return {};
    const std::string id =
        idText(engine::member(listAt(Formation::instance().getFormationData(), positionIndex_), "officer"))
            .value_or("");
    // An officer value of "0" marks a free position; turning it into an empty string lets callers
    // test for emptiness alone.
    return id == "0" ? std::string() : id;
}

OfficerBigHeadUi* OfficerCampUi::head() const {
    return field<OfficerBigHeadUi>("officerBigHeadUi");
}

void OfficerCampUi::bindUiNode() {
    // Draws the page at once, so it does not show the layout's placeholder texts until the first
    // frame.
    fastTick(0);
}

void OfficerCampUi::bindLocalString() {
    setLocalStringForLabel("baseAttrTitleLabel", "officer_attributes");
    for (const Line& line : kLines)
        setLocalStringForLabel(line.title, line.titleKey);
    setLocalStringForLabel("goodAtTitle1Label", "officer_good_at");
    setLocalStringForButton("upgradeButton", "upgrade");
    setLocalStringForButton("changeButton", "officer_promote");
    setLocalStringForButton("lineupButton", "officer_add");
    setLocalStringForButton("exchangeButton", "officer_replace");
    setLocalStringForButton("partButton", "officer_parts");
    setLocalStringForButton("medalButton", "officer_medals");
}

void OfficerCampUi::fastTick(double) {
    auto& model = Officer::instance();
    const std::string id = officerId();
    const auto& record = model.getById(id);
    // The summary must hold whatever the drawing depends on and can change: position, officer,
    // level, promotion stage, pieces held and the leader entry. A value drawn below but missing
    // from it would go stale on screen.
    if (onValueChange("shown",
                      nlohmann::json::array({positionIndex_, id, engine::member(record, "level"),
                                             engine::member(record, "change"), officerText::piecesHeld(id),
                                             model.getLoadForByOfficerId(id).value_or("")}))) {
        // An id the tables do not know gets the empty page too, so the drawing below can rely on a
        // known officer.
        if (id.empty() || !officerText::known(id))
            drawEmpty();
        else
            redraw(id);
    }
    // Pieces and the promotion table decide; both can change without the officer changing.
    setShown(field("officerChangeRedPoint"), !id.empty() && model.getChanger(id));
}

void OfficerCampUi::redraw(const std::string& id) {
    auto& model = Officer::instance();
    const auto stats = model.getArt(id);
    if (auto* big = head()) {
        big->setOfficerId(id, 1);
        // The head leaves its badge and rank title to the page embedding it, so they are switched
        // on here for an owned officer.
        setShown(big->findField("levelImage"), true);
        setShown(big->findField("levelLabel"), true);
        setShown(big->findField("militaryLabel"), true);
    }
    // The member pointer picks the stat: the first entry reads stats.Hp into "hpLabel".
    for (const Line& line : kLines)
        setStringForLabel(line.value, engine::numberText(stats.*line.stat));
    setStringForLabel("goodAtTitle2Label", officerText::goodAtText(id));
    setStringForLabel("goodAtTitle3Label", getlocal("country_" + std::to_string(stats.country)));
    // The number serves as label name, bonus line and specialty alike: 1 fills "goodAt1Label" with
    // the first bonus, lit only when that specialty is open.
    for (int n = 1; n <= 2; ++n) {
        const std::string label = "goodAt" + std::to_string(n) + "Label";
        setStringForLabel(label, officerText::bonusLine(id, n));
        colourLabel(field<engine::Label>(label), model.getOfficerSpecialtyOpen(id, n)
                                                     ? officerText::litColour()
                                                     : officerText::kUnlitColour);
    }
    // Promotion and adding exclude each other: an occupied position offers the first, a free one
    // the second. The empty page sets the reverse, and both must set each button since either may
    // follow the other.
    setShown(field("changeButton"), true);
    setShown(field("lineupButton"), false);
    setButtonDisable(field<engine::Button>("upgradeButton"), false);
    setButtonDisable(field<engine::Button>("exchangeButton"), false);
}

void OfficerCampUi::drawEmpty() {
    if (auto* big = head()) big->setOfficerId(std::nullopt);
    // Every value set for an officer is overwritten here, otherwise the numbers of the one who
    // left would stay.
    for (const Line& line : kLines)
        setStringForLabel(line.value, "--");
    for (const char* label : {"goodAtTitle2Label", "goodAtTitle3Label", "goodAt1Label", "goodAt2Label"})
        setStringForLabel(label, "");
    setShown(field("changeButton"), false);
    setShown(field("lineupButton"), true);
    setButtonDisable(field<engine::Button>("upgradeButton"), true);
    setButtonDisable(field<engine::Button>("exchangeButton"), true);
}

void OfficerCampUi::upgradeButtonClick() {
    const std::string id = officerId();
    // The id is read at the click and not taken from the last drawing, so an officer removed in
    // between opens nothing.
    if (!id.empty()) BaseUi::make<OfficerNurturanceDialog>(id, OfficerNurturanceDialog::kLevelUpPage)->show();
}

void OfficerCampUi::changeButtonClick() {
    const std::string id = officerId();
    if (!id.empty())
        BaseUi::make<OfficerNurturanceDialog>(id, OfficerNurturanceDialog::kPromotionPage)->show();
}

void OfficerCampUi::lineupButtonClick() {
    openLineup();
}

void OfficerCampUi::exchangeButtonClick() {
    // Replacing needs an officer in place, whereas the add button opens the same lineup without
    // that condition.
    if (!officerId().empty()) openLineup();
}

void OfficerCampUi::openLineup() {
    // The dialog is made by its registered name, so this page needs no header of it. The template
    // arguments must match the registered constructor's: the position and a callback, passed empty
    // here.
    auto made = engine::ClassRegistry::instance().createWith<BaseUi, int, std::function<void()>>(
        "OfficerLineupDialog", positionIndex_, {});
    // If the name yields nothing or something that is no dialog, the cast gives null and the click
    // has no effect.
    if (auto dialog = std::dynamic_pointer_cast<BaseDialog>(made)) dialog->show();
}

void OfficerCampUi::partButtonClick() {
    SceneDialogs::open("PartsDialog");
}

void OfficerCampUi::medalButtonClick() {
    SceneDialogs::open("MedalDialog");
}
