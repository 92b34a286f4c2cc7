/*
 * Turns files into text and JSON that name checks can search. withoutComments works on a copy of
 * the same length, so an offset or line number found in the result also holds for the original
 * text.
 */
#include "support/SourceText.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace testing_support {

bool isWordChar(char c) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string withoutComments(const std::string& text) {
    std::string out = text;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const char c = text[i];
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n')
                out[i++] = ' ';
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            // A block comment that is never closed is blanked to the end of the text.
            const std::size_t stop = end == std::string::npos ? n : end + 2;
            for (; i < stop; ++i)
                if (text[i] != '\n') out[i] = ' ';
        } else if (c == 'R' && i + 1 < n && text[i + 1] == '"' && (i == 0 || !isWordChar(text[i - 1]))) {
            // A raw string has no escapes, so it ends only at its own delimiter: R"ab(x)ab" is
            // searched for )ab", and quotes or slashes inside are passed over.
            const std::size_t open = text.find('(', i + 2);
            if (open == std::string::npos) return out;
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = text.find(close, open);
            i = end == std::string::npos ? n : end + close.size();
        } else if (c == '"' || c == '\'') {
            // A backslash skips the character after it, so \" does not end the literal. A line
            // break does, so the lone quote in 1'000 does not swallow the lines that follow.
            for (++i; i < n && text[i] != c && text[i] != '\n'; ++i)
                if (text[i] == '\\') ++i;
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void forEachLayout(const std::filesystem::path& root, const std::filesystem::path& relativeTo,
                   const LayoutVisit& visit, std::vector<std::string>& unreadable) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string file = std::filesystem::relative(entry.path(), relativeTo).string();
        // With exceptions turned off, bad JSON comes back as a discarded value and the walk goes
        // on.
        const nlohmann::json layout = nlohmann::json::parse(readFile(entry.path()), nullptr, false);
        if (layout.is_discarded())
            unreadable.push_back(file + ": not JSON");
        else
            visit(layout, entry.path(), file);
    }
}

}  // namespace testing_support
