/*
 * Sets coloured runs as wrapped, aligned rows. layout joins the runs into one text, splits it into
 * paragraphs and lets TextLayoutBreaker choose the rows; forEachPart then maps each row's byte
 * range back to the runs it crosses, one piece for each. Piece positions are first counted from
 * the row's own left edge and shifted in a second pass, since alignment without a wrap width needs
 * the widest row.
 */
#include "engine/media/RichTextRuns.h"

#include <algorithm>
#include <cmath>

#include "engine/media/TextLayoutBreaker.h"

namespace engine {
namespace {

// The runs as one text, so that the breaker sees words that cross run boundaries.
struct JoinedRuns {
    std::string text;
    // Start offset of each run in `text`; one more entry marks the end.
    std::vector<std::size_t> starts;

    explicit JoinedRuns(const std::vector<RichTextRun>& runs) {
        for (const auto& run : runs) {
            starts.push_back(text.size());
            text += run.text;
        }
        starts.push_back(text.size());
    }

    // Calls visit(run, begin, end) for each non-empty part of [begin, end) that lies in one run.
    template <class Visit>
    void forEachPart(std::size_t begin, std::size_t end, Visit&& visit) const {
        // Finds the last run that starts at or before begin, which also steps over empty runs: for
        // "ab", "", "cd" the starts are 0, 2, 2, 4, and begin 2 gives run 2, the one that holds
        // "cd".
        auto after = std::upper_bound(starts.begin(), starts.end(), begin);
        std::size_t run = static_cast<std::size_t>(after - starts.begin()) - 1;
        for (std::size_t at = begin; at < end && run + 1 < starts.size(); ++run) {
            const std::size_t stop = std::min(end, starts[run + 1]);
            if (stop > at) visit(run, at, stop);
            at = std::max(at, stop);
        }
    }
};

}  // namespace

RichTextLayout RichTextRuns::layout(const std::vector<RichTextRun>& runs, const Font& font,
                                    const RichTextOptions& options) {
    RichTextLayout result;
    const JoinedRuns joined(runs);
    // A view into joined.text, so joined has to outlive it.
    const std::string_view text = laidOutPart(joined.text);
    const float wrapWidth = lengthOrZero(options.width);
    if (!text.empty()) {
        for (auto [begin, end] : splitParagraphs(text)) {
            // The breaker counts bytes from the start of the paragraph, forEachPart from the start
            // of the joined text; base turns one into the other.
            const std::size_t base = begin;
            // Measures run by run, as the pieces below are measured, so that the width the breaker
            // tests is the width the row gets.
            auto widthOf = [&](std::size_t b, std::size_t e) {
                int width = 0;
                joined.forEachPart(base + b, base + e, [&](std::size_t, std::size_t from, std::size_t to) {
                    width += font.measure(text.substr(from, to - from));
                });
                return width;
            };
            for (const TextRowRange& range :
                 TextLayoutBreaker::breakRows(text.substr(begin, end - begin), wrapWidth, widthOf)) {
                RichTextRow row;
                joined.forEachPart(base + range.begin, base + range.end,
                                   [&](std::size_t run, std::size_t from, std::size_t to) {
                                       RichTextPiece piece;
                                       piece.text = std::string(text.substr(from, to - from));
                                       piece.color = runs[run].color;
                                       piece.run = run;
                                       piece.x = row.width;
                                       piece.width = static_cast<float>(font.measure(piece.text));
                                       row.width += piece.width;
                                       row.pieces.push_back(std::move(piece));
                                   });
                // An empty paragraph comes back from the breaker as one empty range, so a blank
                // line becomes a row without pieces and keeps its height.
                result.rows.push_back(std::move(row));
            }
        }
    }

    float widest = 0;
    for (const auto& row : result.rows)
        widest = std::max(widest, row.width);
    result.width = wrapWidth > 0 ? wrapWidth : widest;
    const auto lineHeight = static_cast<float>(font.lineHeight());
    const float spacing = std::isfinite(options.lineSpacing) ? options.lineSpacing : 0;
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        RichTextRow& row = result.rows[i];
        row.top = static_cast<float>(i) * (lineHeight + spacing);
        row.baseline = row.top + static_cast<float>(font.ascent());
        const float shift = alignedOffset(result.width, row.width, options.align);
        for (auto& piece : row.pieces)
            piece.x += shift;
    }
    // The test also keeps size() - 1 from wrapping round at zero rows. Three rows of 20 with
    // spacing 4 give 3 * 20 + 2 * 4 = 68, and the last row's top is 48.
    if (!result.rows.empty())
        result.height = static_cast<float>(result.rows.size()) * lineHeight +
                        static_cast<float>(result.rows.size() - 1) * spacing;
    return result;
}

}  // namespace engine
