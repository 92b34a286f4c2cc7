/*
 * Checks how text from outside is made harmless to the layout of the log. The helper catches the
 * one line that a log call writes, and the test compares it with the escaped form. Control
 * characters are replaced by visible escapes while printable UTF-8 passes unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

std::string written(const std::string& line) {
    std::vector<std::string> lines;
    engine::Log::setSink([&](const std::string& l) { lines.push_back(l); });
    engine::log("server says: ", line);
    engine::Log::setSink({});
    // An ASSERT cannot stand in a function that returns a value, so the return below handles an
    // empty list itself.
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? std::string() : lines[0];
}

}  // namespace

// Characters are judged whole, not byte by byte: 8a inside a three-byte character stays, while c2
// 9b is the control character U+009B and is escaped. U+00A0 comes just after that range and stays,
// as does a lone c2. One literal is split after 9b because the hex escape would otherwise swallow
// the digits 31.
TEST(Log, ControlCharactersFromOutsideAreEscapedSoNoTextForgesALine) {
    struct Case {
        std::string text;
        std::string line;
    } cases[] = {
        {"maintenance at 10:00", "maintenance at 10:00"},
        {"\xe7\xbb\xb4\xe6\x8a\xa4 caf\xc3\xa9 \xc2\xa0!", "\xe7\xbb\xb4\xe6\x8a\xa4 caf\xc3\xa9 \xc2\xa0!"},
        {"ok\nlogin: the login is given up", "ok\\nlogin: the login is given up"},
        {"a\r\tb", "a\\r\\tb"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("cut\0here", 8), "cut\\x00here"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b"
         "31m and \xc2\x85",
         "c1 \\u009b31m and \\u0085"},
        {"lone \xc2", "lone \xc2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(written(c.text), "server says: " + c.line) << c.line;
}
