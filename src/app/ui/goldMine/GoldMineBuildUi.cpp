/*
 * Draws a mine slot in one of two modes, fixed when it is built. bindUiNode sets up the parts that
 * stay the same for the mode; after that an opponent's slot changes through updateShow, and the
 * own slot through fastTick, which reads both countdowns from the GoldMine model. Each of these
 * two returns at once in the other mode. The record kept by updateShow is also what
 * mainButtonClick hands to the plunder dialog.
 */
#include "app/ui/goldMine/GoldMineBuildUi.h"

#include <cstdio>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/GoldMine.h"
#include "app/models/Player.h"
#include "app/ui/goldMine/GoldMineAttackDialog.h"
#include "app/ui/goldMine/GoldMineLook.h"
#include "app/ui/goldMine/GoldMineMyDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

// Made by name from [isSelf]: only a literal true makes the own mine.
const engine::ClassRegistrar<BaseUi> registrar{"GoldMineBuildUi", [](const nlohmann::json& args) {
                                                   const nlohmann::json& list = engine::arrayOr(args);
                                                   // An empty list, a 1 or the text "true" gives an
                                                   // opponent's slot. The type is checked before
                                                   // get<bool>, which throws on a value of another
                                                   // type.
                                                   const bool self = !list.empty() && list[0].is_boolean() &&
                                                                     list[0].get<bool>();
                                                   return BaseUi::make<GoldMineBuildUi>(self);
                                               }};
const DevOpener devOpener{"GoldMineBuildUi", {.arguments = {{"isSelf", DevOpener::Kind::Flag, true}}}};

constexpr int kOwnNameSize = 25;
constexpr int kOpponentNameSize = 22;
constexpr const char* kDisabled = "ccs/UiImages/image9/common_btn_2.png";

// With hours, 3725 seconds give 01:02:05 (3725 / 3600 = 1, 3725 % 3600 / 60 = 2, 3725 % 60 = 5).
// Without them, 125 seconds give 02:05.
std::string clock(long long seconds, bool hours) {
    char text[32];
    if (hours)
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60,
                      seconds % 60);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", seconds % 3600 / 60, seconds % 60);
    return text;
}

}  // namespace

GoldMineBuildUi::GoldMineBuildUi(bool isSelf)
    : BaseUi(uiPath("goldMine", "GoldMineBuildUi")), pIsSelf(isSelf) {
    FLEET_HANDLERS(GoldMineBuildUi, mainButtonClick);
}

void GoldMineBuildUi::bindUiNode() {
    if (pIsSelf)
        setUpOwn();
    else
        setUpOpponent();
}

void GoldMineBuildUi::setUpOwn() {
    if (auto* button = field<engine::Button>("mainButton")) {
        button->loadTextures("ccs/UiImages/image9/common_btn_yellow_0.png",
                             "ccs/UiImages/image9/common_btn_yellow_1.png", kDisabled,
                             engine::TextureType::Frame);
        button->setTitleText(getlocal("longMarch_goldMineIn"));
    }
    tint(Player::instance().country());
    loadTextureForSprite(field<engine::Sprite>("spriteHeadIcon"), Player::instance().getRoundIcon(),
                         engine::PixelFormat::RGBA4444);
    if (auto* name = field<engine::Label>("labelName")) {
        name->setString(getlocal("goldMineNameMy"));
        name->setFontSize(kOwnNameSize);
        if (auto red = commonCfg::instance().colour("colorRed"))
            GoldMineLook::setColour(name, {red->r, red->g, red->b});
        // The area label is hidden for the own mine, so the name takes over its height and keeps
        // its own x.
        if (auto* area = field("labelArea")) name->setPosition(name->position().x, area->position().y);
    }
    setShown(field("labelArea"), false);
    setShown(field("spriteIconGold"), false);
    setShown(field("goldLabel"), false);
    setShown(field("labelBg"), false);
    // Stays hidden until fastTick finds a running protection; showProtection then turns it on
    // together with labelBg.
    setShown(field("aegisPanel"), false);
}

void GoldMineBuildUi::setUpOpponent() {
    if (auto* button = field<engine::Button>("mainButton")) {
        button->loadTextures("ccs/UiImages/image9/common_btn_red_0.png",
                             "ccs/UiImages/image9/common_btn_red_1.png", kDisabled,
                             engine::TextureType::Frame);
        button->setTitleText(getlocal("longMarch_goldMineSelect"));
    }
    if (auto* name = field<engine::Label>("labelName")) name->setFontSize(kOpponentNameSize);
    setShown(field("labelTime"), false);
    setShown(field("aegisPanel"), false);
}

void GoldMineBuildUi::tint(const nlohmann::json& country) {
    if (auto colour = GoldMineLook::countryTint(country))
        if (auto* plate = field("spriteHeadBg")) plate->setColor(*colour);
}

void GoldMineBuildUi::updateShow(const nlohmann::json& record) {
    if (pIsSelf) return;
    // Anything but an object is replaced by an empty one, so the lookups below and the dialog
    // opened later work on an object.
    pData = record.is_object() ? record : nlohmann::json::object();
    tint(engine::member(pData, "country"));
    loadTextureForSprite(field<engine::Sprite>("spriteHeadIcon"),
                         GoldMineLook::portrait(engine::member(pData, "pic"), ".png"),
                         engine::PixelFormat::RGBA4444);
    setStringForLabel("goldLabel", engine::valueText(engine::member(pData, "hadGold")));
    setShown(field("labelValue"), false);
    setStringForLabel("labelArea",
                      getlocal("loginServer", {engine::valueText(engine::member(pData, "server_id"))}));
    setStringForLabel("labelName", engine::valueText(engine::member(pData, "nickname")));
}

// No revenge key goes along, so the opponent's dialog opens as a plain plunder. Before the first
// updateShow it gets the empty object that pData starts with.
void GoldMineBuildUi::mainButtonClick() {
    if (pIsSelf)
        BaseUi::make<GoldMineMyDialog>()->show();
    else
        BaseUi::make<GoldMineAttackDialog>(pData, std::nullopt)->show();
}

void GoldMineBuildUi::fastTick(double) {
    if (!pIsSelf) return;
    const GoldMine& mine = GoldMine::instance();
    const long long collect = mine.checkCollect();
    onValueChange("collect", collect, [&] { showCollection(collect); });
    const long long aegis = mine.checkAegisTime();
    onValueChange("aegis", aegis, [&] { showProtection(aegis); });
}

void GoldMineBuildUi::showCollection(long long left) {
    auto* time = field<engine::Label>("labelTime");
    auto* value = field<engine::Label>("labelValue");
    if (!time || !value) return;
    // A negative value means the gold is ready to collect; 0 still belongs to the countdown and
    // shows 00:00:00. The anchor is set back to the middle because the counting branch leaves it
    // at the left edge.
    if (left < 0) {
        setShown(time, false);
        value->setString(getlocal("goldMineCanReceive"));
        value->setAnchorPoint({0.5, value->anchorPoint().y});
        value->setPosition(kSlotWidth / 2, value->position().y);
        return;
    }
    setShown(time, true);
    time->setString(clock(left, true));
    value->setString(getlocal("goldMineCanHarvest"));
    // Centres both labels as one line in the slot, which is 200 wide. With widths 80 and 70 the
    // line is 80 + 10 + 70 = 160, start is 20, and the value begins at 110 and ends at 180. The
    // strings must be set before this, as the widths follow from them.
    const double line = time->contentSize().width + kCollectionGap + value->contentSize().width;
    const double start = (kSlotWidth - line) / 2;
    // The positions are computed as left edges, so both anchors must be 0 in x.
    time->setAnchorPoint({0, time->anchorPoint().y});
    time->setPosition(start, time->position().y);
    value->setAnchorPoint({0, value->anchorPoint().y});
    value->setPosition(start + time->contentSize().width + kCollectionGap, time->position().y);
}

void GoldMineBuildUi::showProtection(long long left) {
    // 0 still counts as protected, which matches the check before a fight in GoldMineAttackDialog.
    const bool shown = left >= 0;
    setShown(field("aegisPanel"), shown);
    setShown(field("labelBg"), shown);
    if (shown) setStringForLabel("labelAegis", getlocal("goldMineAegisDesc", {clock(left, false)}));
}
