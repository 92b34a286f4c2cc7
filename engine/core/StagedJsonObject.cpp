/*
 * Cuts the text of a JSON object at the commas between its members and decodes the pieces one call
 * at a time, merging them into one value. The constructor finds the cuts, decodeNext() decodes a
 * piece, and take() finishes what is left and hands over the result. Text that cannot be cut is
 * left to take(), which decodes it in one go.
 */
#include "engine/core/StagedJsonObject.h"

#include <utility>

#include "engine/core/JsonScan.h"
#include "engine/core/JsonText.h"

namespace engine {
namespace {

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool allBlank(std::string_view text) {
    for (char c : text)
        if (!blank(c)) return false;
    return true;
}

}  // namespace

std::optional<std::vector<std::string_view>> StagedJsonObject::memberRuns(std::string_view text,
                                                                          std::size_t shares) {
    std::size_t open = 0;
    while (open < text.size() && blank(text[open]))
        ++open;
    if (open >= text.size() || text[open] != '{') return std::nullopt;
    // Where each member ends: the commas between members, then the closing brace.
    std::vector<std::size_t> ends;
    int depth = 0;
    std::size_t close = std::string_view::npos;
    forEachOutsideStrings(text.substr(open + 1), [&](std::size_t at, char c) {
        const std::size_t i = open + 1 + at;
        if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            // Only the object's own closing brace is met at depth 0. A ']' there takes depth to -1
            // with no end found, and the text is refused.
            if (depth == 0 && c == '}') close = i;
            --depth;
        } else if (c == ',' && depth == 0) {
            ends.push_back(i);
        }
        return close == std::string_view::npos;
    });
    if (close == std::string_view::npos || depth != -1 || !allBlank(text.substr(close + 1)))
        return std::nullopt;
    ends.push_back(close);
    const std::string_view members = text.substr(open + 1, close - open - 1);
    if (allBlank(members)) return std::vector<std::string_view>{};
    std::size_t start = open + 1;
    for (std::size_t end : ends) {
        // The comma at a cut belongs to no run, so a stray one, as in {"a":1,,"b":2}, could vanish
        // unnoticed. Such text is decoded whole instead, which meets the comma.
        if (allBlank(text.substr(start, end - start))) return std::nullopt;
        start = end + 1;
    }
    std::vector<std::string_view> runs;
    const std::size_t wanted = std::max<std::size_t>(1, shares);
    start = open + 1;
    for (std::size_t k = 0; k < ends.size(); ++k) {
        const std::size_t end = ends[k];
        // A run ends at the first member end at or past its share of the length.
        // {"a":1,"b":2,"c":3} in two shares has member ends at 6, 12 and 18; the first target is
        // 9, so the runs are "a":1,"b":2 and "c":3.
        const std::size_t target = open + 1 + members.size() * (runs.size() + 1) / wanted;
        if (end >= target || k + 1 == ends.size()) {
            runs.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }
    return runs;
}

StagedJsonObject::StagedJsonObject(std::string text, std::size_t shares)
    : text_(std::move(text)), shares_(std::max<std::size_t>(1, shares)) {
    // A text nested too deep is decoded whole, which tells so before anything else.
    auto runs = nestsDeeperThan(text_, kMaxJsonDepth) ? std::nullopt : memberRuns(text_, shares_);
    // The runs are views into text_, which must stay unchanged until the last share is decoded.
    if (runs)
        runs_ = std::move(*runs);
    else
        whole_ = true;
}

bool StagedJsonObject::decodeNext() {
    if (done()) return true;
    const std::size_t share = next_++;
    // The call still counts when there is nothing to decode: after a problem, for text kept whole,
    // or when there are fewer members than shares. So done() always comes after shares() calls.
    if (whole_ || !problem_.empty() || share >= runs_.size()) return done();
    std::string piece;
    piece.reserve(runs_[share].size() + 2);
    // Braces make the run an object of its own that decodeJson can read.
    piece.append(1, '{').append(runs_[share]).append(1, '}');
    auto members = decodeJson(piece, &problem_);
    if (!members) return done();
    // A key given twice keeps its last value, as when the whole text is decoded.
    for (auto& [key, member] : members->items())
        value_[key] = std::move(member);
    return done();
}

nlohmann::json StagedJsonObject::takeDecoded() {
    // Leaves an empty object for the next shares to fill. A key given twice may therefore come out
    // of two calls, the later one holding its last value.
    return std::exchange(value_, nlohmann::json::object());
}

std::optional<nlohmann::json> StagedJsonObject::take(std::string* problem) {
    while (!done())
        decodeNext();
    if (whole_) return decodeJson(text_, problem);
    if (!problem_.empty()) {
        if (problem) *problem = problem_;
        return std::nullopt;
    }
    return std::move(value_);
}

}  // namespace engine
