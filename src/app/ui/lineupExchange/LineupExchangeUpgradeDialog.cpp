/*
 * Lets the player look through the formations, put one into use and raise its level.
 * formationType_ holds the picked formation, and formationUnlock is the one redraw for it:
 * building the list, picking a cell and the replies to both requests all end there. It draws the
 * cost, levels, bonuses and button states on each call, and leaves the captions, picture and
 * description to drawCaptionsAndDescription when the pick has changed. The state shown is read
 * from the models at each redraw, not kept here.
 */
#include "app/ui/lineupExchange/LineupExchangeUpgradeDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/itemCfg.h"
#include "app/config/gameConfig/manualCfg.h"
#include "app/config/gameConfig/manualUpgradeCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Matrix.h"
#include "app/models/MatrixFunc.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/camp/CampTankGrowthPageUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "app/ui/lineupExchange/LineupExchangeAchievementDialog.h"
#include "app/ui/lineupExchange/LineupExchangeUpgradeLeftCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, LineupExchangeUpgradeDialog);

namespace {
const engine::Color4B kEnough{0, 255, 0, 255};
const engine::Color4B kRedFallback{255, 0, 0, 255};
const engine::Color4B kOrangeFallback{255, 165, 0, 255};

// The fallback goes along with the named colour into the lookup, so each caller states what to use
// beside the name.
void paint(engine::Label* label, const char* colourName, engine::Color4B fallback) {
    CampTankGrowthPageUi::setColour(label, CampTankGrowthPageUi::colour(colourName, fallback));
}

const nlohmann::json& manualRow(int formation) {
    return manualCfg::row(formation);
}
}  // namespace

LineupExchangeUpgradeDialog::LineupExchangeUpgradeDialog()
    : BaseDialog(uiPath("lineupExchange", "LineupExchangeUpgradeDialog")),
      formationType_(Matrix::instance().currentKey()) {
    // A record that names no formation opens on the first.
    if (formationType_.empty()) formationType_ = Matrix::getMatrixKey().front();
    FLEET_HANDLERS(LineupExchangeUpgradeDialog, achievementButtonClick, enableButtonClick, upgradeButtonClick,
                   explainButtonClick);
}

void LineupExchangeUpgradeDialog::bindLocalString() {
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("maintask_title1"));
    setLocalStringForLabel("levelTitleLabel", "maintask_level");
    setLocalStringForLabel("AchievementLabel", "maintask_current_achievements");
    setLocalStringForButton("achievementButton", "maintask_achievement_title");
    setLocalStringForButton("enableButton", "maintask_enable");
    setLocalStringForButton("upgradeButton", "maintask_upgrade");
    setLocalStringForButton("explainButton", "description");
    buttonAutoWidth(field<engine::Button>("explainButton"));
    // Hidden because it only marks the place: drawCaptionsAndDescription puts the rich text at its
    // position.
    setShown(field("skillContentLabel"), false);
    setSpriteByQuality(field("bgKuangSprite"), 1);
    const int manualQuality = itemCfg::quality(kManualItem);
    setSpriteByQuality(field("kuangBg1Image"), manualQuality);
    setSpriteByQuality(field("kuangBg2Image"), itemCfg::quality(kGoldItem));
    paint(field<engine::Label>("shouCeNamelab"), ("colorQuality" + std::to_string(manualQuality)).c_str(),
          {255, 255, 255, 255});
}

void LineupExchangeUpgradeDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) frame->setBackGroundVisible(true);
    if (auto* panel = field("skillListPanel")) {
        // The list needs the cell size before the first cell exists, so it is asked of the layout
        // by class name.
        const engine::Size cell = BaseUi::getStaticSize(
            "LineupExchangeUpgradeLeftCellUi", uiPath("lineupExchange", "LineupExchangeUpgradeLeftCellUi"));
        listView_ = ListView::create(*panel, cell.width, cell.height, 2);
        listView_->setName("listView");
        // Handed out as a weak pointer, so the field does not keep the list alive after the dialog
        // lets it go.
        setUserField("listView", std::weak_ptr<engine::Node>(listView_));
    }
    skillListView();
    // The jump to the picked formation is put off by kJumpDelay instead of being made while the
    // dialog is still being set up.
    if (listView_) {
        listView_->scheduleOnce(guarded([this](double) { listViewJumpToPercent(); }), kJumpDelay);
    }
}

// Rebuilds the list from nothing. The cell table is cleared with it, so that no entry refers to a
// cell of the former list.
void LineupExchangeUpgradeDialog::skillListView() {
    if (!listView_) return;
    listView_->clear();
    cellTable_.clear();
    for (const std::string& key : Matrix::getMatrixKey()) {
        // The list receives a function that makes the cell, not the cell itself. The key is
        // captured by value because the loop variable is gone if the function runs later, and the
        // selection mark is taken from the pick at the time the cell is made.
        listView_->addCell(guarded([this, key]() -> std::shared_ptr<engine::Node> {
            auto cell = BaseUi::make<LineupExchangeUpgradeLeftCellUi>(
                key, guarded([owner = this](const std::string& picked) { owner->selectFormation(picked); }));
            cell->formationSelected(key == formationType_);
            // The list holds the cell; the table keeps a weak reference for finding it by key.
            cellTable_[key] = cell;
            return cell;
        }));
    }
    formationUnlock();
}

// Scroll position for a formation's row: rows 1 and 2 stay at the left end, 3 goes to 33, 4 to 66,
// and 5 and 6 share 99 near the right end. New rows would fall to 0 until they are given a case.
double LineupExchangeUpgradeDialog::jumpPercent(const std::string& key) {
    switch (Matrix::rowOf(key)) {
        case 3:
            return 33;
        case 4:
            return 66;
        case 5:
        case 6:
            return 99;
        default:
            return 0;
    }
}

void LineupExchangeUpgradeDialog::listViewJumpToPercent() {
    if (listView_) listView_->jumpToPercentHorizontal(jumpPercent(formationType_));
}

// Null when the cell has not been made yet or is already gone. The returned pointer does not keep
// the cell alive, so use it at once and do not store it.
LineupExchangeUpgradeLeftCellUi* LineupExchangeUpgradeDialog::cellFor(const std::string& key) const {
    auto it = cellTable_.find(key);
    return it == cellTable_.end() ? nullptr : it->second.lock().get();
}

void LineupExchangeUpgradeDialog::selectFormation(const std::string& key) {
    // The old cell is unmarked while formationType_ still names it; formationUnlock then marks the
    // new one.
    if (auto* previous = cellFor(formationType_)) previous->formationSelected(false);
    formationType_ = key;
    formationUnlock();
}

// Writes what the next level costs against what the player holds. Manuals are green when there are
// enough and red when not; gold is orange or red by the same test.
void LineupExchangeUpgradeDialog::drawCost(const std::optional<long long>& level) {
    auto* manuals = field<engine::Label>("shouCeNumberlab");
    auto* gold = field<engine::Label>("jinBiNumberlab");
    // The name comes from the item of row 2 of the upgrade table, so it is there even when no cost
    // can be given.
    setStringForLabel(
        "shouCeNamelab",
        getlocal("item_" + engine::valueText(engine::member(manualUpgradeCfg::row(2), "item"))));
    const std::optional<MatrixFunc::Cost> cost = MatrixFunc::levelUpCost(level);
    // With no cost to show, the manuals read as a dash and the gold as the bare word, both in red.
    if (!cost) {
        setStringForLabel("shouCeNumberlab", "--");
        setStringForLabel("jinBiNumberlab", getlocal("gold"));
        paint(manuals, "colorRed", kRedFallback);
        paint(gold, "colorRed", kRedFallback);
        return;
    }
    const long long held = Storage::instance().getItemNumById(cost->item);
    setStringForLabel("shouCeNumberlab", std::to_string(held) + "/" + engine::numberText(cost->count));
    // Holding exactly the cost is enough: with a cost of 5, holding 5 reads 5/5 in green and
    // holding 3 reads 3/5 in red.
    if (held >= cost->count)
        CampTankGrowthPageUi::setColour(manuals, kEnough);
    else
        paint(manuals, "colorRed", kRedFallback);
    setStringForLabel("jinBiNumberlab", engine::numberText(cost->gold) + getlocal("gold"));
    const double playerGold = Player::instance().gold();
    if (playerGold < cost->gold)
        paint(gold, "colorRed", kRedFallback);
    else
        paint(gold, "colorQuality5", kOrangeFallback);
}

// Redraws the dialog for the picked formation and can be called at any time after the fields are
// bound. A formation without a level in the model counts as locked.
void LineupExchangeUpgradeDialog::formationUnlock() {
    const Matrix& matrix = Matrix::instance();
    const std::string& key = formationType_;
    const int row = Matrix::rowOf(key);
    const long long top = MatrixFunc::maxLevel();
    const std::optional<long long> level = matrix.getMaintaskLevel(key);
    const bool unlocked = level.has_value();

    setStringForLabel("skillNameLabel", getlocal("maintask_name_" + key));
    if (auto* cell = cellFor(key)) cell->formationSelected(true);
    drawCost(level);
    setStringForLabel("AchievementNameLabel",
                      std::to_string(matrix.reachedSteps()) + "/" + std::to_string(MatrixFunc::starSteps()));

    // A locked formation is shown at level 1, although it has no level in the model.
    setStringForLabel("level1Label", std::to_string(level.value_or(1)) + "/" + std::to_string(top));
    for (int slot = 1; slot <= 2; ++slot) {
        const std::string index = std::to_string(slot);
        // No value means the slot has no bonus to write; the number label is then left as it is,
        // and its visibility is settled with the captions.
        const std::optional<double> value = MatrixFunc::formationBonus(row, slot, level);
        if (value) setStringForLabel("attrAdd" + index + "Label", engine::numberText(*value));
        // The gain of the next level is shown only for an unlocked formation, and only in a slot
        // that has a bonus.
        const bool showNext = unlocked && value.has_value();
        setShown(field("attrAddNext" + index + "Label"), showNext);
        if (showNext)
            setStringForLabel("attrAddNext" + index + "Label", MatrixFunc::nextGainText(row, slot, level));
    }

    // Enabling makes sense for an unlocked formation that is not already the current one, so the
    // button is disabled in the other cases.
    setButtonDisable(field<engine::Button>("enableButton"), !(unlocked && key != matrix.currentKey()));
    // The test for unlocked comes first because *level may only be read when there is a level.
    // With a highest level of 20, level 19 can still rise and level 20 cannot.
    setButtonDisable(field<engine::Button>("upgradeButton"), !(unlocked && *level < top));

    // Captions, picture and description are rebuilt only when the pick differs from the one drawn
    // last; a gained level changes the numbers above and leaves these in place.
    if (key != drawnKey_) {
        drawnKey_ = key;
        drawCaptionsAndDescription(key, unlocked);
    }
}

void LineupExchangeUpgradeDialog::drawCaptionsAndDescription(const std::string& key, bool unlocked) {
    const nlohmann::json& cfg = manualRow(Matrix::rowOf(key));
    for (int slot = 1; slot <= 2; ++slot) {
        const std::string index = std::to_string(slot);
        const nlohmann::json& type = listAt(engine::member(cfg, "type"), slot);
        // A type that is 0, or is not a number, marks an unused slot, and its caption and number
        // are hidden.
        const bool used = engine::numberOr(type, 0) != 0;
        setShown(field("attrAddTitle" + index + "Label"), used);
        setShown(field("attrAdd" + index + "Label"), used);
        if (used)
            setStringForLabel("attrAddTitle" + index + "Label",
                              Matrix::getAddAttribute(type, listAt(engine::member(cfg, "target"), slot)) +
                                  getlocal("symbol_Colon"));
    }
    auto* picture = field<engine::Sprite>("lineupExchangeSprite");
    loadTextureForSprite(picture, LineupExchangeUpgradeLeftCellUi::picture(key));
    // The picture is shared by the formations, so the grey of a locked one has to be taken off as
    // well as put on.
    unlocked ? greyOff(picture) : greyOn(picture);

    // The former description is taken out before the checks below, so a return there cannot leave
    // the text of another formation on screen.
    if (labelDesc_) labelDesc_->removeFromParent();
    labelDesc_.reset();
    auto* panel = field("attributionPanel");
    auto* anchor = field("skillContentLabel");
    if (!panel || !anchor) return;
    // The text runs from the anchor to the panel's right edge less the margin: a panel 600 wide
    // with the anchor at x 40 leaves 560 minus kDescriptionMargin.
    const double width = panel->contentSize().width - anchor->position().x - kDescriptionMargin;
    // Locked and unlocked formations have separate texts, chosen by the have or no part of the
    // key.
    auto text = RichTextNode::create(
        engine::Size{width, kDescriptionHeight},
        getlocal((unlocked ? "maintask_description_have_" : "maintask_description_no_") + key), "",
        kDescriptionFontSize, 0, engine::Color3B{255, 255, 255});
    // Anchored at its top left corner, the text grows downwards from the hidden label's position.
    text->setAnchorPoint({0, 1});
    text->setPosition(anchor->position());
    text->setName("labelDesc");
    panel->addChild(text);
    labelDesc_ = text;
}

void LineupExchangeUpgradeDialog::enableButtonClick() {
    requests().matrixEnable(formationType_, [this](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        CommonDialogTool::tips(getlocal(ok ? "maintask_enable_success" : "maintask_enable_failure"));
        // Redraws after a failure too, so the buttons and numbers follow the model whatever the
        // answer was.
        formationUnlock();
    });
}

void LineupExchangeUpgradeDialog::upgradeButtonClick() {
    // The tutorial moves on at the tap itself, even if the checks below refuse the upgrade.
    setNextUserLead();
    const std::optional<long long> level = Matrix::instance().getMaintaskLevel(formationType_);
    // A locked formation cannot rise; the button is greyed for it.
    if (!level) return;
    const std::optional<MatrixFunc::Cost> cost = MatrixFunc::levelUpCost(level);
    // Without a cost there is no item to count, so 0 is passed on and levelUpRefusal decides from
    // the level.
    const double held = cost ? static_cast<double>(Storage::instance().getItemNumById(cost->item)) : 0;
    // Player level, formation level, manuals and gold are checked here first; a refusal shows its
    // reason and sends no request.
    if (auto refusal =
            MatrixFunc::levelUpRefusal(Player::instance().level(), level, held, Player::instance().gold())) {
        CommonDialogTool::tips(getlocal(*refusal));
        return;
    }
    requests().matrixUpgrade(formationType_, [this](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        CommonDialogTool::tips(getlocal(ok ? "maintask_upgrade_success" : "maintask_upgrade_failure"));
        // Draws the formation picked when the reply arrives, which can differ from the upgraded
        // one if the player chose another cell in between.
        formationUnlock();
    });
}

void LineupExchangeUpgradeDialog::explainButtonClick() {
    const std::string title = getlocal("maintask_explain_title");
    // The message box gets the same title and an empty button list, and takes the panel as its
    // content node.
    auto explanation = BaseUi::make<CommonExplainUi>(title, getlocal("maintask_explain_content"));
    BaseUi::make<CommonMsgBoxDialog>(title, std::vector<CommonMsgBoxDialog::Button>{},
                                     CommonMsgBoxDialog::Content{std::shared_ptr<engine::Node>(explanation)})
        ->show();
}

void LineupExchangeUpgradeDialog::achievementButtonClick() {
    // Makes a new dialog at each tap, so it starts from the steps reached at that moment.
    BaseUi::make<LineupExchangeAchievementDialog>()->show();
}
