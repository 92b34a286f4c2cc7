// The marked text of the rich-text labels (app/core/ui/text/RichTextMarkup): colour tags and values.
//
// Properties beyond not crashing:
// - an escaped text splits back to itself: the runs of escapeRichText(input), joined, are the input, with
//   no colour, under both markups;
// - the runs of any text, joined, are never longer than the text (the markup only takes characters away).

#include <string>

#include "FuzzTarget.h"
#include "app/core/ui/text/RichTextMarkup.h"

namespace {

std::string joined(const std::vector<engine::RichTextRun>& runs, bool& coloured) {
    std::string text;
    for (const auto& run : runs) {
        text += run.text;
        coloured = coloured || run.color.has_value();
    }
    return text;
}

void run(std::string_view input) {
    const std::string escaped = escapeRichText(input);
    for (const RichMarkup markup : {RichMarkup::ColorTag, RichMarkup::Value}) {
        bool coloured = false;
        fuzz::require(joined(splitRichText(escaped, markup), coloured) == input,
                      "an escaped text splits back to itself");
        fuzz::require(!coloured, "an escaped text carries no colour");
        bool ignored = false;
        fuzz::require(joined(splitRichText(input, markup), ignored).size() <= input.size(),
                      "the markup only takes characters away");
    }
}

const fuzz::Targets::Registration registration{{"rich_text", {"res/config/language/en.json"}, run}};

}  // namespace
