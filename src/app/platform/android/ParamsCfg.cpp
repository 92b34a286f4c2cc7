/*
 * Translates the kind names of the bridge into JNI type codes by searching a small constant table.
 */
#include "app/platform/android/ParamsCfg.h"

#include <array>
#include <utility>

std::optional<std::string_view> ParamsCfg::code(std::string_view kind) {
    // The kinds returned by kindOf must stay here, because checkParams dereferences their codes
    // without a check.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> codes = {{
        {"string", "Ljava/lang/String;"},
        {"number", "F"},
        {"function", "I"},
        {"table", "Ljava/util/ArrayList;"},
        {"int", "I"},
        {"bool", "Z"},
        {"float", "F"},
    }};
    for (const auto& [name, value] : codes)
        if (name == kind) return value;
    return std::nullopt;
}
