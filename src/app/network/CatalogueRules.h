#pragma once
// The rules by which request-catalogue rows pick a command or a parameter from an argument or from game
// state. Game state comes through settable readers, so the catalogue needs none of the models; the app
// sets them once a process (`connectLayers`), to the tutorial model and the guide table.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

class CatalogueRules {
  public:
    // A flag counts as set unless it is absent, null or false.
    static bool isSet(const std::optional<nlohmann::json>& flag);

    // ttype 1 switches sound effects; any other value, or none, music.
    static bool isSoundEffect(const std::optional<nlohmann::json>& ttype);
    // A set isElite sweeps an elite stage.
    static bool isEliteSweep(const std::optional<nlohmann::json>& isElite);
    // countryType 2 is the cross-server war, whose commands carry the "g" prefix.
    static bool isCrossServerWar(const std::optional<nlohmann::json>& countryType);
    static std::string crossServerCommand(std::string_view command);
    // reqType 1 asks for the cross-server war's ranking; any other value, or none, the in-server one.
    static bool isCrossServerRank(const std::optional<nlohmann::json>& reqType);

    // The flag as the caller holds it when it is set, otherwise false: the key is always sent.
    static std::optional<nlohmann::json> flagOrFalse(const std::optional<nlohmann::json>& flag);
    // True while the pending tutorial step is the step that robs part pieces (26), false otherwise; always
    // sent.
    static std::optional<nlohmann::json> robbingGuideFlag(const std::optional<nlohmann::json>& unused);
    // The tutorial-step report of a list whose first element is the step: step 1 (creating the
    // character) sends the step, the name, the portrait and the random-name flag; the step right after
    // the last compulsory one sends the step alone; any other step, or no step, sends no params.
    static std::optional<nlohmann::json> newbieGuideParams(const std::optional<nlohmann::json>& userTable);

    static constexpr int robbingGuideStep = 26;
    // What the rules read while no reader is set: no tutorial step pending, and the shipped guide table's
    // last compulsory step.
    static constexpr int noPendingStep = 100;
    static constexpr int shippedLastCompulsoryStep = 9;

    // The pending in-game tutorial step.
    static void setPendingStepReader(std::function<int()> reader);
    // The last compulsory tutorial step of the guide table.
    static void setLastCompulsoryStepReader(std::function<int()> reader);
};
