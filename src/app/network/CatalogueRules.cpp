/*
 * Turns loosely typed request arguments and the tutorial state into the flags, command names and
 * parameters of a request. The argument rules rest on two tests, one for a set flag and one for
 * equality with a number, and both take an absent value as no match. The tutorial rules ask two
 * stored functions at the moment of the call, so they follow the game state; while a function is
 * empty, a constant of the class stands in.
 */
#include "app/network/CatalogueRules.h"

#include <nlohmann/json.hpp>

#include "engine/core/ResetRegistry.h"

namespace {

std::function<int()>& pendingStepReader() {
    static std::function<int()> reader;
    return reader;
}

std::function<int()>& lastCompulsoryStepReader() {
    static std::function<int()> reader;
    return reader;
}

int pendingStep() {
    const auto& reader = pendingStepReader();
    return reader ? reader() : CatalogueRules::noPendingStep;
}

int lastCompulsoryStep() {
    const auto& reader = lastCompulsoryStepReader();
    return reader ? reader() : CatalogueRules::shippedLastCompulsoryStep;
}

// The type test comes first, so the text "1" does not equal 1, while 1.0 does.
bool equals(const std::optional<nlohmann::json>& value, int number) {
    return value && value->is_number() && *value == number;
}

}  // namespace

// JSON false equals no number or text, so 0 and "" count as set.
bool CatalogueRules::isSet(const std::optional<nlohmann::json>& flag) {
    return flag && !flag->is_null() && *flag != false;
}

bool CatalogueRules::isSoundEffect(const std::optional<nlohmann::json>& ttype) {
    return equals(ttype, 1);
}

bool CatalogueRules::isEliteSweep(const std::optional<nlohmann::json>& isElite) {
    return isSet(isElite);
}

bool CatalogueRules::isCrossServerWar(const std::optional<nlohmann::json>& countryType) {
    return equals(countryType, 2);
}

std::string CatalogueRules::crossServerCommand(std::string_view command) {
    return "g" + std::string(command);
}

bool CatalogueRules::isCrossServerRank(const std::optional<nlohmann::json>& reqType) {
    return equals(reqType, 1);
}

std::optional<nlohmann::json> CatalogueRules::flagOrFalse(const std::optional<nlohmann::json>& flag) {
    return isSet(flag) ? *flag : nlohmann::json(false);
}

std::optional<nlohmann::json> CatalogueRules::robbingGuideFlag(const std::optional<nlohmann::json>&) {
    return nlohmann::json(pendingStep() == robbingGuideStep);
}

std::optional<nlohmann::json> CatalogueRules::newbieGuideParams(
    const std::optional<nlohmann::json>& userTable) {
    if (!userTable || !userTable->is_array() || userTable->empty()) return std::nullopt;
    const nlohmann::json& list = *userTable;
    const nlohmann::json& step = list[0];
    if (!step.is_number()) return std::nullopt;
    if (step == 1) {
        static const char* const keys[] = {"step", "nickname", "pic", "randFlag"};
        nlohmann::json params = nlohmann::json::object();
        // A short list sends just the keys it has values for: [1, "Ann"] gives step and nickname.
        for (std::size_t i = 0; i < std::size(keys) && i < list.size(); ++i)
            params[keys[i]] = list[i];
        return params;
    }
    // With the last compulsory step at 9, step 10 gives {"step": 10} and step 9 nothing.
    if (step == lastCompulsoryStep() + 1) return nlohmann::json{{"step", step}};
    return std::nullopt;
}

void CatalogueRules::setPendingStepReader(std::function<int()> reader) {
    pendingStepReader() = std::move(reader);
}

void CatalogueRules::setLastCompulsoryStepReader(std::function<int()> reader) {
    lastCompulsoryStepReader() = std::move(reader);
}
