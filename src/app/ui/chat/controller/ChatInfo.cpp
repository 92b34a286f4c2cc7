/*
 * Turns game events into system chat lines and sends them. update takes a list of events; for
 * each, lineFor reads the group and kind, chooses the channel and calls one of three builders,
 * which collect values by position and put them into a localized text. Names and values are
 * escaped on the way in, so the colour tags added here are the only markup meant to work. The
 * finished line goes out through ChatController::sendChatMsg under the system sender.
 */
#include "app/ui/chat/controller/ChatInfo.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/models/ModelCenter.h"
#include "app/ui/chat/controller/ChatController.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace {

// A group above this is itself the alliance's channel, so 1001 is an alliance and 1000 gives no
// line.
constexpr long long kAllianceGroupsAbove = 1000;
constexpr int kBlueprintReward = 6;

// Takes 4.0 as 4 and gives nothing for 4.5, for a non-number or for a size at which a double may
// no longer be exact.
std::optional<long long> wholeOf(const nlohmann::json& value) {
    const auto number = engine::numberOf(value);
    if (!number || std::trunc(*number) != *number || std::abs(*number) > 9.0e15) return std::nullopt;
    return engine::wholeNumber(*number);
}

// The text of a key made of a prefix and an id, as plain text.
std::string name(const std::string& prefix, const nlohmann::json& id) {
    // Prefix and id are joined as they are, so an underscore has to be part of the prefix: "tank"
    // with 12 looks up "tank12", "item_" with 12 looks up "item_12".
    return escapeRichText(getlocal(prefix + engine::valueText(id)));
}

// A value of a table's row; null, with one log line, when the row or the value is not there.
const nlohmann::json& rowValue(const char* table, const nlohmann::json& id, const char* field) {
    // A miss is logged but does not stop the line: callers go on with the null value.
    const nlohmann::json& value =
        engine::member(GameConfigStore::instance().table(table).get(engine::valueText(id)), field);
    if (value.is_null()) engine::log("chat info: ", table, " has no ", field, " for ", engine::valueText(id));
    return value;
}

// Goes from the paper's row to its `tankId` and from there to the ship's name.
std::string blueprintShip(const nlohmann::json& paperId) {
    return name("tank", rowValue("paperCfg", paperId, "tankId"));
}

std::string colouredCrew(const nlohmann::json& crewId) {
    // A crew without a quality is coloured as quality 0. The tags are put around the name after it
    // was escaped, so they stay active.
    const int quality =
        static_cast<int>(engine::wholeOr(rowValue("crewCfg", crewId, "quality"), 0, "crewCfg quality"));
    return "[color=" + getQualityColor0x(quality) + "]" + name("crewName_", crewId) + "[/color]";
}

// Lists the rewards of `killgift` in one string, each in its own colour.
std::string worldBossRewards() {
    const RewardList rewards =
        parseReward(engine::textOr(GameConfigStore::instance().table("worldBaseCfg").get("killgift")));
    std::string out;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const RewardRecord& reward = rewards[i];
        // These three types read as count and then title, all in the colour of quality 2. Other
        // types put the title first, then the multiply sign and the count, in the reward's own
        // quality colour.
        const bool resource = reward.rewardType == 3 || reward.rewardType == 4 || reward.rewardType == 9;
        const std::string count = reward.count ? std::to_string(*reward.count) : "";
        out += "[color=" + getQualityColor0x(resource ? 2 : reward.quality) + "]";
        if (resource) {
            out += escapeRichText(count + reward.title);
        } else if (reward.rewardType == kBlueprintReward) {
            const nlohmann::json paper =
                reward.rewardId ? nlohmann::json(*reward.rewardId) : nlohmann::json();
            // A blueprint is named after what it builds: paper to ship, then ship to ship type. A
            // reward without an id passes null, which rowValue logs.
            const nlohmann::json& tankId = rowValue("paperCfg", paper, "tankId");
            out += name("tank", tankId) + name("tank_type_", rowValue("tankCfg", tankId, "tankType")) +
                   escapeRichText(getlocal("paper") + getlocal("symbol_Multiply") + count);
        } else {
            out += escapeRichText(reward.title + getlocal("symbol_Multiply") + count);
        }
        // The separator goes before the closing tag, so it takes the colour of the reward in front
        // of it; the last reward gets none.
        out +=
            i + 1 < rewards.size() ? escapeRichText(getlocal("symbol_Backslash")) + "[/color]" : "[/color]";
    }
    return out;
}

// A view of one event with positions counted from 1, so e[3] is list[2]. It holds a reference, so
// the event must outlive it.
struct Event {
    const nlohmann::json& list;
    const nlohmann::json& operator[](int n) const {
        static const nlohmann::json none;
        // The size test is needed because reading a const json array past its end is undefined; a
        // short event gives null instead. Positions must be 1 or more, as 0 would pass this test.
        return n - 1 < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(n - 1)] : none;
    }
    std::string text(int n) const { return escapeRichText(engine::valueText((*this)[n])); }
};

std::optional<std::string> worldLine(long long kind, const Event& e) {
    // Drawn before the switch so that a case can replace it, as kind 2 does for source 10.
    long long variant = getRandomInt(1, 5);
    std::vector<LocalValue> values;
    switch (kind) {
        case 2: {
            const auto source = wholeOf(e[4]);
            std::string from = name("spy_", e[4]);
            // Source 5 shares the wording of source 3. Source 10 has no `spy_` text here: its name
            // is joined from two others and the line is held to variant 1.
            if (source == 5) from = escapeRichText(getlocal("spy_3"));
            if (source == 10) {
                from = escapeRichText(getlocal("limActivity_limtank") + getlocal("activeTitle"));
                variant = 1;
            }
            values = {e.text(3), from, name("tank", e[5])};
            break;
        }
        case 3:
            values = {e.text(3), name("tank", e[4])};
            break;
        case 4:
        case 13:
            values = {e.text(3), name("item_", e[4]), name("parts", e[5])};
            break;
        case 5:
        case 14:
        case 21:
            values = {e.text(3), e.text(4)};
            break;
        case 6:
            values = {e.text(3), name("tank", e[4]), e.text(5)};
            break;
        case 7:
            values = {e.text(3), name("parts", e[4]), e.text(5)};
            break;
        case 8: {
            // The opponent comes as a pair: [1, "Ann"] shows the second value as it is, while [0,
            // 7] looks up "arena_npc_7". The size tests keep a short or missing pair from being
            // read past its end.
            const nlohmann::json& pair = engine::arrayOr(e[4]);
            const nlohmann::json second = pair.size() > 1 ? pair[1] : nlohmann::json();
            const std::string opponent = !pair.empty() && wholeOf(pair[0]) == 1
                                             ? escapeRichText(engine::valueText(second))
                                             : name("arena_npc_", second);
            values = {e.text(3), opponent, e.text(5)};
            break;
        }
        case 9:
            values = {e.text(3), name("item_", e[4]), e.text(5)};
            break;
        case 10:
            values = {e.text(3), blueprintShip(e[4])};
            break;
        case 11:
        case 12:
            values = {e.text(3), name("parts", e[4])};
            break;
        case 15: {
            static const char* const sources[] = {"shop_officer_ten", "officer_piece", "officer_exchange",
                                                  "limActivity_limofficer"};
            const auto source = wholeOf(e[4]);
            // Sources 5 to 8 map to entries 0 to 3, so 6 gives "officer_piece". Other values are
            // looked up by number under "shop_officer_get".
            const std::string from = source && *source >= 5 && *source <= 8
                                         ? escapeRichText(getlocal(sources[*source - 5]))
                                         : name("shop_officer_get", e[4]);
            values = {e.text(3), from, name("officer_name_", e[5])};
            break;
        }
        default:
            return std::nullopt;
    }
    // Kind 21 has a single wording; the others carry the variant, so kind 7 with variant 3 uses
    // "chat_msg_7_3".
    const std::string key =
        kind == 21 ? "chat_msg_21" : "chat_msg_" + std::to_string(kind) + "_" + std::to_string(variant);
    return getlocal(key, values);
}

// Values fill the text by position, so their order here must match the localized strings. For kind
// 9 the boss is built from e[5] and e[6]: 2 and 30 give the text of "alliance_BossName2" followed
// by "LV30".
std::optional<std::string> allianceLine(long long kind, const Event& e) {
    const std::string post = name("alliance_po_", e[4]);
    std::vector<LocalValue> values;
    if (kind >= 1 && kind <= 5)
        values = {post, e.text(3), e.text(5)};
    else if (kind == 6 || kind == 7)
        values = {post, e.text(3)};
    else if (kind == 8)
        values = {e.text(3)};
    else if (kind == 9)
        values = {e.text(3), escapeRichText(getlocal("alliance_BossName" + engine::valueText(e[5])) + "LV" +
                                            engine::valueText(e[6]))};
    else
        return std::nullopt;
    return getlocal("chat_alliance_" + std::to_string(kind), values);
}

std::optional<std::string> worldLine2(long long kind, const Event& e) {
    std::vector<LocalValue> values;
    switch (kind) {
        case 1:
            values = {e.text(3), worldBossRewards()};
            break;
        case 2:
            values = {e.text(3)};
            break;
        case 3:
            values = {e.text(3), name("crew_Recruit_", e[4]), colouredCrew(e[5])};
            break;
        case 4:
            // The crew comes before e[4] here, unlike in kind 3, because the order of the values
            // is what the localized text relies on.
            values = {e.text(3), colouredCrew(e[5]), e.text(4)};
            break;
        case 5:
        case 7:
            values = {e.text(3), name("parts", e[4])};
            break;
        case 6:
        case 9:
            values = {e.text(3), name("tank", e[4])};
            break;
        case 10:
            // Kind 10 takes its tank id from position 5, where kinds 6 and 9 take it from 4.
            values = {e.text(3), name("tank", e[5])};
            break;
        case 8: {
            static const char* const draws[] = {"medalShopQuick_one", "medalShopQuick_ten",
                                                "medalShopQuick_fifty", "medalHightTenSelect",
                                                "medalHightFiftySelect"};
            const auto draw = wholeOf(e[4]);
            // Draws 1 to 5 map to entries 0 to 4. Another value leaves this part of the line
            // empty, but the line is still sent.
            const std::string kindText =
                draw && *draw >= 1 && *draw <= 5 ? escapeRichText(getlocal(draws[*draw - 1])) : std::string();
            values = {e.text(3), kindText, name("medal_name", e[5])};
            break;
        }
        default:
            return std::nullopt;
    }
    std::string key = "chat_msg2_" + std::to_string(kind);
    // Only these two kinds have several wordings, so kind 3 may use "chat_msg2_3_2" while kind 5
    // uses plain "chat_msg2_5".
    if (kind == 3 || kind == 4) key += "_" + std::to_string(getRandomInt(1, 3));
    return getlocal(key, values);
}

}  // namespace

std::optional<ChatInfo::Line> ChatInfo::lineFor(const nlohmann::json& event) {
    if (!event.is_array()) return std::nullopt;
    const Event e{event};
    const auto group = wholeOf(e[1]);
    const auto kind = wholeOf(e[2]);
    // Both numbers must be whole; a short event reads as null in Event and ends here.
    if (!group || !kind) return std::nullopt;
    std::optional<std::string> text;
    long long channel = 1;
    if (*group == 1) {
        text = worldLine(*kind, e);
    } else if (*group == 2) {
        text = worldLine2(*kind, e);
    } else if (*group > kAllianceGroupsAbove) {
        // An event that starts with 1234, 6 goes out on channel 1234 with the text of
        // "chat_alliance_6". Groups 1 and 2 stay on the world channel.
        channel = *group;
        text = allianceLine(*kind, e);
    }
    if (!text) return std::nullopt;
    return Line{channel, *text};
}

void ChatInfo::update(const nlohmann::json& events) {
    if (!events.is_array()) return;
    for (const auto& event : events) {
        const auto line = lineFor(event);
        // An event that yields no line is skipped, and the ones after it are still sent.
        if (!line) continue;
        // The system sender is exempt from the world pace, so several events of one reply can go
        // out in a row. The repeat filter and the connection test still apply; the outcome is not
        // looked at, so a refused line is not tried again. Each accepted line also restarts the
        // wait for the player's own world messages.
        ChatController::instance().sendChatMsg(
            nlohmann::json(line->channel), nlohmann::json(ChatController::kSystemSender),
            nlohmann::json(getlocal("chat_system")), std::nullopt, std::nullopt, line->text);
    }
}

namespace {
// The events come in the replies' part "chatinfo"; the logout clears this before the chat controller.
const ModelCenter::Registration kModel({
    .name = "ChatInfo",
    .dataKey = "chatinfo",
    .update = [](const nlohmann::json& part) { ChatInfo::update(part); },
    .clear = [] { ChatInfo::clear(); },
    .reads = {"ChatController"},
});
}  // namespace
