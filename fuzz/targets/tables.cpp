// A game data table and its channel copy (app/config/gameConfig/GameConfigStore): the decode of the file
// and the merge of a copy over the main table.
//
// The input is one JSON document, {"main": table, "copy": table} or a table alone (merged over itself).
// Properties beyond not crashing:
// - a document that does not decode is refused with a problem text, never half read;
// - after the merge every key of an object copy holds the copy's value, merged further where both are
//   objects, and every key only the main table had keeps its value; a copy that is no object replaces the
//   main table whole.

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "engine/core/JsonText.h"

namespace {

void checkMerged(const nlohmann::json& merged, const nlohmann::json& main, const nlohmann::json& copy,
                 int depth) {
    if (depth > 600) return;
    if (!copy.is_object() || !main.is_object()) {
        fuzz::require(merged == copy, "a copy that is no record replaces the main value whole");
        return;
    }
    fuzz::require(merged.is_object(), "a record merged over a record stays a record");
    for (const auto& [key, value] : copy.items()) {
        fuzz::require(merged.contains(key), "every key of the copy is in the merge");
        const auto inMain = main.find(key);
        if (inMain == main.end())
            fuzz::require(merged[key] == value, "a key only the copy has holds the copy's value");
        else
            checkMerged(merged[key], *inMain, value, depth + 1);
    }
    for (const auto& [key, value] : main.items())
        if (!copy.contains(key)) fuzz::require(merged[key] == value, "a key the copy lacks keeps its value");
}

void run(std::string_view input) {
    std::string problem;
    const auto decoded = engine::decodeJson(input, &problem);
    if (!decoded) {
        fuzz::require(!problem.empty(), "a refused document says why");
        return;
    }
    const bool paired = decoded->is_object() && decoded->contains("main") && decoded->contains("copy");
    const nlohmann::json& main = paired ? (*decoded)["main"] : *decoded;
    const nlohmann::json& copy = paired ? (*decoded)["copy"] : *decoded;
    nlohmann::json merged = main;
    GameConfigStore::overlay(merged, copy);
    checkMerged(merged, main, copy, 0);
}

const fuzz::Targets::Registration registration{
    {"tables", {"res/config/gameConfig/*.json", "res/config/gameConfig/*/*.json"}, run}};

}  // namespace
