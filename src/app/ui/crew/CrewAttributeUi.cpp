/*
 * Draws one crew member and sends its growth requests. The host's initDataUi() stores the id and
 * the view, and readMember() copies level, rank, quality and pieces into fields. fastTick()
 * rebuilds the labels from those fields and from the player's current gold and credit. The click
 * handlers check the cost locally, send a request and, once it succeeds, refresh the field
 * concerned from the owned record, which the next tick then shows. Unloading and composing are
 * reported to the host through callBack_.
 */
#include "app/ui/crew/CrewAttributeUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/crewBaseCfg.h"
#include "app/config/gameConfig/crewCfg.h"
#include "app/config/gameConfig/crewLevelCfg.h"
#include "app/config/gameConfig/crewRankCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpener.h"
#include "app/models/Crew.h"
#include "app/models/MilitaryRank.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/crew/CrewAnagenesisDialog.h"
#include "app/ui/crew/CrewIconSkillUi.h"
#include "app/ui/crew/CrewRules.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"

// Made by name with no arguments, or with [crew id, view] to show that member at once.
const engine::ClassRegistrar<BaseUi> registrar{
    "CrewAttributeUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // Without a crew id the panel stays empty until a host calls initDataUi(); a missing view
        // number means the owned view.
        auto panel = BaseUi::make<CrewAttributeUi>();
        if (!listAt(args, 1).is_null())
            panel->initDataUi(listAt(args, 1), static_cast<int>(engine::wholeOr(listAt(args, 2), 1, "view")),
                              true);
        return panel;
    }};
const DevOpener devOpener{
    "CrewAttributeUi",
    {.arguments = {{"crewId", DevOpener::Kind::Text, true}, {"view", DevOpener::Kind::Number, true}},
     .sample = "c1,1"}};

namespace {

// Stands in the need label when there is no next step to pay for; such a row is drawn green.
constexpr const char* kNoNeed = "/--";

// The captions and their keys, each followed by the edition's colon.
constexpr std::pair<const char*, const char*> kCaptions[] = {
    {"nameLable", "arenaName"},           {"levelLable", "level"},
    {"countryLable", "countryFont"},      {"qualityLable", "class"},
    {"pointLable", "pointFont"},          {"rankMilitaryLable", "commandCenter_TabMilitaryRank"},
    {"attributeLable1", "attributeFont"}, {"CrewPeculiarityLable", "PeculiarityFont"},
};
// Each value label and the caption it follows.
constexpr std::pair<const char*, const char*> kValues[] = {
    {"nameFont", "nameLable"},       {"levelFont", "levelLable"},   {"countryFont", "countryLable"},
    {"qualityFont", "qualityLable"}, {"pointFont", "pointLable"},   {"rankMilitaryFont", "rankMilitaryLable"},
    {"attriFont1", "attriLable1"},   {"attriFont2", "attriLable2"},
};
constexpr const char* kHoldings[] = {"goldNumber1",      "goldNumber2",         "patchCrewNumber1",
                                     "patchCrewNumber2", "militaryRnakNumber1", "militaryRnakNumber2"};
// Shown only in the owned view; the piece view shows the compose part instead.
constexpr const char* kOwnedOnly[] = {"goldButton",          "UpLevleCheckBox",    "LevelUpFont",
                                      "crewButton",          "MilitaryButton",     "unladeButton",
                                      "levelLable",          "levelFont",          "goldSp",
                                      "goldNumber1",         "goldNumber2",        "CrewSp",
                                      "patchCrewNumber1",    "patchCrewNumber2",   "MilitarySp",
                                      "militaryRnakNumber1", "militaryRnakNumber2"};
// setVisibility() switches these opposite to kOwnedOnly, and fastTick() hides them again once the
// member is owned.
constexpr const char* kPieceOnly[] = {"compoundButton", "crewHechangNumber", "crewHechangNumber2"};

void colourLabel(engine::Label* label, engine::Color3B colour) {
    if (label) label->setTextColor({colour.r, colour.g, colour.b, 255});
}

}  // namespace

// The five button handlers are listed here by name; the auto-level box is not a button and gets
// its listener in bindUiEvent().
CrewAttributeUi::CrewAttributeUi() : BaseUi(uiPath("crew", "CrewAttributeUi")) {
    FLEET_HANDLERS(CrewAttributeUi, goldButtonClick, crewButtonClick, MilitaryButtonClick, unladeButtonClick,
                   compoundButtonClick);
}

// The event type is ignored: whichever event the box sends, LevelCheckBoxEvent() decides the state
// and writes it back to the box.
void CrewAttributeUi::bindUiEvent() {
    if (auto* box = field<engine::CheckBox>("UpLevleCheckBox"))
        box->addEventListener(
            [this](engine::CheckBox&, engine::CheckBox::EventType) { LevelCheckBoxEvent(); });
}

// Sets the fixed texts and empties every value label. initDataUi() calls it again when there is no
// member to show, so it has to stay repeatable.
void CrewAttributeUi::bindLocalString() {
    for (const auto& [label, key] : kCaptions)
        setStringForLabel(label, CrewRules::caption(key));
    setLocalStringForButton("goldButton", "upgrade");
    setLocalStringForButton("crewButton", "militaryRank_Advanced");
    setLocalStringForButton("MilitaryButton", "worldNpc_effectIn");
    setLocalStringForButton("unladeButton", "unload");
    setLocalStringForButton("compoundButton", "paper_compose_tab");
    setLocalStringForLabel("LevelUpFont", "autoUpgrade");
    for (const auto& [value, caption] : kValues)
        setStringForLabel(value, "");
    setStringForLabel("attriLable1", "");
    setStringForLabel("attriLable2", "");
    for (const char* holding : kHoldings)
        setStringForLabel(holding, "");
    // Hidden until fastTick() has compared the pieces held with the cost.
    setShown(findField("CrewButtonRedPoint"), false);
    if (auto* name = field<engine::Label>("nameFont")) name->setFontName(getFont(1));
}

// Takes the id as text whatever its JSON type. The ids 0 and false turn into the empty string,
// which hasMember() reads as no member. The stored id and view must be set before readMember() and
// setVisibility(), since both choose by them.
void CrewAttributeUi::initDataUi(const nlohmann::json& id, int isOrNo, bool showOrFales) {
    showId_ = id.is_string() ? id.get<std::string>() : engine::valueText(id);
    if (showId_ == "0" || showId_ == "false") showId_.clear();
    isOrNo_ = isOrNo;
    showOrFales_ = showOrFales;
    // With no member fastTick() returns at once, so the previous member's texts have to be emptied
    // here or they would stay on the panel.
    if (!hasMember())
        bindLocalString();
    else
        readMember();
    setVisibility();
    setShown(findField("AttributeBackground"), showOrFales_);
}

// The owned view takes rank, quality and level from the player's record, each 1 when missing. The
// piece view ignores any record and takes the quality from the member's config row.
void CrewAttributeUi::readMember() {
    if (ownedView()) {
        const nlohmann::json& held = CrewRules::owned(showId_);
        ShowRank_ = engine::wholeOr(engine::member(held, "rank"), 1, "rank");
        ShowQuality_ = engine::wholeOr(engine::member(held, "quality"), 1, "quality");
        ShowLevel_ = engine::wholeOr(engine::member(held, "level"), 1, "level");
    } else {
        ShowRank_ = 1;
        ShowQuality_ = engine::wholeOr(engine::member(crewCfg::get(showId_), "quality"), 1, "quality");
        ShowLevel_ = 1;
    }
    // Pieces and attribute types are read in both views, because the compose row and the attribute
    // rows need them as well.
    ShowIdNumber_ = CrewRules::piecesHeld(showId_);
    crewAddType1_ = CrewRules::attributeType(showId_, 1);
    crewAddType2_ = CrewRules::attributeType(showId_, 2);
}

// Shows one view's widgets and hides the other's, then takes away what the major member, or an
// empty panel, has no use for. The last step must follow the first loop, which would otherwise
// show those widgets again.
void CrewAttributeUi::setVisibility() {
    const bool owned = ownedView();
    for (const char* name : kOwnedOnly)
        setShown(findField(name), owned);
    for (const char* name : kPieceOnly)
        setShown(findField(name), !owned);
    if (owned && (!hasMember() || CrewRules::isMajor(showId_)))
        for (const char* name : {"goldButton", "UpLevleCheckBox", "LevelUpFont", "MilitaryButton"})
            setShown(findField(name), false);
}

void CrewAttributeUi::drawPair(const char* held, const char* need, const std::string& heldText,
                               const std::string& needText, bool enough) {
    setStringForLabel(held, heldText);
    setStringForLabel(need, needText);
    colourLabel(field<engine::Label>(held), enough ? CrewRules::green() : CrewRules::red());
    // The need label is placed only after both texts are set, so that it follows the number now
    // shown.
    CrewRules::placeAfter(field(need), field(held));
}

// Runs every frame, so gold and credit are read afresh and a change shows without any notice.
// Level, quality, rank and pieces come from the fields instead, and move only through initDataUi()
// or a successful request.
void CrewAttributeUi::fastTick(double) {
    if (!hasMember()) return;
    const nlohmann::json& row = crewCfg::get(showId_);
    const bool major = CrewRules::isMajor(showId_);

    // The major member bears the player's own nickname; the others have a name text under their
    // id.
    setStringForLabel("nameFont", major ? Player::instance().nickname() : getlocal("crewName_" + showId_));
    colourLabel(field<engine::Label>("nameFont"),
                CrewRules::colour("colorQuality" + std::to_string(ShowQuality_), {255, 255, 255}));
    const std::string majorNeed = engine::valueText(crewBaseCfg::get("majorNeed"));
    const std::string piece =
        major ? "ccs/UiImages/icon/item_" + majorNeed + ".png" : "ccs/UiImages/crew/MembersFragment.png";
    if (auto* sprite = field<engine::Sprite>("CrewSp"))
        onValueChange("piecePicture", piece, [sprite, &piece, major] {
            loadTextureForSprite(sprite, piece);
            sprite->setScale(major ? kMajorPieceScale : 1);
        });

    setStringForLabel("levelFont", std::to_string(ShowLevel_));
    setStringForLabel("countryFont",
                      getlocal("country_" + engine::valueText(engine::member(row, "country"))));
    setStringForLabel("qualityFont", std::to_string(ShowQuality_));
    CrewRules::placeAfter(field("StarIcon"), field("qualityFont"));
    setStringForLabel("pointFont", getlocal("crewPoint_" + engine::valueText(engine::member(row, "pos"))));
    setStringForLabel("rankMilitaryFont", getlocal("militaryRank_Name" + std::to_string(ShowRank_)));

    const double gold = Player::instance().gold();
    // The price of a step is kept in the row of the level it leads to: a member at level 5 reads
    // row 6.
    const nlohmann::json& nextLevel = crewLevelCfg::get(std::to_string(ShowLevel_ + 1));
    const double maxLevel = engine::numberOr(gameCfg::get("maxPlayerLevel"), 0);
    const auto goldNeed = engine::numberOf(engine::member(nextLevel, "upNeedGold"));
    // True only when a price was found and the level is below maxPlayerLevel, so *goldNeed is read
    // only when it holds a value. With a price of 500 and 450 gold the need reads "/500" and the
    // held number is red; at the top level it reads "/--" in green.
    const bool goldRow = goldNeed && static_cast<double>(ShowLevel_) < maxLevel;
    drawPair("goldNumber1", "goldNumber2", utilsNumTranslateThousand(gold),
             goldRow ? "/" + engine::numberText(*goldNeed) : kNoNeed, !goldRow || gold >= *goldNeed);

    // No value means there is no higher quality. The row then counts as paid for, but the red
    // point below also asks for a real cost, so it stays hidden at the top quality.
    const auto qualityNeed = CrewRules::upNeed(showId_, ShowQuality_ + 1);
    const bool piecesEnough = !qualityNeed || ShowIdNumber_ >= *qualityNeed;
    drawPair("patchCrewNumber1", "patchCrewNumber2", std::to_string(ShowIdNumber_),
             qualityNeed ? "/" + std::to_string(*qualityNeed) : kNoNeed, piecesEnough);
    setShown(findField("CrewButtonRedPoint"), qualityNeed && piecesEnough);

    const long long comNeed = engine::wholeOr(engine::member(row, "comNeed"), 0, "comNeed");
    drawPair("crewHechangNumber", "crewHechangNumber2", std::to_string(ShowIdNumber_),
             "/" + std::to_string(comNeed), ShowIdNumber_ >= comNeed);

    const double credit = engine::numberOr(MilitaryRank::instance().getMilitaryExploit(), 0);
    const auto creditNeed =
        engine::numberOf(engine::member(crewRankCfg::get(std::to_string(ShowRank_ + 1)), "credit"));
    // The next rank's row must have a credit price and the member must still be below its own
    // maxrank. With a maxrank of 4, a member at rank 4 gets "/--" even if the table has a row 5.
    const bool rankRow =
        creditNeed && ShowRank_ < engine::wholeOr(engine::member(row, "maxrank"), 0, "maxrank");
    drawPair("militaryRnakNumber1", "militaryRnakNumber2", utilsNumTranslateThousand(credit),
             rankRow ? "/" + engine::numberText(*creditNeed) : kNoNeed, !rankRow || credit >= *creditNeed);

    for (int k = 1; k <= 2; ++k) {
        const std::string caption = "attriLable" + std::to_string(k);
        const std::string value = "attriFont" + std::to_string(k);
        setStringForLabel(
            caption,
            CrewRules::caption("tank_add_type_" + std::to_string(k == 1 ? crewAddType1_ : crewAddType2_)));
        setStringForLabel(value, CrewRules::valueText(CrewRules::attributeValue(showId_, k, ShowQuality_,
                                                                                ShowLevel_, ShowRank_)));
        CrewRules::placeAfter(field(value), field(caption));
    }
    // Repeated each frame after all texts are written, because captions and values may have
    // changed their length.
    for (const auto& [value, caption] : kValues)
        CrewRules::placeAfter(field(value), field(caption));

    auto* unload = field<engine::Button>("unladeButton");
    // Only a member with a seat in a line-up can be unloaded.
    setButtonDisable(unload, !CrewRules::seatOf(showId_));

    // setShowSkill() throws away the icons and makes new ones, so it must not run every frame;
    // AmemberId_ remembers for which member it last ran.
    if (showId_ != AmemberId_) {
        AmemberId_ = showId_;
        setShowSkill();
    }

    if (!ownedView()) {
        setShown(findField("compoundButton"), true);
        setShown(findField("crewHechangNumber"), true);
        setShown(findField("crewHechangNumber2"), true);
        setShown(unload, false);
        setButtonDisable(field<engine::Button>("compoundButton"), ShowIdNumber_ < comNeed);
        // Ownership can begin while the piece view is open, for instance after composing. The
        // check comes after the three widgets are shown, so for an owned member hiding has the
        // last word.
        if (CrewRules::owned(showId_).is_object())
            for (const char* name : kPieceOnly)
                setShown(findField(name), false);
    }
}

// Fills the specialty slots in the order CrewRules::specialties() gives them. fastTick() calls it
// when the member changes. A quality rise keeps the same id, so crewButtonClick() has to call it
// itself.
void CrewAttributeUi::setShowSkill() {
    if (!crewCfg::has(showId_)) return;
    const auto keys = CrewRules::specialties(showId_);
    const long long ownedQuality =
        engine::wholeOr(engine::member(CrewRules::owned(showId_), "quality"), 0, "quality");
    for (int i = 1; i <= kSkillSlots; ++i) {
        auto* slot = field("crewSkillPanel" + std::to_string(i));
        if (!slot) continue;
        // Emptied before the count is checked, so slots beyond the new member's specialties lose
        // their old icons. With two specialties, slots 1 and 2 are filled while 3 and 4 end up
        // empty.
        slot->removeAllChildren();
        if (static_cast<std::size_t>(i) > keys.size()) continue;
        const auto& [key, quality] = keys[i - 1];
        // The piece view locks every icon. In the owned view a member of quality 3 has a specialty
        // of quality 2 open and one of quality 4 locked.
        const bool locked = !ownedView() || ownedQuality < quality;
        auto icon = BaseUi::make<CrewIconSkillUi>(key, quality, locked);
        icon->setAnchorPoint({0.5, 0.5});
        icon->setPosition(slot->contentSize().width / 2, slot->contentSize().height / 2);
        slot->addChild(icon);
    }
}

// Automatic levelling needs a non-zero autoCrewUp in the row of the player's VIP level. When it is
// 0, the tip names the lowest VIP level whose value is 2 and the flag is switched off; otherwise
// each event flips the flag.
void CrewAttributeUi::LevelCheckBoxEvent() {
    const nlohmann::json& row = vipCfg::get(std::to_string(Player::instance().vip()));
    if (engine::wholeOr(engine::member(row, "autoCrewUp"), 0, "autoCrewUp") == 0) {
        for (long long level = 1; level <= vipCfg::highestLevel(); ++level)
            if (engine::wholeOr(engine::member(vipCfg::get(std::to_string(level)), "autoCrewUp"), 0,
                                "autoCrewUp") == 2) {
                CommonDialogTool::tips(getlocal("vipLevelUnlock", {level}));
                break;
            }
        isAutoLevel_ = false;
    } else {
        isAutoLevel_ = !isAutoLevel_;
    }
    // The box is set from the flag and not the other way round, so a refused tick does not stay
    // visible.
    if (auto* box = field<engine::CheckBox>("UpLevleCheckBox")) box->setSelected(isAutoLevel_);
}

// A member may not pass the player's own level: with a player at level 20, a member at 19 can
// still rise and one at 20 is refused. The price is checked next, and only then is the request
// sent, with the auto flag deciding how the server levels.
void CrewAttributeUi::goldButtonClick() {
    if (!hasMember()) return;
    if (static_cast<double>(ShowLevel_) >= Player::instance().level()) {
        CommonDialogTool::tips(getlocal("error_already_max_level"));
        return;
    }
    const auto need =
        engine::numberOf(engine::member(crewLevelCfg::get(std::to_string(ShowLevel_ + 1)), "upNeedGold"));
    // Without a next row the member stands at the table's highest level.
    if (!need) {
        CommonDialogTool::tips(getlocal("error_already_max_level"));
        return;
    }
    if (Player::instance().gold() < *need) {
        CommonDialogTool::tips(getlocal("error_goldNotEnough"));
        return;
    }
    const std::string id = showId_;
    requests().uplevel(id, isAutoLevel_, onSuccess([this, id](const nlohmann::json&) {
                           CommonDialogTool::tips(getlocal("upgrade_success"));
                           // Read back from the owned record rather than counted up by one, since
                           // automatic levelling may gain several levels. If the record has no
                           // level, the old number stays.
                           ShowLevel_ = engine::wholeOr(engine::member(CrewRules::owned(id), "level"),
                                                        ShowLevel_, "level");
                       }));
}

// Pays with pieces, and the cost of the next quality comes from CrewRules::upNeed(). The count
// compared is the ShowIdNumber_ that the panel displays. The major member pays with an item
// instead of fragments, hence its own wording when there are too few.
void CrewAttributeUi::crewButtonClick() {
    if (!hasMember()) return;
    const auto need = CrewRules::upNeed(showId_, ShowQuality_ + 1);
    if (!need) {
        CommonDialogTool::tips(getlocal("crewQualityIsMax"));
        return;
    }
    if (ShowIdNumber_ < *need) {
        CommonDialogTool::tips(
            getlocal(CrewRules::isMajor(showId_) ? "crewError_tipsFont" : "crew_tips_no_qualit"));
        return;
    }
    const std::string id = showId_;
    requests().upquality(
        id, onSuccess([this, id](const nlohmann::json&) {
            // The new quality must be in the field before the dialog is built, because the dialog
            // takes it as the quality after the rise and subtracts one for the old side.
            ShowQuality_ =
                engine::wholeOr(engine::member(CrewRules::owned(id), "quality"), ShowQuality_, "quality");
            ShowIdNumber_ = CrewRules::piecesHeld(id);
            setShowSkill();
            BaseUi::make<CrewAnagenesisDialog>(nlohmann::json{{"Cid", id}, {"Quality", ShowQuality_}})
                ->show();
            CommonDialogTool::tips(getlocal("crewJinjieChenggong"));
        }));
}

// Checks in the order player level, rank limit, credit, so the tip names the first obstacle. The
// rank limit is met either by a missing next row or by the member's own maxrank.
void CrewAttributeUi::MilitaryButtonClick() {
    if (!hasMember()) return;
    const long long needLevel = engine::wholeOr(crewBaseCfg::get("rankNeedLv"), 0, "rankNeedLv");
    if (Player::instance().level() < static_cast<double>(needLevel)) {
        CommonDialogTool::tips(getlocal("crewError_milltaryRnakNeedLevel", {needLevel}));
        return;
    }
    const nlohmann::json& next = crewRankCfg::get(std::to_string(ShowRank_ + 1));
    const long long maxRank = engine::wholeOr(engine::member(crewCfg::get(showId_), "maxrank"), 0, "maxrank");
    if (!next.is_object() || ShowRank_ >= maxRank) {
        CommonDialogTool::tips(getlocal("militaryRank_MaxMilitaryLV"));
        return;
    }
    // A next row without a credit price counts as costing 0 here.
    if (engine::numberOr(MilitaryRank::instance().getMilitaryExploit(), 0) <
        engine::numberOr(engine::member(next, "credit"), 0)) {
        CommonDialogTool::tips(getlocal("error_militaryNotEnough"));
        return;
    }
    const std::string id = showId_;
    requests().uprank(id, onSuccess([this, id](const nlohmann::json&) {
                          ShowRank_ = engine::wholeOr(engine::member(CrewRules::owned(id), "rank"), ShowRank_,
                                                      "rank");
                          CommonDialogTool::tips(getlocal("upgrade_success"));
                      }));
}

// Takes the member out of its seat; a member without one sends nothing.
void CrewAttributeUi::unladeButtonClick() {
    if (!hasMember()) return;
    const auto seat = CrewRules::seatOf(showId_);
    if (!seat) return;
    // Kept for the reply, when the member no longer sits there and seatOf() could not give the
    // position back.
    const int position = seat->first;
    // Handles the whole reply itself instead of using onSuccess(), so that a failure can show its
    // own tip.
    requests().downcrew(position, seat->second, [this, position](const engine::Reply& reply) {
        if (!base().checkServerData(reply).first) {
            CommonDialogTool::tips(getlocal("crewunladeButton_error"));
            return;
        }
        // The host hears of the unload first; then the camp dialog, if it is open, gets the
        // current crew list of the same position.
        if (callBack_) callBack_(2);
        if (auto crew = BaseDialog::getDialogForName("CrewCampDialog"))
            crew->setUserField("TankCrew", CrewRules::crewListOf(position));
    });
}

// Sends no request: the host receives 1 and does the composing. Without a callback the press has
// no effect.
void CrewAttributeUi::compoundButtonClick() {
    if (callBack_) callBack_(1);
}
