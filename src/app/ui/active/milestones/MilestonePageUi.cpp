/*
 * Runs four activity pages from one table: each row of `members()` holds a page's key, the path to
 * its steps, its row factory, texts and actions, and the page code consults that row instead of
 * testing which page it is. The constructor finds the row by class name and keeps a reference to
 * it, so the base's binding, header and list sequence comes back into overrides that read
 * `member_`. A page marked endless gets its list while binding and does no frame work. The others
 * leave the list to the base's `fastTick` and may refresh a count label after it.
 */
#include "app/ui/active/milestones/MilestonePageUi.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/milestones/MilestoneCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, TankCollectUi);
REGISTER_CLASS(BaseUi, TrainUi);
REGISTER_CLASS(BaseUi, VicgeneralUi);
REGISTER_CLASS(BaseUi, AttackcityUi);

namespace {

constexpr engine::Size kRichDescriptionBox{380, 200};
constexpr int kRichDescriptionFontSize = 22;
constexpr double kRichDescriptionRaise = 10;

// The class name given by a subclass has to equal a row's `className` exactly. A mismatch stops
// the construction here with an exception, because the reference member has no way to stand for a
// missing row.
const MilestonePageUi::Member& memberNamed(const std::string& className) {
    const MilestonePageUi::Member* member = MilestonePageUi::memberOf(className);
    if (!member) throw std::logic_error("MilestonePageUi: no member row for " + className);
    return *member;
}

void openDialog(const char* className) {
    BaseDialog::openDialogUi(className);
}

// The catalogue button in the pictures of the edition's main screen.
void dressHandbookButton(MilestonePageUi& page) {
    // A value other than 1, or none that reads as 1, leads to the second folder.
    const std::string folder = platCfg().running().number("isFeelingUi") == 1
                                   ? "ccs/UiImages/mainUiFeelingTop/"
                                   : "ccs/UiImages/mainNewUi/";
    if (auto* button = page.field<engine::Button>("handbookButton"))
        button->loadTextures(folder + "PokedexButton.png", folder + "PokedexButtonHove.png",
                             folder + "PokedexButton.png", engine::TextureType::Frame);
}

// The points a won and a lost fight bring.
void showFightPoints(MilestonePageUi& page) {
    const nlohmann::json& points =
        engine::member(ActivityCfg::instance().getCfgByKey("vicgeneral"), "points");
    page.setStringForLabel("chargenum", getlocal("vicgeneralcharge", {engine::member(points, "win"),
                                                                      engine::member(points, "lose")}));
}

}  // namespace

const std::vector<MilestonePageUi::Member>& MilestonePageUi::members() {
    using D = Description;
    // Built on the first call and kept from then on, so pointers from `memberOf` and the `member_`
    // references of open pages stay valid. The rows are filled by position: a field added to or
    // moved in `Member` has to be added or moved in each row here as well.
    static const std::vector<Member> table = {
        {"TankCollectUi",
         "tankcollect",
         {},
         "TankCollectCellUi",
         [](const std::string& key, RowCallback) { return BaseUi::make<TankCollectCellUi>(key); },
         {{"activityDescLabel", "tankcollectdes"},
          {"handbookLable", "system_atlas"},
          // The activity has no end: neither time label counts.
          {"active_time", "lastforver"},
          {"alltimeLable", "lastforver"}},
         "buypapergoto",
         [] { openDialog("ShopDialog"); },
         true,
         D::AsLaidOut,
         false,
         "",
         "",
         &dressHandbookButton},
        {"TrainUi",
         "train",
         {},
         // The rows stand in the daily recharge's row size.
         "EverychargeCellUi",
         [](const std::string& key, RowCallback) { return BaseUi::make<TrainCellUi>(key); },
         {},
         "train_goToTrain",
         [] { openDialog("CampDialog"); },
         false,
         D::Rich,
         false,
         "",
         "",
         {}},
        {"VicgeneralUi",
         "vicgeneral",
         {"rewards"},
         "VicgeneralCellUi",
         [](const std::string& key, RowCallback) { return BaseUi::make<VicgeneralCellUi>(key); },
         {{"activityDescLabel", "vicgeneralDes"},
          {"chargenumtitle", "vicgeneralrank"},
          {"nowrankTitle", "buypaperpoint"}},
         "building_countryBattle",
         &activityPage::openCountryBattle,
         false,
         D::Raised,
         true,
         "nowranknum",
         "point",
         &showFightPoints},
        {"AttackcityUi",
         "attackcity",
         {"rewards"},
         "AttackcityCellUi",
         [](const std::string& key, RowCallback back) {
             // Only this row hands the callback on to its cell. The other three factories drop it,
             // so their rows never reach `onTouchBack`.
             return BaseUi::make<AttackcityCellUi>(key, std::move(back));
         },
         {{"activityDescLabel", "attackcityDes"}, {"chargenumtitle", "attackcityNum"}},
         "building_countryBattle",
         &activityPage::openCountryBattle,
         false,
         D::AsPlaced,
         true,
         "chargenum",
         "hadcity",
         {}},
    };
    return table;
}

const MilestonePageUi::Member* MilestonePageUi::memberOf(const std::string& className) {
    for (const Member& member : members())
        if (member.className == className) return &member;
    return nullptr;
}

// The row is looked up twice because the base is constructed before `member_` is: the key for the
// base cannot be read through a reference that is not bound yet.
MilestonePageUi::MilestonePageUi(const std::string& className)
    : ThresholdPageUi(className, memberNamed(className).key), member_(memberNamed(className)) {
    FLEET_HANDLERS(MilestonePageUi, chargeButtonClick, handbookButtonClick);
}

// The row's texts come after the base's, so an entry for a label that the base also fills would
// replace the base's text.
void MilestonePageUi::bindLocalString() {
    ThresholdPageUi::bindLocalString();
    for (const auto& [label, key] : member_.texts)
        setLocalStringForLabel(label, key);
    setLocalStringForButton("chargeButton", member_.chargeTitle);
}

// Walks down from the activity's configuration one field at a time. An empty path returns the
// configuration entry itself, as for "train"; {"rewards"} returns its "rewards" field. The result
// refers into the configuration and is not a copy.
const nlohmann::json& MilestonePageUi::thresholds() const {
    const nlohmann::json* steps = &ActivityCfg::instance().getCfgByKey(activityKey());
    for (const std::string& name : member_.stepsField)
        steps = &engine::member(*steps, name);
    return *steps;
}

// The size comes from the layout named in the table, which need not be the layout of the cell that
// `makeRow` builds: the training page makes `TrainCellUi` rows at the size of "EverychargeCellUi".
engine::Size MilestonePageUi::rowSize() const {
    return BaseUi::getStaticSize(member_.rowLayout, uiPath("active", member_.rowLayout));
}

std::shared_ptr<BaseUi> MilestonePageUi::makeRow(const std::string& key, RowCallback back) const {
    return member_.makeRow(key, std::move(back));
}

// The base goes first because it collects the keys and creates the list that `fillList` needs. An
// endless page has to be filled here, since its `fastTick` returns before the base could do it.
void MilestonePageUi::bindUiNode() {
    ThresholdPageUi::bindUiNode();
    if (member_.endless) fillList();
}

// The description's anchor is read before the base places the header, because that step may change
// it and `AsLaidOut` has to put the first value back. The page's own set-up runs last, when the
// header lines are in place.
void MilestonePageUi::placeHeader() {
    const auto* description = findField("activityDescLabel");
    const engine::Vec2 laidOut = description ? description->anchorPoint() : engine::Vec2{0, 0.5};
    ThresholdPageUi::placeHeader();
    placeDescription(laidOut);
    if (member_.thirdRow) activityPage::placeThirdHeaderRow(*this, "chargenumtitle", "chargenum", "titleBg3");
    if (member_.dressUp) member_.dressUp(*this);
}

void MilestonePageUi::placeDescription(engine::Vec2 laidOutAnchor) {
    if (member_.description == Description::AsPlaced) return;
    auto* label = field("activityDescLabel");
    if (!label) return;
    switch (member_.description) {
        case Description::AsLaidOut:
            label->setAnchorPoint(laidOutAnchor);
            return;
        case Description::Raised:
            // An anchor of 0.75 lets the text hang lower: in a label 40 high the anchor point lies
            // 30 above the bottom edge, 10 above the middle, so the label sits 10 lower than with
            // a centred anchor.
            label->setAnchorPoint({0, 0.75});
            return;
        case Description::Rich: {
            // The marked text is added beside the label, so a label without a parent is left as it
            // is.
            if (!label->parent()) return;
            label->setAnchorPoint({0, 0.75});
            label->setVisible(false);
            auto text = RichTextNode::create(kRichDescriptionBox, getlocal("train_desc"), "",
                                             kRichDescriptionFontSize);
            text->setName("activityDescLabelRich");
            text->setAnchorPoint({0, 1});
            // The hidden label still gives the position. With the label at y 300 the text's top
            // edge, its anchor, is at 310 and the lines run down from there.
            text->setPosition(label->position().x, label->position().y + kRichDescriptionRaise);
            label->parent()->addChild(text);
            return;
        }
        case Description::AsPlaced:
            return;
    }
}

// The base's tick comes first and rebuilds the list when needed. While the state is not an object
// the count label keeps its last text. Pages differ in the label used: "chargenum" shows the
// captured cities on the city page, but on the general's page it holds the fight points set once
// by `showFightPoints`, and the changing count goes to "nowranknum".
void MilestonePageUi::fastTick(double dt) {
    if (member_.endless) return;
    ThresholdPageUi::fastTick(dt);
    if (member_.countLabel.empty()) return;
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(activityKey());
    if (state.is_object())
        setStringForLabel(member_.countLabel, engine::valueText(engine::member(state, member_.countField)));
}

// Each row of the table supplies a way, so it is called unchecked. A new row must supply one too,
// as calling an empty `std::function` throws.
void MilestonePageUi::chargeButtonClick() {
    member_.charge();
}

void MilestonePageUi::handbookButtonClick() {
    openDialog("HandBookDialog");
}
