/*
 * Turns a pushed kind number and its value list into one finished line of chat text.
 * chatNoticeText accepts only a whole kind, copies the list into Values and hands it to one
 * builder per kind. The builders fill localised templates, some drawn at random, so the same
 * message can read differently on two calls. Values and looked-up names are escaped before colour
 * tags are put around them, so the only markup the builders add is their own.
 */
#include "app/ui/chat/controller/ChatNotice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "engine/core/JsonRead.h"

namespace {

// The first five values of `param`; an absent one is null.
struct Values {
    // Stored from 0, while the accessors below count from 1 like the p1 to p5 of the templates.
    // They don't check n, so it must stay within 1 to 5.
    std::array<nlohmann::json, 5> p;

    // Copying stops at the shorter of the two sizes: extra values are dropped and missing ones
    // stay null. A null sent inside the list therefore counts as absent too.
    explicit Values(const nlohmann::json& param) {
        const nlohmann::json& list = engine::arrayOr(param);
        for (std::size_t i = 0; i < p.size() && i < list.size(); ++i)
            p[i] = list[i];
    }
    bool has(int n) const { return !p[n - 1].is_null(); }
    // The value as plain text for the notice.
    std::string text(int n) const { return escapeRichText(engine::valueText(p[n - 1])); }
    // The value as the id part of a text key.
    std::string key(int n) const { return engine::valueText(p[n - 1]); }
    // The value as a camp number: whole numbers only.
    std::optional<long long> camp(int n) const {
        // The size check comes before the conversion, so a huge number never reaches the integer
        // type. 2 passes; 2.5 and 2e9 give none, which leaves the name uncoloured.
        const auto number = engine::numberOf(p[n - 1]);
        if (!number || std::trunc(*number) != *number || std::abs(*number) > 1e9) return std::nullopt;
        return engine::wholeNumber(*number);
    }
};

// The text goes in beside markup unchanged, so callers must escape it first. A camp without a
// colour returns the text with no tags at all.
std::string coloured(const std::string& plainText, std::optional<long long> camp) {
    const auto tag = camp ? campColourTag(*camp) : std::nullopt;
    return tag ? *tag + plainText + "[/color]" : plainText;
}

std::string localName(const std::string& key) {
    return escapeRichText(getlocal(key));
}

// Country-war results: the tier of the score p2, the node p3 of camp p4 named from tier 4 up.
std::optional<std::string> countryBattle(const Values& v) {
    const double score = engine::numberOf(v.p[1]).value_or(0);
    // Twenty points make a tier, rounded up and held within 1 to 6: 60 gives 3, 61 gives 4, 250
    // gives 6. A missing score counts as 0 and lands in tier 1. Clamping comes before the cast, so
    // a very large score can't overflow it.
    const auto tier = static_cast<long long>(std::clamp(std::ceil(score / 20), 1.0, 6.0));
    const std::string tierText = std::to_string(tier);
    if (v.has(3) && tier >= 4) {
        const std::string node = coloured(localName("countryMap_" + v.key(3)), v.camp(4));
        // The tier 4 template takes the node first and the player value second; tiers 5 and 6 take
        // them the other way round. Without a node, these tiers fall through to the plain template
        // below.
        if (tier == 4) return getlocal("chat_countrybattlenew_4", {node, v.text(1), v.text(2)});
        return getlocal("chat_countrybattlenew_" + tierText, {v.text(1), node, v.text(2)});
    }
    return getlocal("chat_countrybattle_" + tierText, {v.text(1), v.text(2)});
}

std::optional<std::string> nodeCapture(const Values& v) {
    const long long variant = getRandomInt(1, 3);
    const std::string a = coloured(localName("Country_" + v.key(1) + "_name"), v.camp(1));
    const std::string b = coloured(localName("Country_" + v.key(2) + "_name"), v.camp(2));
    // An NPC id in p5 takes precedence over the name in p4.
    const std::string attacker = v.has(5) ? localName("countryNpc_" + v.key(5)) : v.text(4);
    const std::string map = localName("countryMap_" + v.key(3));
    const std::string key = "chat_countrynode_" + std::to_string(variant);
    // Each variant has its own argument order and count, so a changed template must be matched
    // here. The first uses camp a twice.
    if (variant == 1) return getlocal(key, {a, b, map, a, attacker});
    if (variant == 2) return getlocal(key, {a, map, attacker});
    return getlocal(key, {a, attacker, map});
}

std::optional<std::string> promotion(const Values& v) {
    // All five variants take the same two arguments, so only the key changes.
    const long long variant = getRandomInt(1, 5);
    const std::string name = localName("secondName_" + v.key(1)) + "." + localName("firstName_" + v.key(2));
    return getlocal("chat_msg_5_" + std::to_string(variant), {name, v.text(3)});
}

std::optional<std::string> topNames(const Values& v, const nlohmann::json& param) {
    // Tested on the list itself, because Values can't tell an empty list from one full of nulls.
    if (engine::arrayOr(param).empty()) return std::nullopt;
    std::string names;
    if (v.has(1)) names += "[color=ffc12c]" + v.text(1) + "[/color]";
    // The separator belongs to the name that follows it but wears the colour of the place before
    // it.
    if (v.has(2)) names += "[color=ffc12c]、[/color][color=8f54fe]" + v.text(2) + "[/color]";
    if (v.has(3)) names += "[color=8f54fe]、[/color][color=00c6ff]" + v.text(3) + "[/color]";
    return getlocal("chat_msg2_2", {names});
}

}  // namespace

std::optional<std::string> campColourTag(long long camp) {
    static const std::array<const char*, 4> tags = {"[color=ffffff]", "[color=2a8eff]", "[color=e32314]",
                                                    "[color=ffd200]"};
    // The range check must come before the cast, since a negative camp would turn into a huge
    // index.
    if (camp < 0 || camp >= static_cast<long long>(tags.size())) return std::nullopt;
    return tags[static_cast<std::size_t>(camp)];
}

std::optional<std::string> chatNoticeText(const nlohmann::json& cty, const nlohmann::json& param) {
    const auto kind = engine::numberOf(cty);
    if (!kind || std::trunc(*kind) != *kind) return std::nullopt;
    const Values values(param);
    // Zero and negative kinds also take the country-war text, not just 1.
    if (*kind <= 1) return countryBattle(values);
    if (*kind == 2) return nodeCapture(values);
    if (*kind == 3) return promotion(values);
    if (*kind == 4) return topNames(values, param);
    // The world-boss text also serves the client's own line, which adds the spoils; the notice has none.
    if (*kind == 5) return getlocal("chat_msg2_1", {values.text(1), ""});
    return std::nullopt;
}
