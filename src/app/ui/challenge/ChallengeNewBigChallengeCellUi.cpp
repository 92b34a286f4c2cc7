/*
 * Draws one stage of a gate as a card and turns touches on it into a selection or an attack. The
 * picture, title, type look, stars and lock cover are filled in once, when the nodes are bound,
 * from the stage table and Challenge. The selection lives outside the card in a
 * ChallengeCheckModel that the cards of a list share, so fastTick reads it again every frame to
 * follow taps on other cards. A touch passes through onTouch, which notes at its start whether the
 * card was already selected, and clickButtonClick decides from that note at its end.
 */
#include "app/ui/challenge/ChallengeNewBigChallengeCellUi.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/challengeCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/dev/DevOpener.h"
#include "app/models/Challenge.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace {

std::shared_ptr<BaseUi> makeCell(int id, int raid, std::optional<bool> hightlight, std::string challengeId,
                                 ChallengeNewBigChallengeCellUi::Callback callback,
                                 std::shared_ptr<ChallengeCheckModel> checkModel,
                                 ChallengeNewBigChallengeCellUi::Callback callback2) {
    // The callbacks, the stage id and the model are moved on, so nothing here may use them after
    // this call.
    return BaseUi::make<ChallengeNewBigChallengeCellUi>(id, raid, hightlight, std::move(challengeId),
                                                        std::move(callback), std::move(checkModel),
                                                        std::move(callback2));
}
const engine::ClassRegistrar<BaseUi, ChallengeNewBigChallengeCellUi> registrar{
    "ChallengeNewBigChallengeCellUi", &makeCell};
const DevOpener devOpener{"ChallengeNewBigChallengeCellUi",
                          {.arguments = {{"place", DevOpener::Kind::Number},
                                         {"gate", DevOpener::Kind::Number},
                                         {"stageId", DevOpener::Kind::Text}},
                           .sample = "1,1,100101",
                           .make = [](const nlohmann::json& args) {
                               // The sample "1,1,100101" gives place 1 of gate 1 showing stage
                               // 100101. The model passed here is empty, so the card reads as not
                               // selected whatever is touched, and with empty callbacks a tap
                               // starts nothing.
                               return makeCell(static_cast<int>(engine::wholeOr(args.at(0), 1, "place")),
                                               static_cast<int>(engine::wholeOr(args.at(1), 1, "gate")),
                                               std::nullopt, engine::valueText(args.at(2)), {},
                                               std::make_shared<ChallengeCheckModel>(), {});
                           }}};

constexpr const char* kBattleSheet = "ccs/UiImages/battle/";
constexpr int kStarSlots = 3;
constexpr int kEmptyStarTag = 1;
constexpr int kFilledStarTag = 2;

struct StageType {
    const char* frame;
    // Empty: no badge. The big boss's badge is the edition's own picture.
    const char* badge;
    // True when the badge path is to be put behind "languageRes/" and the platform language. Such
    // a path starts with a slash because the language code before it ends without one, while the
    // other badges follow kBattleSheet, which already ends in a slash.
    bool languageBadge;
    const char* colour;
    engine::Color3B fallback;
};

const StageType& stageType(long long type) {
    static const StageType types[] = {
        {"battle_img_01.png", "", false, "colorWhite", {255, 255, 255}},
        {"battle_img_02.png", "battle_img_boss.png", false, "colorBlue", {42, 144, 255}},
        {"battle_img_03.png", "/battle/battle_img_bigboss.png", true, "colorOrange", {253, 132, 53}},
    };
    // Types 1 to 3 map to entries 0 to 2, and any other number falls back to the plain first
    // entry, so the index stays inside the table. The table is static, which keeps the returned
    // reference valid.
    return types[type >= 1 && type <= 3 ? type - 1 : 0];
}

engine::Color3B named(const char* colour, engine::Color3B fallback) {
    // Without the loaded table, or with a colour name it does not hold, the card still gets the
    // built-in colour.
    if (!commonCfg::isLoaded()) return fallback;
    if (auto rgb = commonCfg::instance().colour(colour)) return {rgb->r, rgb->g, rgb->b};
    return fallback;
}

}  // namespace

void ChallengeCheckModel::select(int place) {
    // A place outside the list returns before the clearing loop, so a bad place leaves the old
    // selection standing instead of wiping it. With entries 0,1,0, select(3) gives 0,0,1 and
    // select(4) changes nothing.
    if (!contains(place)) return;
    for (int& entry : entries_)
        entry = 0;
    entries_[place - 1] = 1;
}

// A null model is replaced by an empty one of the card's own, so checkModel_ can be used
// everywhere below without a check. Such a card never shows as selected.
ChallengeNewBigChallengeCellUi::ChallengeNewBigChallengeCellUi(
    int id, int raid, std::optional<bool>, std::string challengeId, Callback callback,
    std::shared_ptr<ChallengeCheckModel> checkModel, Callback callback2)
    : BaseListViewCellUi(uiPath("challenge", "ChallengeNewBigChallengeCellUi")),
      id_(id),
      raid_(raid),
      challengeId_(std::move(challengeId)),
      callback_(std::move(callback)),
      checkModel_(checkModel ? std::move(checkModel) : std::make_shared<ChallengeCheckModel>()),
      callback2_(std::move(callback2)) {}

int ChallengeNewBigChallengeCellUi::pictureNumber(int id, int raid) {
    // The second modulo keeps the result from 0 to 5 even for a negative sum, where % alone gives
    // a negative remainder. Place 2 in gate 5 gives 7 and picture 1; place 5 in gate 1 gives 6,
    // remainder 0, and so picture 6.
    const int n = ((id + raid) % kPictures + kPictures) % kPictures;
    return n == 0 ? kPictures : n;
}

void ChallengeNewBigChallengeCellUi::bindUiNode() {
    // The path with its two digits takes 52 characters and the closing zero, so it fits; a longer
    // folder or file name needs a larger buffer.
    char picture[64];
    std::snprintf(picture, sizeof picture, "ccs/BigImages/background/battleChallenge_img_%02d.webp",
                  pictureNumber(id_, raid_));
    loadTextureForSprite(field<engine::Sprite>("tankSprite"), picture);
    setStringForLabel("challengeName", std::to_string(Challenge::getGateNumber(challengeId_)) + "-" +
                                           std::to_string(id_) + " " + getlocal("challenge_" + challengeId_));
    drawType();
    drawStars();
    const nlohmann::json& row = challengeCfg::get(challengeId_);
    // The cover shows while the highest cleared stage is below the required one. Values that are
    // not numbers count as 0 on both sides, so a stage without a requirement is not covered.
    setShown(field("topBg"), engine::numberOrTextOr(Challenge::instance().getMaxId(false), 0) <
                                 engine::numberOrTextOr(engine::member(row, "reqStage"), 0));
    if (auto* button = field<engine::Button>("clickButton")) {
        // The click listener is emptied because the touch listener handles the whole tap; a click
        // action left in place would run beside it.
        button->addClickEventListener({});
        button->addTouchEventListener(
            guarded([this](engine::Widget&, engine::TouchEventType type) { onTouch(type); }));
    }
    setShown(field("selectPanel"), checkModel_->isSelected(id_));
}

void ChallengeNewBigChallengeCellUi::drawType() {
    const long long type =
        engine::wholeOr(engine::member(challengeCfg::get(challengeId_), "type"), 1, "type");
    const StageType& look = stageType(type);
    loadTextureForImage(field<engine::ImageView>("kuangBg"), std::string(kBattleSheet) + look.frame);
    auto* badge = field<engine::Sprite>("bossSprite");
    // The badge is shown or hidden on every draw, and its texture is loaded only when the type has
    // one.
    setShown(badge, *look.badge != '\0');
    if (*look.badge != '\0')
        loadTextureForSprite(badge, look.languageBadge ? "languageRes/" + getPlatLanguage() + look.badge
                                                       : std::string(kBattleSheet) + look.badge);
    if (auto* name = field("challengeName")) name->setColor(named(look.colour, look.fallback));
}

void ChallengeNewBigChallengeCellUi::drawStars() {
    const long long stars = Challenge::instance().getStar(challengeId_, false);
    auto& platform = PlatformManager::instance();
    for (int i = 1; i <= kStarSlots; ++i) {
        auto* slot = field("starPlaceHolder" + std::to_string(i));
        if (!slot) continue;
        // Old stars are removed first, so that drawing again does not stack new sprites on them.
        slot->removeAllChildren();
        const engine::Size size = slot->contentSize();
        auto empty = platform.createSprite("#ccs/UiImages/battle/star_flute.png");
        empty->setPosition(size.width / 2, size.height / 2);
        slot->addChild(empty, 0, kEmptyStarTag);
        auto filled = platform.createSprite("#ccs/UiImages/battle/star_silver.png");
        filled->setPosition(size.width / 2, size.height / 2);
        // The filled star lies over the empty one and is merely hidden when not earned: with 2
        // stars, slots 1 and 2 show it and slot 3 shows the empty one.
        filled->setVisible(i <= stars);
        slot->addChild(filled, 1, kFilledStarTag);
    }
}

void ChallengeNewBigChallengeCellUi::onTouch(engine::TouchEventType type) {
    switch (type) {
        case engine::TouchEventType::Began:
            setScale(kPressedScale);
            touchBegan_ = true;
            touchMove_ = false;
            // The old state must be read before select() below. Read afterwards it would be 1 for
            // every listed card, and the first tap on an unselected card would attack at once.
            curCheck_ = checkModel_->entry(id_);
            // The list's callback runs on every touch that begins, even on the selected card, so
            // the list knows this card's stage before an attack can follow.
            if (callback_) callback_();
            checkModel_->select(id_);
            break;
        case engine::TouchEventType::Moved:
            // A single move event is enough to rule out an attack; there is no distance threshold
            // here.
            touchMove_ = true;
            setScale(kPressedScale);
            break;
        case engine::TouchEventType::Ended:
            setScale(1);
            // Both flags are shared beyond this card. The scale is restored before they are
            // tested, so a release that counts for nothing still leaves the card at full size.
            if ((isListViewCell() && !listViewGlobalTouchBegin) || buttonGlobalDisable) break;
            clickButtonClick();
            break;
        case engine::TouchEventType::Canceled:
            setScale(1);
            break;
    }
}

void ChallengeNewBigChallengeCellUi::clickButtonClick() {
    // All conditions come from the last touch that began, so a first tap selects and a second tap
    // attacks. Called without such a touch, this does nothing.
    if (touchBegan_ && !touchMove_ && curCheck_ == 1 && callback2_) callback2_();
}

void ChallengeNewBigChallengeCellUi::fastTick(double) {
    // Selecting one card does not notify the others; the previously selected card loses its frame
    // here, on its next tick.
    setShown(field("selectPanel"), checkModel_->isSelected(id_));
}
