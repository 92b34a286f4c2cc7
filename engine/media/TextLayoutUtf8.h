#pragma once
// Reading UTF-8 for measurement and line breaking. Text comes from language tables, the server and the
// players, so a malformed byte never stops layout: it reads as one replacement character.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at `pos`; `pos` moves past it (by at least one byte).
char32_t decodeUtf8(std::string_view text, std::size_t& pos);

struct CodePointAt {
    std::size_t offset;
    char32_t value;
};
std::vector<CodePointAt> decodeUtf8All(std::string_view text);

// Ideographs, kana, hangul and full-width forms: characters that take a full em and between which a line
// may break without a space.
bool isWideCodePoint(char32_t c);

}  // namespace engine
