/*
 * Walks a tree of scene nodes and collects findings about the texts a person would see in it.
 * ScreenReading::read gathers the node names first, then hands them to a Walk, which goes depth
 * first and carries a clip and a view rectangle, both in world space, from parent to child. Each
 * text found to be shown goes through textFindings, which looks at its characters alone; labels,
 * button titles and input boxes are then also measured against their box and the display. Findings
 * come out in walk order, a node's own before those of its children.
 */
#include "ScreenReading.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <set>

#include "app/core/ui/layout/LayoutName.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace screens_test {
namespace {

using engine::Rect;

// A text is measured to the pixel; the fonts' rounding is no fault.
constexpr double kSlack = 1;

// Matched against the whole trimmed text, so " Button " is a placeholder and "Button 2" is not.
const std::set<std::string, std::less<>> kPlaceholders = {"Text Label", "Button", "Title", "Label"};

// The Unicode code points of a UTF-8 text; a broken sequence counts as one character of its first byte.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence: below 0x80 one byte, 110xxxxx two,
        // 1110xxxx three, anything else four. A sequence that would run past the end is taken as
        // one byte, which keeps the inner loop within the text.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
        if (i + length > text.size()) length = 1;
        // The shift leaves just the payload bits of the lead byte. The full-width colon, EF BC 9A,
        // has length 3: 0xEF & 0x0F is 0xF, the next byte makes it 0x3FC and the last 0xFF1A,
        // which isCjk accepts.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// Han, kana, Hangul, and the punctuation of those scripts and the full-width forms ("：", "，").
bool isCjk(char32_t point) {
    return (point >= 0x2E80 && point <= 0x9FFF) || (point >= 0xAC00 && point <= 0xD7AF) ||
           (point >= 0xF900 && point <= 0xFAFF) || (point >= 0xFE30 && point <= 0xFE4F) ||
           (point >= 0xFF00 && point <= 0xFFEF) || (point >= 0x20000 && point <= 0x2FA1F);
}

// The result is a view into the argument, so it must not outlive that text. A text of nothing but
// white space gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Rectangles that merely touch along an edge have no common area and give nullopt, so a result has
// a width and height above zero.
std::optional<Rect> intersect(const Rect& a, const Rect& b) {
    const double x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const double x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{{x0, y0}, {x1 - x0, y1 - y0}};
}

// The box the lines of a label cover, in the label's own space (y up).
std::optional<Rect> textBox(const engine::Label& label) {
    const auto& layout = label.layout();
    if (layout.lines.empty()) return std::nullopt;
    // The layout gives each line a top but no height here, so the text's height is shared out
    // evenly among the lines.
    const double row = layout.textHeight / static_cast<double>(layout.lines.size());
    const double height = label.contentSize().height;
    double x0 = 1e18, x1 = -1e18, top = 1e18, bottom = -1e18;
    for (const auto& line : layout.lines) {
        // Empty lines take up a row but show nothing, so they do not widen the box. If no line has
        // a width, x1 stays below x0 and the label has no box at all.
        if (line.width <= 0) continue;
        x0 = std::min<double>(x0, line.x);
        x1 = std::max<double>(x1, line.x + line.width);
        top = std::min<double>(top, line.top);
        bottom = std::max<double>(bottom, line.top + row);
    }
    if (x1 <= x0) return std::nullopt;
    // Line tops count downwards from the label's upper edge, so the box is flipped to y up. Three
    // rows of 30 in a label 60 high have their bottom at 90 and give y = 60 - 90 = -30: the text
    // hangs 30 below the label.
    return Rect{{x0, height - bottom}, {x1 - x0, bottom - top}};
}

std::string describeNode(const engine::Node& node) {
    std::string path = node.name().empty() ? node.kind() : node.name();
    // The loop stops before the topmost node, whose name is left out, and skips unnamed ancestors.
    // A titleLabel in rootPanel under the root reads "rootPanel/titleLabel".
    for (const engine::Node* up = node.parent(); up && up->parent(); up = up->parent())
        if (!up->name().empty()) path = up->name() + "/" + path;
    return path;
}

// One pass over one tree, made for a single read: the findings pile up in it, while the clip and
// the view are passed by value so that siblings do not narrow each other's.
class Walk {
  public:
    Walk(const ScreenReading& reading, engine::Size display, std::vector<std::string> names)
        : reading_(reading), display_{{0, 0}, display}, names_(std::move(names)) {}

    // `clip`: what the clipping ancestors let be drawn; `view`: the views of the scroll views the node is
    // in, beyond which their content is reached by scrolling.
    void visit(const engine::Node& node, std::optional<Rect> clip, std::optional<Rect> view) {
        // Returning here leaves out the whole subtree, since a hidden node hides its children too.
        if (!node.isVisible()) return;
        const engine::AffineTransform world = node.nodeToWorldTransform();
        if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
            readLabel(*label, world, clip, view, node, label->dimensions().width);
        } else if (const auto* button = dynamic_cast<const engine::Button*>(&node);
                   button && button->displayedOpacity() > 0) {
            // A title is drawn at its button's opacity: a clear hit area's title is no text anyone sees.
            const engine::Label& title = button->titleLabel();
            readLabel(title, world * title.nodeToParentTransform(), clip, view, node,
                      button->contentSize().width);
        } else if (const auto* box = dynamic_cast<const engine::EditBox*>(&node)) {
            const engine::Label& shown = box->displayLabel();
            // A width of 0 turns off the width check in readLabel for the text of an input box.
            readLabel(shown, world * shown.nodeToParentTransform(), clip, view, node, 0);
        } else if (const auto* rich = dynamic_cast<const engine::RichText*>(&node)) {
            readRich(*rich, world, clip);
        }
        // The node's own text was read against the clip of its ancestors; its own clipping applies
        // to its children only. A node that clips in both ways narrows the rectangle twice.
        std::optional<Rect> inner = clip;
        if (const auto* widget = dynamic_cast<const engine::Widget*>(&node);
            widget && widget->clipsChildren())
            inner = narrowed(inner, world.apply(Rect{{0, 0}, node.contentSize()}));
        if (const auto* clipping = dynamic_cast<const engine::ClippingNode*>(&node);
            clipping && clipping->stencil())
            inner = narrowed(inner, world.apply(clipping->stencil()->boundingBox()));
        // An empty rectangle from narrowed means that nothing below this node can be drawn,
        // whereas nullopt means that no ancestor clips.
        if (inner && inner->size.width <= 0) return;
        std::optional<Rect> innerView = view;
        // The view is kept apart from the clip: content outside the view is still read for its
        // characters, but does not count as off the display.
        if (dynamic_cast<const engine::ScrollView*>(&node))
            innerView = narrowed(innerView, world.apply(Rect{{0, 0}, node.contentSize()}));
        for (const auto& child : node.children())
            visit(*child, inner, innerView);
    }

    std::vector<Finding> findings;

  private:
    // The part of a text's box that a person sees: inside its clipping ancestors, and nothing when it lies
    // wholly off the display (a panel waiting to slide in).
    std::optional<Rect> shownPart(const Rect& box, const std::optional<Rect>& clip) const {
        std::optional<Rect> shown = clip ? intersect(box, *clip) : box;
        // The display decides only whether the text is seen; the box is returned without being cut
        // to it, or readLabel could not tell that a text runs over the edge.
        if (!shown || !intersect(*shown, display_)) return std::nullopt;
        return shown;
    }

    static std::optional<Rect> narrowed(const std::optional<Rect>& clip, const Rect& by) {
        if (!clip) return by;
        auto both = intersect(*clip, by);
        // No overlap must give an empty rectangle and not nullopt, which the callers take for "no
        // limit" and which would show everything again.
        return both ? both : Rect{};
    }

    void readLabel(const engine::Label& label, const engine::AffineTransform& toWorld,
                   const std::optional<Rect>& clip, const std::optional<Rect>& view,
                   const engine::Node& owner, double boxWidth) {
        if (trimmed(label.string()).empty() || label.displayedOpacity() == 0) return;
        const auto box = textBox(label);
        if (!box) return;
        const auto shown = shownPart(toWorld.apply(*box), clip);
        if (!shown) return;
        const std::string where = "\"" + label.string() + "\" in " + describeNode(owner);
        readText(label.string(), where);
        const auto& layout = label.layout();
        // A width of 0 means there is no box to exceed. With the slack, a title in a button 60
        // wide is reported once it is wider than 61.
        if (boxWidth > 0 && layout.textWidth > boxWidth + kSlack)
            add(FindingKind::LargerThanBox,
                where + " (" + std::to_string(static_cast<int>(layout.textWidth)) + " wide in " +
                    std::to_string(static_cast<int>(boxWidth)) + ")");
        // A box wraps its text at its width: what does not fit runs out below it. Half a row more than the
        // box holds is a row a person sees cut.
        const double boxHeight = label.dimensions().height;
        // With rows of 30 and a box 60 high the limit is 60 + 15 = 75: two rows (60) pass, three
        // rows (90) are reported.
        const double row =
            layout.lines.empty() ? 0 : layout.textHeight / static_cast<double>(layout.lines.size());
        if (boxHeight > 0 && layout.textHeight > boxHeight + row / 2)
            add(FindingKind::LargerThanBox, where + " (" + std::to_string(layout.lines.size()) + " rows, " +
                                                std::to_string(static_cast<int>(layout.textHeight)) +
                                                " high in " + std::to_string(static_cast<int>(boxHeight)) +
                                                ")");
        // What lies beyond a scroll view's view scrolls onto the display when a person drags it there.
        const std::optional<Rect> inView = view ? intersect(*shown, *view) : shown;
        // The text lies wholly outside the scroll view, so only its place on the display goes
        // unchecked; the findings above stand.
        if (!inView) return;
        const Rect& r = *inView;
        // On a display 640 wide, a label from x 600 to 660 is reported, as 660 is more than 641.
        // In a scroll view that ends at 640 the same label is cut to 640 first and passes.
        if (r.minX() < -kSlack || r.minY() < -kSlack || r.maxX() > display_.maxX() + kSlack ||
            r.maxY() > display_.maxY() + kSlack)
            add(FindingKind::OffDisplay, where + " (x " + std::to_string(static_cast<int>(r.minX())) +
                                             " to " + std::to_string(static_cast<int>(r.maxX())) + ", y " +
                                             std::to_string(static_cast<int>(r.minY())) + " to " +
                                             std::to_string(static_cast<int>(r.maxY())) + ")");
    }

    void readRich(const engine::RichText& rich, const engine::AffineTransform& toWorld,
                  const std::optional<Rect>& clip) {
        // The content box stands in for the drawn lines here, and a rich text gets no check of
        // size or place.
        if (!shownPart(toWorld.apply(Rect{{0, 0}, rich.contentSize()}), clip)) return;
        std::string text;
        // The elements are joined before reading, so that a key or a "%d" split over differently
        // styled pieces is still recognised.
        for (const auto& element : rich.elements())
            text += element.text;
        readText(text, "\"" + text + "\" in " + describeNode(rich));
    }

    void readText(const std::string& text, const std::string& where) {
        for (FindingKind kind : reading_.textFindings(text, names_))
            add(kind, where);
    }

    void add(FindingKind kind, std::string detail) { findings.push_back({kind, std::move(detail)}); }

    // Held by reference, so the ScreenReading must outlive the walk; read keeps the walk as a
    // local.
    const ScreenReading& reading_;
    Rect display_;
    std::vector<std::string> names_;
};

// Gathers names from hidden nodes as well, each both as it stands and in the form
// LayoutName::fieldName gives it, so a text that shows either form is recognised.
void collectNames(const engine::Node& node, std::set<std::string>& names) {
    if (!node.name().empty()) {
        names.insert(node.name());
        names.insert(LayoutName::fieldName(node.name()));
    }
    for (const auto& child : node.children())
        collectNames(*child, names);
}

}  // namespace

const char* kindName(FindingKind kind) {
    switch (kind) {
        case FindingKind::LanguageKey:
            return "a language key";
        case FindingKind::NodeName:
            return "a node name";
        case FindingKind::Placeholder:
            return "a layout placeholder";
        case FindingKind::MissingText:
            return "a missing text (**)";
        case FindingKind::UnfilledValue:
            return "an unfilled value";
        case FindingKind::Cjk:
            return "CJK characters";
        case FindingKind::LargerThanBox:
            return "larger than its box";
        case FindingKind::OffDisplay:
            return "off the display";
    }
    // Reached only by a value that is none of the enumerators above; a new kind needs its own
    // case.
    return "?";
}

ScreenReading::ScreenReading(std::map<std::string, std::string> texts, engine::Size display)
    : texts_(std::move(texts)), display_(display) {}

// A text can have several findings, in the order of the checks: "** %d" gives MissingText, then
// UnfilledValue. `names` must be sorted, because it is searched by bisection; read passes the
// contents of a std::set, and other callers must sort theirs.
std::vector<FindingKind> ScreenReading::textFindings(std::string_view text,
                                                     const std::vector<std::string>& names) const {
    // Covers printf forms such as "%5.2f" and "%lld", numbered ones such as "%1$s", and "{0}".
    // "(100%)" does not match, as no conversion letter follows the percent sign. Static, so that
    // the expression is compiled once.
    static const std::regex unfilled(R"(%[-+ 0#]*\d*(\.\d+)?(ll|l)?[sdfiu]|%\d+\$[sd]|\{\d+\})");
    std::vector<FindingKind> found;
    const std::string_view shown = trimmed(text);
    if (shown.empty()) return found;
    const std::string whole(shown);
    if (kPlaceholders.count(whole)) found.push_back(FindingKind::Placeholder);
    // A key whose text is the key itself, such as "OK" for "OK", is proper text and no finding. A
    // text reported as a key is not reported as a node name too, and neither is a placeholder
    // word, which designers' nodes may well bear as a name.
    if (auto it = texts_.find(whole); it != texts_.end() && it->second != whole)
        found.push_back(FindingKind::LanguageKey);
    else if (!kPlaceholders.count(whole) && std::binary_search(names.begin(), names.end(), whole))
        found.push_back(FindingKind::NodeName);
    if (whole.find("**") != std::string::npos) found.push_back(FindingKind::MissingText);
    if (std::regex_search(whole, unfilled)) found.push_back(FindingKind::UnfilledValue);
    const auto points = codePoints(whole);
    if (std::any_of(points.begin(), points.end(), isCjk)) found.push_back(FindingKind::Cjk);
    return found;
}

std::vector<Finding> ScreenReading::read(const engine::Node& root) const {
    std::set<std::string> names;
    // The names of the whole tree are needed before the walk starts, since a text may show the
    // name of a node that comes later.
    collectNames(root, names);
    Walk walk(*this, display_, {names.begin(), names.end()});
    walk.visit(root, std::nullopt, std::nullopt);
    return walk.findings;
}

}  // namespace screens_test
