/*
 * Turns one mail, a JSON list whose slots are counted from 1, into the texts of a mailbox row. The
 * constructor copies the mail out of SystemReward, and every later step works from that copy.
 * bindUiNode makes the hidden mark and then runs initInfo, which asks titleOf and bodyOf for the
 * wording. Those two are static and depend on the given mail alone: text sent with the mail comes
 * first, and the mail type picks a localized text otherwise.
 */
#include "app/ui/awardCenter/AwardMailboxCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/partsPiecesCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/SystemReward.h"
#include "app/ui/battle/controller/AttackController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

// Made by name with its position in the mail list; its callback does nothing.
const engine::ClassRegistrar<BaseUi, AwardMailboxCellUi> registrar{
    "AwardMailboxCellUi", [](const nlohmann::json& args) {
        // Positions start at 1, so missing arguments open the first mail.
        const long long key = args.is_array() && !args.empty() ? engine::wholeOr(args[0], 1, "keyId") : 1;
        return BaseUi::make<AwardMailboxCellUi>(key, AwardMailboxCellUi::Callback{});
    }};
const DevOpener devOpener{"AwardMailboxCellUi", {.arguments = {{"keyId", DevOpener::Kind::Number, true}}}};

// Slots count from 1: at(mail, 1) is mail[0]. Past the end, or when the mail is no list, the
// shared null comes back, so callers need no length check. Position 0 must not be passed, since it
// would wrap below the first element.
const nlohmann::json& at(const nlohmann::json& mail, std::size_t position) {
    static const nlohmann::json kNothing;
    return mail.is_array() && position <= mail.size() ? mail[position - 1] : kNothing;
}

long long typeOf(const nlohmann::json& mail) {
    return engine::wholeOr(at(mail, 2), 0, "mail type");
}

// Counts from 1 like at(); a body with fewer parts than expected yields empty strings.
std::string part(const std::vector<std::string>& parts, std::size_t position) {
    return position <= parts.size() ? parts[position - 1] : std::string();
}

std::string activityName(const nlohmann::json& mail) {
    return getlocal("limActivity_" + engine::valueText(at(mail, 6)));
}

// The piece's part name, "piece" and its number; a piece the table lacks has no part name.
std::string pieceName(const std::string& pieceId) {
    if (partsPiecesCfg::get(pieceId).is_object()) return partsPiecesCfg::pieceName(pieceId);
    engine::log("AwardMailboxCellUi: no piece ", pieceId, " in partsPiecesCfg");
    // Only the last digit of the id is shown: piece 123 gives the word for "piece" followed by 3.
    // An id that is not a whole number gives 0.
    const auto number = engine::wholeOf(engine::numberOrTextOf(pieceId).value_or(0), "piece id");
    return getlocal("piece") + std::to_string(number.value_or(0) % 10);
}

}  // namespace

AwardMailboxCellUi::AwardMailboxCellUi(long long keyId, Callback callback)
    : BaseListViewCellUi(uiPath("awardCenter", "AwardMailboxCellUi")),
      keyId_(keyId),
      callback_(std::move(callback)),
      rewardData_(SystemReward::instance().getMailboxRewardData(keyId)) {
    FLEET_HANDLERS(AwardMailboxCellUi, deleteButtonClick);
}

int AwardMailboxCellUi::type() const {
    return static_cast<int>(typeOf(rewardData_));
}

// The mail's own title wins. Otherwise types 21 and 22 have fixed titles, other types above 2 put
// the activity's name before a shared ending, and the rest use their number in the key, so type 2
// reads "mailboxRewardTitle2".
std::string AwardMailboxCellUi::titleOf(const nlohmann::json& mail) {
    const std::string own = engine::valueText(at(mail, 3));
    if (!own.empty()) return own;
    const long long type = typeOf(mail);
    if (type == kArenaRecord) return getlocal("awardCenter_arena_Battlefield");
    if (type == kRobRecord) return getlocal("awardCenter_plunder_Battlefield");
    if (type > 2) return activityName(mail) + getlocal("mailboxRewardTitle3");
    return getlocal("mailboxRewardTitle" + std::to_string(type));
}

// Without a body in slot 4 the text comes from the type's template; with one, only types 21 and 22
// take it apart and the others show it unchanged.
AwardMailboxCellUi::Body AwardMailboxCellUi::bodyOf(const nlohmann::json& mail) {
    const std::string body = engine::valueText(at(mail, 4));
    const long long type = typeOf(mail);
    const std::string key = "mailboxRewardDesc" + std::to_string(type);
    if (body.empty()) {
        if (type >= 3 && type <= 6) {
            // The order of the values must match the placeholders of the template. Type 4 takes
            // slot 8 as an extra last value, after slots 7 and 9.
            std::vector<LocalValue> values{activityName(mail), at(mail, 7), at(mail, 9)};
            if (type == 4) values.emplace_back(at(mail, 8));
            return {getlocal(key, values)};
        }
        if (type <= 2) return {getlocal(key)};
        return {};
    }
    if (type != kArenaRecord && type != kRobRecord) return {body};
    const std::vector<std::string> parts = Split(body, "|");
    if (type == kArenaRecord) {
        // For "true|Ann|5|77" the win text gets Ann; any other first part gives the lost text,
        // which also takes the third part. The parts are escaped because the result is parsed as
        // markup.
        if (part(parts, 1) == "true")
            return {getlocal("arena_befight_win", {escapeRichText(part(parts, 2))}), true};
        return {
            getlocal("arena_befight_lose", {escapeRichText(part(parts, 2)), escapeRichText(part(parts, 3))}),
            true};
    }
    return {getlocal("robPiece_log_message", {escapeRichText(part(parts, 1)), pieceName(part(parts, 2))}),
            true};
}

void AwardMailboxCellUi::bindLocalString() {
    if (type() == kArenaRecord)
        setLocalStringForButton("deleteButton", "arena_loglen_Button");
    else
        setShown(findField("deleteButton"), false);
}

void AwardMailboxCellUi::bindUiNode() {
    if (auto* panel = field("bigPanel")) {
        newImage_ = engine::Sprite::create("languageRes/" + getPlatLanguage() + "/newA.png");
        newImage_->setName("newImage");
        newImage_->setVisible(false);
        panel->addChild(newImage_);
    }
    // Kept for deleteButtonClick, which needs the fourth part.
    if (type() == kArenaRecord || type() == kRobRecord)
        parts_ = Split(engine::valueText(at(rewardData_, 4)), "|");
    // Runs after the mark is created, because initInfo places it. A position without a mail leaves
    // the labels unfilled.
    if (rewardData_.is_array()) initInfo();
}

void AwardMailboxCellUi::initInfo() {
    setStringForLabel("rewardTitleLabel", titleOf(rewardData_));
    const Body body = bodyOf(rewardData_);
    setStringForLabel("rewardInfoTitleLabel", body.text);
    if (body.rich) changeLabel2Rich(field<engine::Label>("rewardInfoTitleLabel"));
    setStringForLabel("rewardTimeLabel", awardAge::ageText(at(rewardData_, 1)));
    auto* title = field<engine::Label>("rewardTitleLabel");
    const auto sent = engine::numberOf(at(rewardData_, 1));
    // The comparison is strict, so a mail sent exactly at the look time is not new; neither is one
    // without a numeric time.
    const bool isNew = sent && SystemReward::instance().getMailboxLookTime() < *sent;
    if (!newImage_ || !title) return;
    if (isNew) {
        // Measured after the title text is set, as the width depends on it. A title at x 100 that
        // is 80 wide puts the mark at 100 + 80 + 26 = 206.
        const engine::Rect box = title->boundingBox();
        newImage_->setPosition(title->position().x + box.size.width + kNewGap, title->position().y);
    }
    newImage_->setVisible(isNew);
}

// For an arena record the button starts the attack log named by the body's fourth part, and the
// callback is not called.
void AwardMailboxCellUi::deleteButtonClick() {
    if (type() == kArenaRecord) {
        AttackController::instance().attackArenaLog(part(parts_, 4));
        return;
    }
    if (callback_) callback_();
}
