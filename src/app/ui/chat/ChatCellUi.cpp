/*
 * Builds one chat message as a fixed-size list row, in code and without a layout file. `init`
 * first reads the message's JSON into fields, replacing unusable values with defaults, then builds
 * the portrait, the top line and the message text from them. The order matters: the builders
 * depend on those fields, and `buildTopLine` returns the x at which the message starts. One class
 * serves two arrangements, portrait left (`ChatCellUi`) and portrait right (`Chat1CellUi`); only
 * the left one has a button, which opens a popup for another player's message.
 */
#include "app/ui/chat/ChatCellUi.h"

#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/layout/LayoutResHelper.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/MilitaryRank.h"
#include "app/models/Player.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/chat/ChatIconClickTipDialog.h"
#include "app/ui/chat/controller/ChatColours.h"
#include "app/ui/chat/controller/ChatController.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ChatCellUi, nlohmann::json);
static const DevOpener devOpenerOfChatCellUi{
    "ChatCellUi",
    {.arguments = {{"message", DevOpener::Kind::Json}},
     .sample =
         R"({"type":"chat","channel":1,"sender":100201,"sendername":"Mara","content":{"message":"Anyone up for the convoy run?","vip":3,"pic":2,"rank":4,"sendtime":1700000000,"contentType":1}})"}};
REGISTER_CLASS(BaseUi, Chat1CellUi, nlohmann::json);
static const DevOpener devOpener{
    "Chat1CellUi",
    {.arguments = {{"message", DevOpener::Kind::Json}},
     .sample =
         R"({"type":"chat","channel":1,"sender":100201,"sendername":"Mara","content":{"message":"Anyone up for the convoy run?","vip":3,"pic":2,"rank":4,"sendtime":1700000000,"contentType":1}})"}};

namespace {

// The vertical places derive from the row height, so changing it moves the rows' text together:
// the top line is centred 25 below the upper edge and the message begins 44 below it.
constexpr double kLineY = ChatCellUi::kRowHeight - 10;
constexpr double kTopLineMiddle = kLineY - 15;
constexpr double kMessageTop = kLineY - 34;
constexpr double kBadgeScale = 0.35;
constexpr double kVipScale = 0.6;
constexpr double kPortraitButton = 100;
constexpr double kPortraitButtonScale = 1.35;
constexpr double kRightMargin = 16;
constexpr double kChat1PortraitFromRight = 60;
constexpr double kChat1Left = 20;
constexpr int kRankFontSize = 24;
constexpr int kNameFontSize = 26;
constexpr int kMessageFontSize = 24;
constexpr const char* kVipFont = "font/vip.fnt";
// Ranks and portraits past the tables show their defaults through the icon rules; this only keeps the
// number a number.
constexpr long long kLargestNumber = 1'000'000;

// A whole number of the wire within [low, high].
std::optional<long long> wholeIn(const nlohmann::json& value, long long low, long long high) {
    const auto number = engine::numberOf(value);
    // The range is tested on the double, before the conversion, so a huge number is not converted.
    // With bounds 1 and 10, both 3.5 and 0 give nothing and the caller's default applies.
    if (!number || std::trunc(*number) != *number || *number < static_cast<double>(low) ||
        *number > static_cast<double>(high))
        return std::nullopt;
    return engine::wholeNumber(*number);
}

engine::Color4B opaque(engine::Color3B colour) {
    return {colour.r, colour.g, colour.b, 255};
}

std::shared_ptr<engine::Label> label(const std::string& name, const std::string& text, int size,
                                     engine::Color3B colour, engine::Vec2 anchor = {0, 0.5}) {
    auto made = LayoutResHelper::createLabel(
        {.text = text, .font = getFont(), .size = size, .align = {}, .valign = {}, .dimensions = {}});
    made->setName(name);
    made->setTextColor(opaque(colour));
    made->setAnchorPoint(anchor);
    return made;
}

std::shared_ptr<engine::Sprite> sprite(const std::string& name, const std::string& picture, double scale) {
    auto made = PlatformManager::instance().createSprite(picture);
    made->setName(name);
    made->setScale(scale);
    return made;
}

// The right edge in the parent's coordinates, used to chain the parts of the top line. A node at x
// 100, 50 wide, anchored at 0 and scaled by 0.6 ends at 130. The text and scale must be set before
// this is asked.
double rightOf(const engine::Node& node) {
    return node.position().x + (1 - node.anchorPoint().x) * node.contentSize().width * node.scaleX();
}

}  // namespace

ChatCellUi::ChatCellUi(nlohmann::json data) : ChatCellUi(std::move(data), Arrangement::PortraitLeft) {}

ChatCellUi::ChatCellUi(nlohmann::json data, Arrangement arrangement)
    : data_(std::move(data)), arrangement_(arrangement) {
    FLEET_HANDLERS(ChatCellUi, iconButtonClick);
}

Chat1CellUi::Chat1CellUi(nlohmann::json data) : ChatCellUi(std::move(data), Arrangement::PortraitRight) {}

// The class name follows the arrangement, so each kind answers with the name it is registered
// under.
std::string ChatCellUi::className() const {
    return arrangement_ == Arrangement::PortraitLeft ? "ChatCellUi" : "Chat1CellUi";
}

void ChatCellUi::init() {
    BaseListViewCellUi::init();
    setContentSize({kRowWidth, kRowHeight});
    const nlohmann::json& content = engine::member(data_, "content");
    // A missing channel becomes -1 because 0 means a private message further down.
    channel_ = engine::wholeOf(engine::member(data_, "channel")).value_or(-1);
    const auto sender = engine::numberOf(engine::member(data_, "sender"));
    // `sender` is optional: an absent one equals no number, so such a message counts as neither
    // the system's nor the player's own.
    system_ = sender == static_cast<double>(ChatController::kSystemSender);
    const long long uid = Player::instance().uid();
    // A uid of 0 is no match, so a sender of 0 is not taken for the player while no uid is set.
    own_ = sender && uid != 0 && *sender == static_cast<double>(uid);
    rank_ = wholeIn(engine::member(content, "rank"), 1, kLargestNumber).value_or(1);
    // A level above the table's highest is dropped to 0, not capped, and the row then shows no VIP
    // mark.
    vip_ = wholeIn(engine::member(content, "vip"), 0, vipCfg::highestLevel()).value_or(0);
    pic_ = wholeIn(engine::member(content, "pic"), 1, kLargestNumber).value_or(1);

    auto separator = sprite("separator", "ccs/UiImages/common/common_img_16.png", 1);
    separator->setRotation(90);
    separator->setPosition(kRowWidth / 2, 0);
    addChild(separator);
    buildPortrait();

    const double left = arrangement_ == Arrangement::PortraitLeft ? kPortraitColumn : kChat1Left;
    const double messageX = buildTopLine(left);
    // The left row's message starts at the portrait column and may use the rest of the row. The
    // right row must subtract both its start and the column kept free for the portrait. The margin
    // comes off both below.
    const double width = arrangement_ == Arrangement::PortraitLeft ? kRowWidth - kPortraitColumn
                                                                   : kRowWidth - kPortraitColumn - messageX;
    const bool android = PlatformManager::instance().target() == engine::TargetPlatform::Android;
    RichTextNode::Style style;
    style.fontName = android ? getFont() : getFont(1);
    style.fontSize = kMessageFontSize;
    style.color = chatChannelColour(data_);
    auto message = RichTextNode::create(width - kRightMargin, chatRichText(data_), style);
    message->setName("messageText");
    // Anchored at its top left corner, so longer text grows downwards and leaves the top line
    // clear.
    message->setAnchorPoint({0, 1});
    message->setPosition(messageX, kMessageTop);
    addChild(message);
}

void ChatCellUi::buildPortrait() {
    const bool left = arrangement_ == Arrangement::PortraitLeft;
    const engine::Vec2 centre{left ? kPortraitColumn / 2 : kRowWidth - kChat1PortraitFromRight,
                              kRowHeight / 2};
    // Only this arrangement gets something to tap; the right one has a plain frame sprite.
    // `clickHandlers()` must already hold "iconButton", which the constructor registers.
    if (left) {
        auto button = engine::Button::create();
        button->setName("iconButton");
        button->setContentSize({kPortraitButton, kPortraitButton});
        button->setScale(kPortraitButtonScale);
        button->setPosition(centre);
        LayoutResHelper::setClickEvent(clickHandlers(), *button, "iconButton", true);
        addChild(button);
    } else {
        auto frame = sprite("portraitFrame", "", kPortraitButtonScale);
        frame->setPosition(centre);
        addChild(frame);
    }
    // System messages take the notice picture whatever portrait number they carry.
    auto portrait = system_ ? sprite("portrait", "ccs/UiImages/common/commonPanel_notice.png", left ? 1.1 : 1)
                            : sprite("portrait", Player::instance().getIcon(pic_), 1.12);
    portrait->setPosition(centre);
    addChild(portrait);
}

double ChatCellUi::buildTopLine(double x) {
    const engine::Color3B channelColour = chatChannelColour(data_);
    const double y = kTopLineMiddle;
    // Made for system messages too, though not added there: its width still places the name and,
    // in the right arrangement, the message. A badge 100 wide takes 35 at this scale, so a system
    // name starts at x + 40.
    auto badge = sprite("rankIcon", getMilitaryRankIconByKey(rank_), kBadgeScale);
    badge->setAnchorPoint({0, 0.5});
    badge->setPosition(x, y);
    const double badgeWidth = badge->contentSize().width * kBadgeScale;
    double cursor = x + badgeWidth;
    if (!system_) {
        addChild(badge);
        auto rankName = label("rankLabel", getlocal("militaryRank_Name" + std::to_string(rank_)),
                              kRankFontSize, chatRankColour(rank_));
        rankName->setPosition(cursor + 5, y);
        addChild(rankName);
        cursor = rightOf(*rankName);
    }

    const bool otherPrivate = channel_ == 0 && !own_;
    std::string name = engine::valueText(engine::member(data_, "sendername"));
    // In a private chat the player's own message names the receiver. A message from the other side
    // keeps the sender's name; the right row appends the "to you" words here, the left row adds
    // them as a label of their own after the VIP mark.
    if (channel_ == 0 && own_)
        name = getlocal("chat_sendTo") + " " + engine::valueText(engine::member(data_, "recivername"));
    else if (otherPrivate && arrangement_ == Arrangement::PortraitRight)
        name += " " + getlocal("chat_sendToYou");
    // Own messages are tested first, so a VIP player's own name is blue, not orange.
    const char* nameColour = own_ ? "colorBlue" : vip_ > 0 ? "colorOrange" : "colorWhite";
    auto nameLabel = label("nameLabel", name, kNameFontSize, chatNamedColour(nameColour));
    nameLabel->setColor(channelColour);
    nameLabel->setPosition(cursor + 5, y);
    addChild(nameLabel);
    cursor = rightOf(*nameLabel);

    // `buildVip` moves `after` past what it drew, while `cursor` keeps the end of the name. The
    // next label needs both: 2 after the VIP number if one is shown, otherwise 10 after the name.
    double after = cursor;
    buildVip(after, y);
    if (otherPrivate && arrangement_ == Arrangement::PortraitLeft) {
        auto toYou = label("sendToYouLabel", getlocal("chat_sendToYou"), kNameFontSize, channelColour);
        toYou->setPosition(vip_ > 0 && !system_ ? after + 2 : cursor + 10, y);
        addChild(toYou);
    }

    // The time is anchored at its right end, so its length grows towards the name. The right row
    // ends it before the portrait column.
    const double timeRight = arrangement_ == Arrangement::PortraitLeft
                                 ? kRowWidth - kRightMargin
                                 : kRowWidth - kPortraitColumn - kRightMargin;
    auto time = label(
        "timeLabel",
        formatTimeStamp(engine::numberOr(engine::member(engine::member(data_, "content"), "sendtime"), 0)),
        kNameFontSize, channelColour, {1, 0.5});
    time->setPosition(timeRight, y);
    addChild(time);
    // In the right arrangement the message is indented past the badge: a start of 20 and a badge
    // width of 35 give 20 + 35 + 20 = 75.
    return arrangement_ == Arrangement::PortraitLeft ? x : x + badgeWidth + kChat1Left;
}

// `x` goes in as the end of the name and comes out as the end of the last VIP part. Without a VIP
// level, or on a system message, it is left unchanged.
void ChatCellUi::buildVip(double& x, double y) {
    const bool shown = vip_ > 0 && !system_;
    auto mark = sprite("vipMark", "ccs/UiImages/common/vipnumber_txt_vip.png", kVipScale);
    mark->setAnchorPoint({0, 0.5});
    mark->setPosition(x + 10, y);
    // The mark is added even when hidden, so the row has a "vipMark" child in both cases.
    mark->setVisible(shown);
    addChild(mark);
    if (!shown) return;
    x = rightOf(*mark);
    if (arrangement_ == Arrangement::PortraitLeft) {
        // Falls back to the normal font when the bitmap font file is absent.
        const std::string font = engine::FileUtils::instance().isFileExist(kVipFont) ? kVipFont : getFont();
        auto number = label("vipNumber", std::to_string(vip_), kNameFontSize, {255, 255, 255});
        number->setFontName(font);
        number->setScale(kVipScale);
        number->setPosition(x, y);
        addChild(number);
        x = rightOf(*number);
        return;
    }
    const std::string digits = "ccs/UiImages/vipnumber/vipnumber_txt_";
    // The right arrangement spells the level with digit pictures: 12 draws 1 then 2, 10 draws 1
    // then 0, and 7 draws the units alone. The tens must come first because the units start at
    // their right edge.
    if (vip_ >= 10) {
        auto tens = sprite("vipTens", digits + std::to_string(vip_ / 10 % 10) + ".png", kVipScale);
        tens->setAnchorPoint({0, 0.5});
        tens->setPosition(x, y);
        addChild(tens);
        x = rightOf(*tens);
    }
    auto units = sprite("vipUnits", digits + std::to_string(vip_ % 10) + ".png", kVipScale);
    units->setAnchorPoint({0, 0.5});
    units->setPosition(x, y);
    addChild(units);
    x = rightOf(*units);
}

void ChatCellUi::iconButtonClick() {
    // Tapping does nothing on system messages or the player's own, even though their left rows
    // carry the button as well.
    if (arrangement_ != Arrangement::PortraitLeft || system_ || own_) return;
    auto popup = BaseUi::make<ChatIconClickTipDialog>(data_);
    popup->show();
    const engine::Size screen = engine::Director::instance().winSize();
    popup->setDialogPosition({screen.width / 2, screen.height / 2});
}
