/*
 * Checks the splitter that turns marked-up text into plain and coloured runs, the escaping that
 * keeps player text from being read as markup, and the helper that writes a colour as a decimal
 * triple. A call reads one of two markups and leaves the other as text. Escaping comes first, on
 * the player's part alone, then the screen's own tags are put around it, and splitting takes the
 * escapes out again. Most tests are tables that compare runs in a compact string form.
 */
#include <gtest/gtest.h>

#include "app/core/ui/text/RichTextMarkup.h"

using engine::RichTextColor;
using engine::RichTextRun;

namespace {

// A run as text: "text" for a plain run, "text@r,g,b" for a coloured one.
std::vector<std::string> show(const std::vector<RichTextRun>& runs) {
    std::vector<std::string> out;
    for (const auto& run : runs) {
        // The suffix depends on whether the run has a colour, not on which one, so a run tagged
        // white still reads "7@255,255,255" and differs from a plain run.
        std::string line = run.text;
        if (run.color)
            line += "@" + std::to_string(run.color->r) + "," + std::to_string(run.color->g) + "," +
                    std::to_string(run.color->b);
        out.push_back(line);
    }
    return out;
}

// The expected runs are in the form that show gives; an empty list means that the text yields no
// run at all.
struct Case {
    std::string text;
    std::vector<std::string> runs;
};

// A mismatch does not end the loop, so one run of the test reports every failing row, each with
// its input text.
void expectRuns(const std::vector<Case>& cases, RichMarkup markup) {
    for (const auto& c : cases)
        EXPECT_EQ(show(splitRichText(c.text, markup)), c.runs) << c.text;
}

}  // namespace

TEST(RichTextMarkupTest, ColourTagsSplitTheTextIntoRuns) {
    // The six digits are three hexadecimal pairs in the order red, green, blue, read in either
    // case: 28db72 is 0x28 = 40, 0xdb = 219 and 0x72 = 114. A closing tag ends the run that is
    // open, whatever opening tags its text holds.
    expectRuns(
        {
            {"No markup at all", {"No markup at all"}},
            {"[color=00FF00]12%[/color]", {"12%@0,255,0"}},
            {"Attack [color=ffffff]7[/color] ships", {"Attack ", "7@255,255,255", " ships"}},
            {"a[color=ff0000]b[/color]c", {"a", "b@255,0,0", "c"}},
            // Touching runs, mixed case, and no empty plain run between them.
            {"[color=ffc12c]、[/color][color=8f54FE]x[/color]", {"、@255,193,44", "x@143,84,254"}},
            {"[color=28db72]\u2191 5[/color] and [color=FF1F1F]red[/color].",
             {"\u2191 5@40,219,114", " and ", "red@255,31,31", "."}},
            // Runs are not nested: an opening tag inside a run is its text.
            {"[color=ff0000]a[color=00ff00]b[/color]c", {"a[color=00ff00]b@255,0,0", "c"}},
            // Empty runs are left out.
            {"[color=ff0000][/color]x", {"x"}},
            {"", {}},
            // The value markup is text here.
            {":[txt c3b:0,255,0 val:12]", {":[txt c3b:0,255,0 val:12]"}},
        },
        RichMarkup::ColorTag);
}

TEST(RichTextMarkupTest, OnlyExactlySixHexadecimalDigitsMakeAColourTag) {
    // A malformed opening tag opens no run, so the closing tag after it has nothing to close and
    // stays as text too. That is why these rows come back as one plain run, equal to the input.
    expectRuns(
        {
            {"[color=fff]x[/color]", {"[color=fff]x[/color]"}},
            {"[color=ff00001]x[/color]", {"[color=ff00001]x[/color]"}},
            {"[color=#ff0000]x[/color]", {"[color=#ff0000]x[/color]"}},
            {"[color=gg0000]x[/color]", {"[color=gg0000]x[/color]"}},
            {"[color= ff0000]x[/color]", {"[color= ff0000]x[/color]"}},
            {"[color=ff0000", {"[color=ff0000"}},
            {"[/color] stray", {"[/color] stray"}},
            // An opening tag without its closing mark colours the rest.
            {"a[color=0000ff]rest", {"a", "rest@0,0,255"}},
        },
        RichMarkup::ColorTag);
}

TEST(RichTextMarkupTest, ValueElementsSplitTheTextIntoRuns) {
    // The form is strict: three numbers from 0 to 255 with commas and no spaces, then one space
    // before "val:". Even 0255 is refused, and a refused element stays in the text whole. The
    // value runs to its closing bracket, or to the end of the text if there is none.
    expectRuns(
        {
            {":[txt c3b:0,255,0 val:12]", {":", "12@0,255,0"}},
            {"Cost [txt c3b:255,210,0 val:300] gems", {"Cost ", "300@255,210,0", " gems"}},
            {"[txt c3b:42,144,255 val:Torpedo salvo][txt c3b:1,2,3 val:x]",
             {"Torpedo salvo@42,144,255", "x@1,2,3"}},
            {"plain [text] stays", {"plain [text] stays"}},
            {"[txt c3b:256,0,0 val:x]", {"[txt c3b:256,0,0 val:x]"}},
            {"[txt c3b:0,0 val:x]", {"[txt c3b:0,0 val:x]"}},
            {"[txt c3b:0, 0, 0 val:x]", {"[txt c3b:0, 0, 0 val:x]"}},
            {"[txt c3b:0255,0,0 val:x]", {"[txt c3b:0255,0,0 val:x]"}},
            {"[txt c3b:0,0,0val:x]", {"[txt c3b:0,0,0val:x]"}},
            {"[txt c3b:9,9,9 val:open", {"open@9,9,9"}},
            // Colour tags are text here.
            {"[color=ff0000]x[/color]", {"[color=ff0000]x[/color]"}},
        },
        RichMarkup::Value);
}

TEST(RichTextMarkupTest, EscapedPlayerTextIsNeverReadAsMarkup) {
    // Each name strains a different point: whole tags, a stray closing tag, a bracket that would
    // end a value early, a last backslash that would meet the bracket the screen adds after it,
    // and a name that already looks escaped.
    const std::vector<std::string> names = {
        "[color=ff0000]Admin[/color]",
        "[/color]",
        "x]y",
        "[txt c3b:255,0,0 val:GM]",
        "back\\slash\\",
        "\\[",
        "",
        "Plain name",
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // One escaped form has to serve both markups, since the caller escapes a name without
        // saying which of them will read it.
        const std::string safe = escapeRichText(name);
        // Alone, as a plain run.
        for (RichMarkup markup : {RichMarkup::ColorTag, RichMarkup::Value}) {
            auto runs = splitRichText(safe, markup);
            if (name.empty()) {
                EXPECT_TRUE(runs.empty());
                continue;
            }
            // Guards the access to runs[0], and shows that escaping does not break a name into
            // several runs.
            ASSERT_EQ(runs.size(), 1u);
            EXPECT_EQ(runs[0].text, name);
            EXPECT_FALSE(runs[0].color);
        }
        // An empty name inside a tag makes an empty run, which the splitter leaves out, so the two
        // lists expected below would not hold.
        if (name.empty()) continue;
        // Inside the coloured runs that screens build around a name.
        EXPECT_EQ(show(splitRichText("[color=ffc12c]" + safe + "[/color]:hi", RichMarkup::ColorTag)),
                  (std::vector<std::string>{name + "@255,193,44", ":hi"}));
        // The value ends at the first bracket that is not escaped, so for the name "x]y" the run
        // must reach past the name's own bracket to the one added here.
        EXPECT_EQ(show(splitRichText("By [txt c3b:0,255,0 val:" + safe + "]!", RichMarkup::Value)),
                  (std::vector<std::string>{"By ", name + "@0,255,0", "!"}));
    }
    // A backslash before anything else is an ordinary character.
    EXPECT_EQ(show(splitRichText("C:\\dir \\n", RichMarkup::ColorTag)),
              (std::vector<std::string>{"C:\\dir \\n"}));
}

TEST(RichTextMarkupTest, ColoursBecomeTheValueMarkupsDecimalTriples) {
    const std::vector<std::pair<engine::Color3B, std::string>> cases = {
        {{255, 0, 0}, "255,0,0"},
        {{0, 170, 255}, "0,170,255"},
        {{0, 0, 0}, "0,0,0"},
    };
    for (const auto& [colour, text] : cases) {
        EXPECT_EQ(getRichColorForC3b(colour), text);
        // The triple goes straight back into an element, which proves that its form is the one the
        // splitter accepts: a space after a comma would leave the whole element as plain text.
        auto runs = splitRichText("[txt c3b:" + text + " val:x]", RichMarkup::Value);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].color, (RichTextColor{colour.r, colour.g, colour.b}));
    }
}
