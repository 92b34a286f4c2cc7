#pragma once
// The JNI type codes of the kinds of value the Android bridge passes: "string", "number", "function" (a
// callback, which the native side receives as an integer handle) and "table" (a list) as arguments, and
// "string", "table", "int", "bool" and "float" as results.

#include <optional>
#include <string_view>

class ParamsCfg {
  public:
    // The code of `kind`, or nothing for a kind the bridge cannot pass.
    static std::optional<std::string_view> code(std::string_view kind);
};
