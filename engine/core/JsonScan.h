#pragma once
// A walk over the characters of a JSON text that stand outside its strings: the brackets, commas, colons
// and bare values, which tell the text's structure without decoding it.

#include <cstddef>
#include <string_view>

namespace engine {

// Calls `visit(index, character)` for each character of `text` outside its strings (and their quotes),
// until it returns false.
template <class Visit>
void forEachOutsideStrings(std::string_view text, Visit&& visit) {
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (!visit(i, c)) {
            return;
        }
    }
}

}  // namespace engine
