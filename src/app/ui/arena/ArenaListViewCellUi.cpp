/*
 * Fills and drives one ladder row. The constructor reads the entry into a rival and picks the
 * side; bindUiNode then shows that side's panel and calls setInfo, which gathers name, level,
 * rank, score and ship and hands them to the nodes. Node names are put together from the side and
 * a base name, so the same code serves both halves of the layout. After that, ticks refresh only
 * the countdown of the player's own row, and a click ends in a notice, the token dialog or the
 * confirmation box.
 */
#include "app/ui/arena/ArenaListViewCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/arenaNpcCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/npcCfg.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/dev/DevOpener.h"
#include "app/models/Arena.h"
#include "app/models/Tank.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/arena/ArenaBuyItemDialog.h"
#include "app/ui/arena/ArenaMsgBoxContentUi.h"
#include "app/ui/arena/ArenaShips.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Label.h"

namespace {

constexpr double kDay = 86400;
constexpr long long kPlainRankFrom = 100;
constexpr long long kDigitRanks = 3;
// Taken off the anchor's y for the font label only: with the anchor at y 40 the label sits at 35,
// while a digit picture stays at 40.
constexpr double kFontDrop = 5;
// Doubles as the fallback section for a rank whose index falls outside 1 to 4.
constexpr int kSections = 4;
constexpr double kPedestalFrameSeconds = 0.125;
constexpr const char* kPedestalFrames = "ccs/UiImages/common/battle_xuanzhong%s.png";
constexpr const char* kRankDigits = "#ccs/UiImages/common/battle_img_shuzi%02d.png";
constexpr const char* kSectionPlate = "ccs/UiImages/commonBg/commonBg_section_%02d.png";

// Made by name from [entry, position, count].
const engine::ClassRegistrar<BaseUi> registrar{
    "ArenaListViewCellUi", [](const nlohmann::json& args) {
        // Arguments that are not an array count as an empty list. A missing position or count
        // becomes 1, which gives a left-hand row without an arrow.
        const nlohmann::json& list = engine::arrayOr(args);
        const auto number = [&list](std::size_t at, long long fallback) {
            return at < list.size() ? engine::wholeOr(list[at], fallback) : fallback;
        };
        return BaseUi::make<ArenaListViewCellUi>(list.empty() ? nlohmann::json() : list[0],
                                                 static_cast<int>(number(1, 1)),
                                                 static_cast<int>(number(2, 1)));
    }};
// A computer rival of the challenge list the arena's rank section sends, the second of five.
const DevOpener devOpener{"ArenaListViewCellUi",
                          {.arguments = {{"entry", DevOpener::Kind::Json},
                                         {"position", DevOpener::Kind::Number, true},
                                         {"count", DevOpener::Kind::Number, true}},
                           .sample = "[5,2,39000,238],2,5"}};

std::string numbered(const char* pattern, long long number) {
    return FrameAnimation::frameName(pattern, static_cast<int>(number));
}

}  // namespace

// An entry that cannot be read becomes a default ArenaRival instead of failing, so the row is
// still built. Position 1 goes left, 2 right, 3 left again.
ArenaListViewCellUi::ArenaListViewCellUi(nlohmann::json entry, int position, int count)
    : BaseListViewCellUi(uiPath("arena", "ArenaListViewCellUi")),
      rival_(ArenaRival::from(entry).value_or(ArenaRival{})),
      position_(position),
      count_(count),
      flipText_(position % 2 == 1 ? "left" : "right") {
    FLEET_HANDLERS(ArenaListViewCellUi, actionButtonClick);
    setName("arena rank " + std::to_string(rival_.rank));
}

// Defined here because the header only forward-declares FrameAnimation, and destroying the
// unique_ptr needs the full type.
ArenaListViewCellUi::~ArenaListViewCellUi() = default;

engine::Node* ArenaListViewCellUi::sideNode(const std::string& baseName) const {
    return findField(flipText_ + baseName);
}

void ArenaListViewCellUi::bindUiNode() {
    // Both panels are hidden first, so that only the one on this row's side ends up visible.
    setShown(field("leftPanel"), false);
    setShown(field("rightPanel"), false);
    setShown(sideNode("Panel"), true);
    setShown(sideNode("Arrow"), position_ != count_);
    const std::string badge = "languageRes/" + getPlatLanguage() + "/common/arena_img_paiming.png";
    // Both sides get the badge in the current language; setInfo later decides whether the one on
    // the visible side is shown.
    for (const char* side : {"leftMyRank", "rightMyRank"})
        if (auto* sprite = dynamic_cast<engine::Sprite*>(findField(side)))
            loadTextureForSprite(sprite, badge);
    setInfo();
}

void ArenaListViewCellUi::setInfo() {
    if (rival_.kind == ArenaRival::kNpc) {
        cellInfoName_ = arena::npcName(rival_.npcNumber());
        // A computer rival without a configured level keeps the value already held, which is 1 on
        // the first call.
        cellInfoLevel_ = arenaNpcCfg::level(rival_.npcNumber()).value_or(cellInfoLevel_);
    } else {
        cellInfoName_ = rival_.nickname();
        cellInfoLevel_ = rival_.level();
    }
    // Must be stored before setSectionInfo runs, as that method reads the member and takes no
    // argument.
    cellInfoRank_ = rival_.rank;
    cellInfoReward_ = rival_.score;
    if (rival_.kind == ArenaRival::kNpc) {
        getNpcInfoData();
    } else {
        getTargetInfoData();
    }

    const std::string side = flipText_;
    setStringForLabel(side + "Level", getlocal("level") + ":" + std::to_string(cellInfoLevel_));
    setStringForLabel(side + "Name", cellInfoName_);
    setStringForLabel(side + "Number", getlocal("arena_rank_reward"));
    setStringForLabel(side + "Number2", getlocal("integral") + engine::valueText(cellInfoReward_));
    auto* caption = field<engine::Label>(side + "Number");
    auto* score = field<engine::Label>(side + "Number2");
    // The two texts are joined end to end, so this has to follow the setStringForLabel calls that
    // fix their widths. On the left the score moves: a caption at x 100 and 80 wide puts it at
    // 180. On the right the caption moves: a score at x 400 and 60 wide puts it at 340.
    if (caption && score) {
        if (flipText_ == "left") {
            score->setPosition({caption->position().x + caption->contentSize().width, score->position().y});
        } else {
            caption->setPosition({score->position().x - score->contentSize().width, caption->position().y});
        }
    }

    setRank(cellInfoRank_);
    isMyCell_ = rival_.mine;
    setShown(sideNode("MyRank"), isMyCell_);
    setShown(sideNode("Time"), isMyCell_);
    if (isMyCell_) {
        if (auto* select = dynamic_cast<engine::Sprite*>(sideNode("Select"))) {
            // The animation takes a shared pointer while the lookup gives a raw one, hence
            // shared_from_this, which requires that the sprite is already owned by a shared_ptr.
            // The member keeps the animation alive after this method returns.
            pedestal_ = std::make_unique<FrameAnimation>(
                std::static_pointer_cast<engine::Sprite>(select->shared_from_this()));
            pedestal_->play(kPedestalFrames, 1, 4, kPedestalFrameSeconds, -1);
        }
        lastTime();
    }
    setSectionInfo();
}

// Follows two tables: the first `pos` value of the rival's arenaNpcCfg row is a key into npcCfg,
// whose entry names the ship. If either step finds nothing, it logs the reason and leaves the
// picture and ship name as they are.
void ArenaListViewCellUi::getNpcInfoData() {
    const std::string key =
        engine::valueText(listAt(engine::member(arenaNpcCfg::row(rival_.npcNumber()), "pos"), 1));
    if (key.empty()) {
        engine::log("Arena: computer rival ", rival_.npcNumber(), " has no ship in its first slot");
        return;
    }
    const auto ship = npcCfg::ship(key);
    if (!ship) {
        engine::log("Arena: npcCfg has no ship ", key);
        return;
    }
    showShip(ship->shipId, arena::typeQuality(ship->shipId), getlocal("tank" + ship->shipId));
}

// With no occupied slot showShip is not called, so the layout's picture and text stay. The refit
// affects the name and quality but not the picture, which is chosen by ship id alone.
void ArenaListViewCellUi::getTargetInfoData() {
    // Every occupied slot in turn sets the ship, so the highest occupied slot's ship is the one shown.
    for (long long slot = 1; slot <= 8; ++slot) {
        const auto troop = rival_.troopAt(slot);
        if (!troop) continue;
        showShip(troop->shipId, arena::shipQuality(troop->shipId, troop->refit),
                 arena::shipName(troop->shipId, troop->refit));
    }
}

// The picture and the name are handled separately, so a layout that lacks one of them still gets
// the other.
void ArenaListViewCellUi::showShip(const std::string& shipId, int quality, const std::string& name) {
    if (auto* icon = dynamic_cast<engine::Sprite*>(sideNode("Icon"))) {
        loadTextureForSprite(icon, Tank::getTankFImage(shipId));
        Tank::setTankFImagePos(*icon, shipId);
    }
    if (auto* label = field<engine::Label>(flipText_ + "ShipName")) {
        label->setString(name);
        label->setColor(getQualityColor(quality));
    }
}

// May be called again with another rank. The rank picture or label becomes a sibling of the
// anchor, not its child, because the anchor itself is hidden for ranks below 100. Rank 2 gives a
// digit picture, 57 a font label and 231 the anchor's own text; 0 or less also falls through to
// the font label.
void ArenaListViewCellUi::setRank(long long rank) {
    auto* anchor = sideNode("lbRank");
    setShown(anchor, rank >= kPlainRankFrom);
    if (!anchor) return;
    engine::Node* parent = anchor->parent();
    if (!parent) return;
    // Runs before the rank is sorted into its three forms, so a change from 57 to 231 also removes
    // the old label. Without it, repeated calls would stack nodes on each other.
    for (const char* name : {kRankSpriteName, kRankFontName})
        if (auto* old = parent->getChildByName(name)) old->removeFromParent();
    if (rank >= kPlainRankFrom) {
        setStringForLabel(flipText_ + "lbRank", std::to_string(rank));
        return;
    }
    if (rank >= 1 && rank <= kDigitRanks) {
        auto digits = PlatformManager::instance().createSprite(numbered(kRankDigits, rank));
        digits->setName(kRankSpriteName);
        digits->setScale(kRankScale);
        digits->setPosition(anchor->position());
        parent->addChild(digits);
        return;
    }
    // The arena's bitmap font may not be shipped; the rank is then set in the edition's own font.
    const bool bitmap = engine::FileUtils::instance().isFileExist(kRankFont);
    auto label = engine::Label::create(std::to_string(rank), bitmap ? kRankFont : getFont(),
                                       engine::Label::kDefaultFontSize);
    label->setName(kRankFontName);
    label->setScale(kRankScale);
    label->setPosition({anchor->position().x, anchor->position().y - kFontDrop});
    parent->addChild(label);
}

void ArenaListViewCellUi::setSectionInfo() {
    int section = Arena::getSectionIndex(static_cast<double>(cellInfoRank_));
    if (section < 1 || section > kSections) section = kSections;
    if (auto* plate = sideNode("infoBack")) plate->showPicture(numbered(kSectionPlate, section));
}

// Adds the reset offset to the server day's midnight and moves on a day once that moment has
// passed. At 21:00 (75600 s into the day) the result is 79200 - 75600 = 3600; at 23:00 (82800 s)
// it is 79200 + 86400 - 82800 = 82800. The comparison is strict, so the exact moment gives 0 and
// not a full day. Any fraction of a second is cut off.
long long ArenaListViewCellUi::secondsToReset(double serverTime) {
    const double reset = static_cast<double>(get0ClockTs(serverTime)) + kDailyReset;
    const double left = reset < serverTime ? reset + kDay - serverTime : reset - serverTime;
    return static_cast<long long>(left);
}

void ArenaListViewCellUi::lastTime() {
    const auto left = secondsToReset(static_cast<double>(base().serverTime));
    setStringForLabel(flipText_ + "Time",
                      getlocal("arena_resetTime", {formatSecond(static_cast<double>(left))}));
}

void ArenaListViewCellUi::tick(double) {
    // setInfo sets the flag, so rivals' rows do no work here.
    if (isMyCell_) lastTime();
}

void ArenaListViewCellUi::actionButtonClick() {
    if (isMyCell_) {
        CommonDialogTool::tips(getlocal("arena_rank_cannot_self"));
        return;
    }
    const nlohmann::json& info = engine::member(Arena::instance().getArenaData(), "info");
    // A count that cannot be read is taken as 0 and also leads to the token dialog.
    if (engine::wholeOr(engine::member(info, "num"), 0, "arena num") <= 0) {
        BaseUi::make<ArenaBuyItemDialog>()->show();
        return;
    }
    // Copied into locals so that the button callback holds its own values and does not reach back
    // into this row, which may be gone by the time the player answers.
    const nlohmann::json rank = rival_.rank;
    const nlohmann::json kind = rival_.kind;
    auto body = BaseUi::make<ArenaMsgBoxContentUi>(
        cellInfoName_, cellInfoLevel_, cellInfoRank_,
        engine::wholeOr(gameCfg::get("arenaFightSuccess"), 0, "arenaFightSuccess"));
    auto box = BaseUi::make<CommonMsgBoxDialog>(
        getlocal("arena_playerInfo_title"),
        std::vector<CommonMsgBoxDialog::Button>{
            {.color = "red", .title = getlocal("arena_fight"), .index = 1, .pos = 0.7},
            {.color = "blue", .title = getlocal("cancel"), .index = 2, .pos = 0.3}},
        CommonMsgBoxDialog::Content{std::shared_ptr<engine::Node>(body)},
        [rank, kind](engine::Button&, int place) {
            // Place 1 is the fight button's index; cancel, with index 2, does nothing here.
            if (place == 1) AttackController::instance().attackArenaRank(rank, kind);
        });
    box->show();
    setNextUserLead();
}
