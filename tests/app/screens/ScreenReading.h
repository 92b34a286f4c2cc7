#pragma once
// What a person finds wrong reading a screen of the English edition: walks the shown nodes under a root
// (labels, button titles, input boxes and rich texts that are visible and not cut away by a clipping
// ancestor) and reports each text that is a language key, a node name of the tree, a design placeholder
// ("Text Label", "Button", "Title", "Label"), a missing text ("**"), a text with an unfilled placeholder
// ("%s", "%d", "{0}") or one with Chinese, Japanese or Korean characters or full-width punctuation; and
// each text that is laid out larger than the box its layout gives it (a button's title wider than the
// button, a label's rows running out below its dimensions, in which it wraps) or that runs off the
// display.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace screens_test {

enum class FindingKind {
    LanguageKey,
    NodeName,
    Placeholder,
    MissingText,
    UnfilledValue,
    Cjk,
    LargerThanBox,
    OffDisplay,
};

const char* kindName(FindingKind kind);

struct Finding {
    FindingKind kind;
    // The text and where it stands ("text \"**\" in rootPanel/titleLabel").
    std::string detail;
};

class ScreenReading {
  public:
    // `texts`: the language table of the edition, key to text.
    ScreenReading(std::map<std::string, std::string> texts, engine::Size display);

    std::vector<Finding> read(const engine::Node& root) const;

    // What is wrong with one text, whatever node shows it; `names` are the node names of its screen.
    std::vector<FindingKind> textFindings(std::string_view text, const std::vector<std::string>& names) const;

  private:
    std::map<std::string, std::string> texts_;
    engine::Size display_;
};

}  // namespace screens_test
