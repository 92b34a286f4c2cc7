/*
 * Turns the `gmsg` records of the peak war's map into rich-text lines and stacks them over a
 * gradient band. Entering the scene registers the update listener and draws once; each update then
 * runs refreshData, which drops the old lines, asks messageText for each record's text and fits
 * the band to the stack. messageText picks a localized template by the record's kind and fills it
 * with camp colours and escaped names.
 */
#include "app/ui/countryBattle/CountryBattleSystemMessageUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/ServerBattle.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/ui/LayerGradient.h"

namespace {

constexpr int kCamps = 4;
constexpr std::uint8_t kBandStartOpacity = 150;
constexpr std::uint8_t kBandEndOpacity = 50;
constexpr double kLineHeight = 60;

// The camp of a record; one outside 0-3 is shown as camp 0's colour with no name, and said once a line.
struct Camp {
    std::string colour;
    // Already escaped for rich text, so it goes into a template as it is.
    std::string name;
};

// Yields a usable camp whatever the record holds: a value that is no whole number, or one such as
// 4 or -1, takes the fallback, so the camp id below can be cast and used in a text key without
// another check.
Camp campOf(const nlohmann::json& value) {
    const auto id = engine::wholeOf(value, "gmsg camp");
    if (!id || *id < 0 || *id >= kCamps) {
        engine::log("CountryBattleSystemMessageUi: a message names camp ", engine::valueText(value),
                    ", outside 0-3");
        return {commonCfg::instance().countryBattleColour0x(0), ""};
    }
    const int camp = static_cast<int>(*id);
    return {commonCfg::instance().countryBattleColour0x(camp),
            escapeRichText(getlocal("Country_" + std::to_string(camp) + "_name"))};
}

// Values from the server, player names among them, are escaped so that markup characters in them
// show as text and can't change the colours of the line.
std::string plain(const nlohmann::json& value) {
    return escapeRichText(engine::valueText(value));
}

std::string nodeName(const nlohmann::json& id) {
    return escapeRichText(getlocal("serverMap_" + engine::valueText(id)));
}

}  // namespace

CountryBattleSystemMessageUi::CountryBattleSystemMessageUi() {
    setContentSize({width, height});
    // The band is added at order 10 and the panel of lines at 20, so the text is drawn over the
    // band.
    bgLayer_ =
        engine::LayerGradient::create({0, 0, 0}, kBandStartOpacity, kBandEndOpacity, {1, 0}, {width, height});
    addChild(bgLayer_, 10);
    logPanel_ = engine::Panel::create({width, height});
    addChild(logPanel_, 20);
}

std::shared_ptr<CountryBattleSystemMessageUi> CountryBattleSystemMessageUi::create() {
    return std::make_shared<CountryBattleSystemMessageUi>();
}

void CountryBattleSystemMessageUi::onEnter() {
    engine::Panel::onEnter();
    // Registered here and not in the constructor, because weak_from_this() is still empty while
    // the object is being built. The guard ties the callback to this object's lifetime.
    ServerBattle::instance().setModelUpdateListener(
        engine::Lifetime::of(weak_from_this()).guard([this] { refreshData(); }));
    // The listener reports later updates, so the messages already in the map are drawn now.
    refreshData();
}

void CountryBattleSystemMessageUi::onExit() {
    ServerBattle::instance().setModelUpdateListener({});
    engine::Panel::onExit();
}

// Position 1 of a record gives its kind, and each kind reads the other positions in its own way:
// position 2 is the player's name in kind 1 but a camp in kinds 2 and 3. The argument order must
// match the placeholders of the localized text.
std::string CountryBattleSystemMessageUi::messageText(const nlohmann::json& record) {
    const auto kind = engine::wholeOf(listAt(record, 1), "gmsg kind");
    if (kind == 1) {
        const Camp camp = campOf(listAt(record, 7));
        const nlohmann::json& wins = listAt(record, 3);
        const std::string server = plain(listAt(record, 6)), player = plain(listAt(record, 2));
        // A streak of 59 takes the short text and one of 60 the text with the node. A count that
        // is no number compares as 0 and so takes the short text.
        if (engine::numberOr(wins, 0) < kNamedStreak)
            return getlocal("serverBattle_system_msg_1",
                            {camp.colour, camp.name, server, player, plain(wins)});
        return getlocal("serverBattle_system_msg_2", {camp.colour, camp.name, server, player, camp.colour,
                                                      nodeName(listAt(record, 4)), plain(wins)});
    }
    if (kind == 2) {
        const Camp player = campOf(listAt(record, 2)), node = campOf(listAt(record, 3));
        return getlocal("serverBattle_system_msg_3",
                        {player.colour, player.name, plain(listAt(record, 6)), plain(listAt(record, 5)),
                         node.colour, node.name, node.colour, nodeName(listAt(record, 4))});
    }
    if (kind == 3) {
        const Camp npc = campOf(listAt(record, 2)), node = campOf(listAt(record, 3));
        const std::string npcName =
            escapeRichText(getlocal("countryNpc_" + engine::valueText(listAt(record, 5))));
        return getlocal("serverBattle_system_msg_4", {npc.colour, npcName, node.colour, node.name,
                                                      node.colour, nodeName(listAt(record, 4))});
    }
    return {};
}

void CountryBattleSystemMessageUi::refreshData() {
    // The lines must leave the panel before the list is cleared; the panel would otherwise still
    // show them beneath the new ones.
    for (const auto& line : msgLabels_)
        line->removeFromParent();
    msgLabels_.clear();
    const nlohmann::json& messages = engine::member(ServerBattle::instance().getMapInfo(), "gmsg");
    if (!messages.is_array() || messages.empty()) {
        // Without messages the band shrinks to zero height, so no empty dark strip is left.
        bgLayer_->setContentSize({width, 0});
        return;
    }
    double y = kFirstLineY;
    double lastHeight = 0;
    for (const nlohmann::json& record : messages) {
        // Each line starts where the one before it ended, by its measured height. Two lines of
        // height 60 sit at 20 and 80, and the band becomes 80 + 60 + 20 = 160 high, the last 20
        // being the margin.
        if (!msgLabels_.empty()) y += lastHeight;
        auto line = RichTextNode::create({width, kLineHeight}, messageText(record), "", kFontSize);
        // With the anchor at the lower-left corner, y is the line's lower edge, which the stacking
        // above depends on.
        line->setAnchorPoint({0, 0});
        line->setPosition(kLineX, y);
        line->setName("msgLabel" + std::to_string(msgLabels_.size() + 1));
        logPanel_->addChild(line);
        msgLabels_.push_back(line);
        lastHeight = line->contentSize().height;
    }
    bgLayer_->setContentSize({width, y + lastHeight + kBandMargin});
}
