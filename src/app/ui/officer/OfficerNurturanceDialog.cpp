/*
 * Shows one officer's training state and sends a level-up or a promotion for it. The page is fixed
 * at construction and decides which panels, buttons and titles appear; both pages share the same
 * drawing code. redraw reads the officer's stats afresh and passes level and promotion step to
 * drawHead, drawAttributes and drawCosts. It runs at binding, when fastTick sees a watched value
 * change, and after a successful command. The buttons check the step against the tables and the
 * player's holdings first, and only then hand it to OfficerCommands, whose success ends in
 * succeeded.
 */
#include "app/ui/officer/OfficerNurturanceDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/officerCfg.h"
#include "app/config/gameConfig/officerUpgradeCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/TextFit.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/Officer.h"
#include "app/models/Player.h"
#include "app/network/OfficerCommands.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/officer/OfficerBigHeadUi.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

// Between the officer's name and rank, and between the rank and the right edge of the head panel.
constexpr double kRankGap = 12;

std::shared_ptr<BaseUi> makeDialog(std::string officerId, int page, std::function<void()> onSuccess) {
    return BaseUi::make<OfficerNurturanceDialog>(std::move(officerId), page, std::move(onSuccess));
}
const engine::ClassRegistrar<BaseUi, OfficerNurturanceDialog> registrar{"OfficerNurturanceDialog",
                                                                        &makeDialog};
// The page argument is optional and falls back to 1, the level-up page.
const DevOpener devOpener{
    "OfficerNurturanceDialog",
    {.arguments = {{"officerId", DevOpener::Kind::Text}, {"page", DevOpener::Kind::Number, true}},
     .sample = "1001",
     .make = [](const nlohmann::json& args) {
         return makeDialog(engine::valueText(listAt(args, 1)),
                           static_cast<int>(engine::wholeOr(listAt(args, 2), 1, "page")), {});
     }}};

// The figure is made in code, not in the layout, so drawCosts finds it again under linPos by this
// name.
constexpr const char* kPiecesFigure = "piecesFigure";
constexpr engine::Color4B kShortColour{255, 60, 60, 255};

const nlohmann::json& row(const std::string& id) {
    return officerCfg::get(id);
}

// The gold that brings the officer to `level`; nothing without a row for that level.
std::optional<double> levelCost(const std::string& id, long long level) {
    // The cost column depends on the officer's quality: for quality 5 the row of the level is read
    // at "upgradeCost5".
    return engine::numberOf(engine::member(officerUpgradeCfg::row(level),
                                           "upgradeCost" + std::to_string(officerText::quality(id))));
}

// Steps count from 1 in the changeAddId list, and a null entry means the officer has no such step.
// The other promotion columns are read at the same index, so this test goes first wherever a 0
// from them would mislead.
bool hasPromotion(const std::string& id, long long step) {
    return !listAt(engine::member(row(id), "changeAddId"), step).is_null();
}

// A missing column or step reads as 0, which by itself cannot be told from a real 0.
double promotionColumn(const std::string& id, const char* column, long long step) {
    return engine::numberOr(listAt(engine::member(row(id), column), step), 0);
}

double gold() {
    return Player::instance().gold();
}

std::string whole(double value) {
    return engine::numberText(value);
}

}  // namespace

OfficerNurturanceDialog::OfficerNurturanceDialog(std::string officerId, int page,
                                                 std::function<void()> onSuccess)
    : BaseDialog(uiPath("officer", "OfficerNurturanceDialog")),
      officerId_(std::move(officerId)),
      page_(page == kPromotionPage ? kPromotionPage : kLevelUpPage),
      onSuccess_(std::move(onSuccess)) {
    FLEET_HANDLERS(OfficerNurturanceDialog, upButtonClick, autoUpButtonClick, changeButtonClick,
                   infoButtonClick);
}

void OfficerNurturanceDialog::bindUiNode() {
    const bool promotion = page_ == kPromotionPage;
    setShown(field("leveleUpPanel"), !promotion);
    setShown(field("leveleChangePanel"), promotion);
    setShown(field("autoUpButton"), !promotion);
    setShown(field("upButton"), !promotion);
    setShown(field("changeButton"), promotion);
    for (const char* name : {"EquipmentFrame1", "EquipmentFrame2", "EquipmentFrame3"})
        if (auto* anchor = field(name)) anchor->removeAllChildren();
    if (auto* place = field("linPos")) {
        auto figure = engine::Label::create("", "", 20);
        figure->setName(kPiecesFigure);
        // Anchored at its left middle, the figure grows to the right from linPos when its digits
        // change.
        figure->setAnchorPoint({0, 0.5});
        place->addChild(figure);
    }
    // The first drawing comes last, because drawCosts looks for the figure added just above.
    redraw();
}

void OfficerNurturanceDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(
            getlocal(page_ == kPromotionPage ? "officer_promote_title" : "officer_upgrade_title"));
}

void OfficerNurturanceDialog::bindLocalString() {
    const auto keys =
        commonCfg::isLoaded() ? commonCfg::instance().officerNurturance() : std::vector<std::string>{};
    // Key 0 goes to title1, key 8 to title9; further keys are ignored, and a shorter list leaves
    // the remaining titles alone. Without loaded config the list is empty.
    for (std::size_t i = 0; i < keys.size() && i < 9; ++i)
        setStringForLabel("title" + std::to_string(i + 1), getlocal(keys[i]));
    setLocalStringForLabel("flagTitle", "officer_country");
    setLocalStringForLabel("typeTitle", "officer_stars");
    setLocalStringForLabel("levelTitle", "officerLevel");
    setLocalStringForLabel("beGoodAtTitle", "officer_good_at");
    setLocalStringForLabel("officerInfoTitle", "officer_attributes");
    setLocalStringForLabel("officerUpTitle",
                           page_ == kPromotionPage ? "officer_promote_cost" : "officer_upgrade_cost");
    setLocalStringForLabel("glodTitle", "officerGlod");
    setLocalStringForLabel("glodTitle2", "officer_gold_held");
    setLocalStringForButton("upButton", "upgrade");
    setLocalStringForButton("autoUpButton", "autoUpgrade");
    setLocalStringForButton("changeButton", "officer_promote");
}

// Everything the drawn figures depend on and that can change while the dialog is open is packed
// into one array: level, promotion step, pieces held, gold and player level. A change in one of
// them redraws the dialog once, whoever caused it, instead of redrawing on each tick.
void OfficerNurturanceDialog::fastTick(double) {
    const auto& record = Officer::instance().getById(officerId_);
    if (onValueChange(
            "state",
            nlohmann::json::array({engine::member(record, "level"), engine::member(record, "change"),
                                   officerText::piecesHeld(officerId_), gold(), Player::instance().level()})))
        redraw();
}

void OfficerNurturanceDialog::redraw() {
    // For an unknown officer the labels are left as they are, since the drawing below needs its
    // table row.
    if (!officerText::known(officerId_)) return;
    const auto stats = Officer::instance().getArt(officerId_);
    drawHead(stats.level, stats.change);
    drawAttributes(stats.level, stats.change, hasPromotion(officerId_, stats.change + 1));
    drawCosts(stats.level, stats.change);
}

void OfficerNurturanceDialog::drawHead(long long level, long long change) {
    if (auto* head = field<OfficerBigHeadUi>("officerBigHeadUi")) head->setOfficerId(officerId_, 1);
    setStringForLabel("officerName", officerText::name(officerId_));
    // The rank follows the name on its line and keeps within the head panel: a long one is set smaller.
    auto* name = field<engine::Label>("officerName");
    if (auto* rank = field<engine::Label>("officerMilltary"); rank && name && rank->parent()) {
        // The left anchor comes first, so that the x set next is the rank's left edge. A name at x
        // 100 with anchor 0.5 and width 80 ends at 140, and with the gap of 12 the rank starts at
        // 152. The same name with anchor 0 would put it at 192.
        rank->setAnchorPoint({0, rank->anchorPoint().y});
        rank->setPosition(
            name->position().x + (1 - name->anchorPoint().x) * name->contentSize().width + kRankGap,
            rank->position().y);
        // The room is measured after the move, because it depends on where the rank now starts.
        // The gap is taken off once more to keep the right edge free.
        TextFit::setText(*rank, officerText::rankTitle(change), TextFit::roomInParent(*rank) - kRankGap);
    }
    const long long country = officerText::country(officerId_);
    setStringForLabel("flagLabel", getlocal("country_" + std::to_string(country)));
    loadTextureForSprite(field<engine::Sprite>("flagSprite"), officerText::flagImage(country));
    setStringForLabel("typeLabel", std::to_string(officerText::quality(officerId_)));
    setStringForLabel("levelLabel",
                      std::to_string(level) + "/" + std::to_string(Officer::instance().getOfficerMaxLv()));
    setStringForLabel("beGoodAtLable", officerText::goodAtText(officerId_));
    setStringForLabel("levelNum1", std::to_string(change));
    const bool promotion = page_ == kPromotionPage;
    setShown(field("ArrowGreenSp"), promotion);
    setShown(field("levelNum2"), promotion);
    // The step after the current one, or the "max" text when the table has none. The label is
    // hidden on the level-up page, though its text is still set.
    setStringForLabel("levelNum2", hasPromotion(officerId_, change + 1) ? std::to_string(change + 1)
                                                                        : getlocal("officer_max"));
}

// The order of officerText::attributes() picks the labels: the first fills cont1 and contAdd1, the
// second cont2 and contAdd2. Changing that order moves values under other titles. The gain is the
// attribute's rate on the level-up page, and on the promotion page what the next step would add at
// the same level. Without a next step there it is cleared, so no old gain stays visible.
void OfficerNurturanceDialog::drawAttributes(long long level, long long change, bool hasNextPromotion) {
    const auto stats = Officer::instance().getArt(officerId_);
    int i = 0;
    for (const auto& attribute : officerText::attributes()) {
        const std::string n = std::to_string(++i);
        const double now = stats.*attribute.value;
        setStringForLabel("cont" + n, whole(now));
        std::string gain;
        if (page_ == kLevelUpPage)
            gain = "+" + whole(stats.*attribute.rate);
        else if (hasNextPromotion)
            gain = "+" + whole(officerText::valueAt(officerId_, attribute, level, change + 1) - now);
        setStringForLabel("contAdd" + n, gain);
    }
    // The level line names the next specialty level still ahead.
    std::string next;
    const auto& limits = engine::member(row(officerId_), "activeLvLimit");
    // The loop stops at the first limit strictly above the level. With limits 20 and 40, level 19
    // names specialty 1 and 20, level 20 names specialty 2 and 40, and level 40 names none and
    // shows the "all" text. A limit that is missing is skipped.
    for (long long index = 1; index <= 2 && next.empty(); ++index)
        if (auto limit = engine::numberOf(listAt(limits, index));
            limit && *limit > static_cast<double>(level))
            next = getlocal("officer_specialty_level", {index, whole(*limit)});
    setStringForLabel("leveldescLable", next.empty() ? getlocal("officer_specialty_all") : next);
    std::string extra;
    // The extra bonus of the next promotion is described on both pages. Its type comes from
    // changeAddId and its amount from changeAddValue at the same step, so the two lists must stay
    // aligned.
    if (hasNextPromotion) {
        const int type = static_cast<int>(
            engine::wholeNumber(promotionColumn(officerId_, "changeAddId", change + 1), "changeAddId")
                .value_or(0));
        extra = getlocal(
            "officer_promotion_adds",
            {getlocal("tank_add_type_" + std::to_string(type)),
             Officer::getOfficerAttrValue(type, promotionColumn(officerId_, "changeAddValue", change + 1))});
    }
    setStringForLabel("nurturanceProAdd1", extra);
}

// Costs are those of the next level and the next step, hence the + 1 on both. Where there is none,
// the label shows dashes or the "max" text rather than a 0 that would read as free.
void OfficerNurturanceDialog::drawCosts(long long level, long long change) {
    const auto cost = levelCost(officerId_, level + 1);
    setStringForLabel("glodCont", cost ? whole(*cost) : "--");
    const long long step = change + 1;
    const bool next = hasPromotion(officerId_, step);
    const double need = promotionColumn(officerId_, "promoteCost", step);
    const double held = officerText::piecesHeld(officerId_);
    if (auto* place = field("linPos"))
        if (auto* figure = dynamic_cast<engine::Label*>(place->getChildByName(kPiecesFigure))) {
            // Holding 30 of 50 pieces reads "30/50" in the short colour; from 50 on it turns
            // white. Without a next step the text is white too, as there is nothing to fall short
            // of.
            figure->setString(next ? whole(held) + "/" + whole(need) : getlocal("officer_max"));
            figure->setTextColor(next && held < need ? kShortColour : engine::Color4B{255, 255, 255, 255});
        }
    // cont7 belongs to the costs but shares its name pattern with the attribute labels, so a
    // seventh attribute would write to the same label.
    setStringForLabel("cont7", next ? whole(promotionColumn(officerId_, "promoteCostGold", step)) : "--");
    setStringForLabel("glodCont2", whole(gold()));
}

void OfficerNurturanceDialog::upButtonClick() {
    upgrade(false);
}

void OfficerNurturanceDialog::autoUpButtonClick() {
    upgrade(true);
}

// The cap and the missing cost row are tested first, because *cost may only be read once a cost
// exists. Both modes need the gold for one level, and holding exactly that amount is enough. The
// automatic flag is only passed on with the command.
void OfficerNurturanceDialog::upgrade(bool automatic) {
    auto& model = Officer::instance();
    const long long level = model.getArt(officerId_).level;
    const auto cost = levelCost(officerId_, level + 1);
    if (level >= model.getOfficerMaxLv() || !cost) {
        CommonDialogTool::tips(getlocal("error_already_max_level"));
        return;
    }
    if (*cost > gold()) {
        CommonDialogTool::tips(getlocal("error_goldNotEnough"));
        return;
    }
    OfficerCommands(requests()).officerUpgrade(officerId_, automatic, [this] { succeeded(false); });
}

// The step must exist before its price is looked at: promotionColumn gives 0 for a missing step,
// and the comparison of pieces would then let it through.
void OfficerNurturanceDialog::changeButtonClick() {
    const long long step = Officer::instance().getArt(officerId_).change + 1;
    if (!hasPromotion(officerId_, step)) {
        CommonDialogTool::tips(getlocal("error_already_max_level"));
        return;
    }
    if (officerText::piecesHeld(officerId_) < promotionColumn(officerId_, "promoteCost", step)) {
        CommonDialogTool::tips(getlocal("officerPice") + getlocal("not_enough"));
        return;
    }
    OfficerCommands(requests()).officerChange(officerId_, [this] { succeeded(true); });
}

void OfficerNurturanceDialog::infoButtonClick() {
    CommonDescDialog(getlocal("officer_piece_title"), getlocal("officer_piece_desc"));
}

// The texts and the head are brought up to date before the effect plays, so it runs over the new
// state. onSuccess_ comes last, when the dialog already shows the result.
void OfficerNurturanceDialog::succeeded(bool promotion) {
    redraw();
    if (auto* head = field<OfficerBigHeadUi>("officerBigHeadUi")) {
        head->refreshOfficerInfo();
        promotion ? head->playPromotionEffect() : head->playLevelUpEffect();
    }
    if (onSuccess_) onSuccess_();
}
