/*
 * Reads C++ sources as plain text and layouts as JSON, then reports the layout buttons that no
 * class building the layout answers. addSource() strips comments, maps offsets to their owning
 * classes with Owners, and files handlers, name patterns, literals, bases and layout builders
 * under those classes. addLayout() gathers the button names of each layout. Sources and layouts
 * may be added in either order, but problems() must come after them, since it joins the two sides
 * by layout name and lets answers() walk each builder's bases.
 */
#include "support/HandlerNameCheck.h"

#include <algorithm>
#include <cctype>

#include "app/core/ui/layout/LayoutName.h"
#include "support/SourceText.h"

namespace testing_support {
namespace {

// `at` is the offset of the opening quote, and `text` is what stands between the quotes, with
// escapes left as written.
struct Literal {
    std::size_t at;
    std::string text;
};

// The string literals of comment-free text, raw strings left out.
std::vector<Literal> literalsOf(const std::string& text) {
    std::vector<Literal> out;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const char c = text[i];
        // A raw string ends only at its own delimiter: R"x(a"b)x" closes at )x", so the quote
        // inside it does not count. The test of the character before keeps an identifier that ends
        // in R from being taken for the prefix.
        if (c == 'R' && i + 1 < n && text[i + 1] == '"' && (i == 0 || !isWordChar(text[i - 1]))) {
            const std::size_t open = text.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = text.find(close, open);
            i = end == std::string::npos ? n : end + close.size();
        } else if (c == '"' || c == '\'') {
            const std::size_t start = i + 1;
            // Character literals are walked too, though not kept, so that the quote in '"' does
            // not open a string. A line break ends an unclosed literal, which keeps a stray quote
            // from swallowing the lines after it.
            for (++i; i < n && text[i] != c && text[i] != '\n'; ++i)
                if (text[i] == '\\') ++i;
            // A backslash as the very last character moves i to n + 1, hence the min before the
            // length is taken.
            if (c == '"') out.push_back({start - 1, text.substr(start, std::min(i, n) - start)});
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// The index just past the bracket that closes the one at `open`, string literals skipped; npos when it
// is not closed.
std::size_t pastClosing(const std::string& text, std::size_t open) {
    const char opening = text[open];
    const char closing = opening == '(' ? ')' : '}';
    // Only brackets of the opening one's kind are counted. For "(a(b)c)" from 0 the depth goes 1,
    // 2, 1, 0 and the result is 7.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            for (++i; i < text.size() && text[i] != c && text[i] != '\n'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == opening) {
            ++depth;
        } else if (c == closing && --depth == 0) {
            return i + 1;
        }
    }
    return std::string::npos;
}

// Empty when no word character stands at `at`, which the callers read as "no name here". `at` may
// equal the text's size but not exceed it.
std::string identifierAt(const std::string& text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isWordChar(text[end]))
        ++end;
    return text.substr(at, end - at);
}

std::size_t skipSpace(const std::string& text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The arguments of the call whose opening bracket is at `open`, split at the commas outside brackets.
std::vector<std::pair<std::size_t, std::string>> argumentsAt(const std::string& text, std::size_t open) {
    std::vector<std::pair<std::size_t, std::string>> out;
    // An unclosed call gives no arguments, while an empty one such as f() still gives one empty
    // argument. The first of each pair is the argument's offset in `text`.
    const std::size_t end = pastClosing(text, open);
    if (end == std::string::npos) return out;
    // Angle brackets count as brackets, so the comma in std::map<int, int> does not split. The
    // depth > 0 test below keeps the > of -> from driving the depth under zero, where later commas
    // would no longer split.
    int depth = 0;
    std::size_t start = open + 1;
    for (std::size_t i = open + 1; i + 1 < end; ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            for (++i; i < end && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '(' || c == '{' || c == '[' || c == '<') {
            ++depth;
        } else if ((c == ')' || c == '}' || c == ']' || c == '>') && depth > 0) {
            --depth;
        } else if (c == ',' && depth == 0) {
            out.emplace_back(start, text.substr(start, i - start));
            start = i + 1;
        }
    }
    // end - 1 is the closing bracket itself, so the last argument stops short of it.
    out.emplace_back(start, text.substr(start, end - 1 - start));
    return out;
}

// An empty range is no number, so two pieces of a pattern cannot touch. Underscores pass as well,
// as in 1_2.
bool isNumberGap(const std::string& text, std::size_t from, std::size_t to) {
    return to > from &&
           std::all_of(text.begin() + static_cast<long>(from), text.begin() + static_cast<long>(to),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '_'; });
}

// Whether `name` is the pieces in order with a number between each two.
bool matchesPieces(const std::vector<std::string>& pieces, std::size_t piece, const std::string& name,
                   std::size_t at) {
    // Each piece must stand exactly at `at`, and the last one must also end the name, so a pattern
    // of one piece is an exact match. `pieces` must not be empty.
    if (name.compare(at, pieces[piece].size(), pieces[piece]) != 0) return false;
    const std::size_t next = at + pieces[piece].size();
    if (piece + 1 == pieces.size()) return next == name.size();
    // Every length of number is tried, because a piece may itself begin with a digit. With "tab"
    // and "ButtonClick" against "tab12ButtonClick", the gap "1" leaves "2ButtonClick", which
    // fails, and the gap "12" then matches.
    for (std::size_t gap = next + 1; gap < name.size(); ++gap) {
        if (!isNumberGap(name, next, gap)) break;
        if (matchesPieces(pieces, piece + 1, name, gap)) return true;
    }
    return false;
}

// Where the text's parts belong: a function defined as `Class::name(` at the start of a line runs to the
// next closing brace at the start of a line; a class body to its closing brace; the rest of a file (its
// constants and helpers) to the class the file is named after and to every class it defines.
class Owners {
  public:
    // A half-open range. `function` stays empty for a class body, so a method written inside the
    // body has no function name of its own here.
    struct Region {
        std::size_t begin, end;
        std::string className, function;
    };

    // The file's own region has an empty range and serves as the fallback of at(); classesAt()
    // recognises it by its address.
    explicit Owners(std::string fileClass) : file_{0, 0, std::move(fileClass), {}} {}

    void addFunction(Region region) { functions_.push_back(std::move(region)); }
    void addBody(Region region) { bodies_.push_back(std::move(region)); }

    // The first region that holds the offset wins, functions before bodies, so the order of the
    // addBody() calls decides between nested classes. The pointer reaches into the vectors and
    // does not outlive another add.
    const Region* at(std::size_t offset) const {
        for (const auto* regions : {&functions_, &bodies_})
            for (const auto& region : *regions)
                if (region.begin <= offset && offset < region.end) return &region;
        return &file_;
    }
    std::set<std::string> classesAt(std::size_t offset) const {
        const Region* region = at(offset);
        if (region != &file_) return {region->className};
        std::set<std::string> out{file_.className};
        for (const auto* regions : {&functions_, &bodies_})
            for (const auto& each : *regions)
                out.insert(each.className);
        return out;
    }

  private:
    Region file_;
    std::vector<Region> functions_;
    std::vector<Region> bodies_;
};

}  // namespace

void HandlerNameCheck::addSourceTree(const std::filesystem::path& root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        // Only the file name is passed on, because addSource() uses nothing but its stem.
        addSource(readFile(entry.path()), entry.path().filename().string());
    }
}

void HandlerNameCheck::addSource(const std::string& original, const std::string& file) {
    // Comments go first, so that a handler or path in commented-out code does not count as an
    // answer.
    const std::string text = withoutComments(original);
    Owners owners(std::filesystem::path(file).stem().string());

    // This pass and the next one fill `owners`. Both must be done before the scans below, because
    // text outside all regions is credited to every class added so far.
    for (const char* keyword : {"class", "struct"}) {
        const std::string word = keyword;
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            // The word must stand alone, so "subclass" and "classes" are passed over.
            if ((at > 0 && isWordChar(text[at - 1])) ||
                !std::isspace(static_cast<unsigned char>(text[at + word.size()])))
                continue;
            std::size_t next = skipSpace(text, at + word.size());
            const std::string name = identifierAt(text, next);
            if (name.empty()) continue;
            next = skipSpace(text, next + name.size());
            if (identifierAt(text, next) == "final") next = skipSpace(text, next + 5);
            std::set<std::string> bases;
            // A single colon begins a base list, a double one belongs to a qualified name. A
            // semicolon met before any opening brace means that no body follows.
            if (text.compare(next, 1, ":") == 0 && text.compare(next, 2, "::") != 0) {
                const std::size_t open = text.find_first_of("{;", next);
                if (open == std::string::npos || text[open] == ';') continue;
                std::string list = text.substr(next + 1, open - next - 1);
                // The added brackets let argumentsAt() split the list, so that `public Base<A, B>,
                // private Other` gives two bases and not three.
                for (const auto& [offset, base] : argumentsAt("(" + list + ")", 0)) {
                    std::string part = trimmed(base);
                    // The words are tried in this order, so `public virtual Base` loses both of
                    // them.
                    for (const char* access : {"public ", "protected ", "private ", "virtual "})
                        if (part.rfind(access, 0) == 0)
                            part = trimmed(part.substr(std::string(access).size()));
                    // Template arguments are cut off before the qualifier, or the :: inside
                    // Base<std::string> would be taken for the base's own. engine::Base<T> ends up
                    // as Base.
                    part = part.substr(0, part.find('<'));
                    const std::size_t colon = part.rfind("::");
                    if (colon != std::string::npos) part = part.substr(colon + 2);
                    if (!part.empty()) bases.insert(part);
                }
                next = open;
            }
            // Forward declarations and template parameters such as `class T>` drop out here,
            // having no body.
            if (text.compare(next, 1, "{") != 0) continue;
            written_.insert(name);
            // Facts are merged by bare class name, so a class's header and source add to the same
            // entry.
            classes_[name].bases.insert(bases.begin(), bases.end());
            const std::size_t end = pastClosing(text, next);
            owners.addBody({next, end == std::string::npos ? text.size() : end, name, {}});
        }
    }

    for (std::size_t line = 0; line < text.size();) {
        const std::size_t lineEnd = std::min(text.find('\n', line), text.size());
        const char first = text[line];
        // A definition has to begin at the start of a line, so an indented call such as
        // Base::init() opens no region.
        if (line < lineEnd && !std::isspace(static_cast<unsigned char>(first)) && first != '#' &&
            first != '}') {
            // Each :: is tried until one stands between a class and `name(`. In `std::string
            // Panel::title() {` the first gives "string" followed by a space and is passed over;
            // the second gives Panel and title.
            for (std::size_t colon = text.find("::", line); colon < lineEnd;
                 colon = text.find("::", colon + 2)) {
                std::size_t start = colon;
                while (start > line && isWordChar(text[start - 1]))
                    --start;
                const std::size_t nameAt = colon + 2 + (text.compare(colon + 2, 1, "~") == 0 ? 1 : 0);
                const std::string function = identifierAt(text, nameAt);
                if (start == colon || function.empty() || text.compare(nameAt + function.size(), 1, "(") != 0)
                    continue;
                const std::size_t close = text.find("\n}", line);
                owners.addFunction({line, close == std::string::npos ? text.size() : close,
                                    text.substr(start, colon - start), function});
                break;
            }
        }
        line = lineEnd + 1;
    }

    const std::string macro = "FLEET_HANDLERS(";
    for (std::size_t at = text.find(macro); at != std::string::npos; at = text.find(macro, at + 1)) {
        if (at > 0 && isWordChar(text[at - 1])) continue;
        // The macro's own definition lists parameter names, not a class with its handlers.
        if (at >= 8 && text.compare(at - 8, 8, "#define ") == 0) continue;
        const auto arguments = argumentsAt(text, at + macro.size() - 1);
        if (arguments.size() < 2) continue;
        // The macro names its class itself, so the place where it stands does not matter and
        // `owners` is not asked.
        auto& facts = classes_[trimmed(arguments.front().second)];
        for (std::size_t i = 1; i < arguments.size(); ++i)
            facts.handlers.insert(trimmed(arguments[i].second));
    }

    const std::string call = "setHandler(";
    for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
        if (at > 0 && isWordChar(text[at - 1])) continue;
        // White space is stepped over so that `panel->` at the end of one line and the call on the
        // next are still seen as one expression.
        std::size_t before = at;
        while (before > 0 && std::isspace(static_cast<unsigned char>(text[before - 1])))
            --before;
        // A call on another screen, or the function's own declaration.
        if (before > 0 &&
            (isWordChar(text[before - 1]) || std::string(".>:").find(text[before - 1]) != std::string::npos))
            continue;
        const auto arguments = argumentsAt(text, at + call.size() - 1);
        if (arguments.empty()) continue;
        const std::string name = trimmed(arguments.front().second);
        const auto pieces = literalsOf(name);
        std::vector<std::string> pattern;
        for (const auto& piece : pieces)
            pattern.push_back(piece.text);
        // An argument that is one literal and nothing else is a full handler name. Any other
        // argument with literals becomes a pattern, so std::string("okButtonClick") gives a
        // one-piece pattern that matches the same name. A plain variable holds no literal and adds
        // nothing.
        for (const auto& owner : owners.classesAt(at)) {
            auto& facts = classes_[owner];
            if (pieces.size() == 1 && name == "\"" + pieces.front().text + "\"")
                facts.handlers.insert(pieces.front().text);
            else if (!pieces.empty())
                facts.handlerPatterns.push_back(pattern);
        }
    }

    const std::string path = "uiPath(";
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path, at + 1)) {
        if (at > 0 && isWordChar(text[at - 1])) continue;
        const auto* owner = owners.at(at);
        // Only class bodies, text at file level, constructors and filePath() make a class a
        // builder. A call in another method is passed over, since it may name a layout that the
        // class merely opens.
        if (!(owner->function.empty() || owner->function == owner->className ||
              owner->function == "filePath"))
            continue;
        const auto arguments = argumentsAt(text, at + path.size() - 1);
        if (arguments.size() < 2) continue;
        // Every literal of the second argument counts, so a choice between two names makes the
        // class a builder of both.
        for (const auto& literal : literalsOf(arguments[1].second))
            for (const auto& builder : owners.classesAt(at))
                builders_[literal.text].insert(builder);
    }

    // Literals are kept both as written and as fieldName() gives them, because answers() compares
    // them with button names that addLayout() has passed through fieldName().
    for (const auto& literal : literalsOf(text))
        for (const auto& owner : owners.classesAt(literal.at)) {
            auto& literals = classes_[owner].literals;
            literals.insert(literal.text);
            literals.insert(LayoutName::fieldName(literal.text));
        }
}

void HandlerNameCheck::addLayoutTree(const std::filesystem::path& layoutRoot,
                                     const std::filesystem::path& relativeTo) {
    forEachLayout(
        layoutRoot, relativeTo,
        [&](const nlohmann::json& layout, const std::filesystem::path& path, const std::string& file) {
            addLayout(layout, path.stem().string(), file);
        },
        unreadable_);
}

void HandlerNameCheck::addLayout(const nlohmann::json& layout, const std::string& name,
                                 const std::string& file) {
    // Layouts of the same name in different folders share one entry: their buttons are pooled, and
    // reports name the file that was added first.
    Layout& entry = layouts_[name];
    if (entry.file.empty()) entry.file = file;
    // The walk keeps its own stack instead of recursing. The pointers reach into `layout`, so
    // nothing may change it meanwhile.
    std::vector<const nlohmann::json*> pending;
    if (layout.is_object() && layout.contains("root")) pending.push_back(&layout["root"]);
    while (!pending.empty()) {
        const nlohmann::json& node = *pending.back();
        pending.pop_back();
        if (!node.is_object()) continue;
        if (node.value("kind", "") == "button") {
            const std::string button = LayoutName::fieldName(node.value("name", ""));
            // A name that several buttons share is kept once and so reported once.
            if (std::find(entry.buttons.begin(), entry.buttons.end(), button) == entry.buttons.end())
                entry.buttons.push_back(button);
        }
        if (node.contains("children") && node["children"].is_array())
            for (const auto& child : node["children"])
                pending.push_back(&child);
    }
}

bool HandlerNameCheck::answers(const std::string& className, const std::string& button,
                               std::set<std::string>& seen) const {
    // A class met before gives false, which ends cycles and spares a shared base a second look. No
    // answer is lost, since a first visit that succeeded would already have ended the search.
    if (!seen.insert(className).second) return false;
    const auto it = classes_.find(className);
    // A base that no added source describes, such as a library class, cannot answer.
    if (it == classes_.end()) return false;
    const ClassFacts& facts = it->second;
    const std::string handler = button + "Click";
    if (facts.handlers.count(handler) || facts.literals.count(button)) return true;
    for (const auto& pattern : facts.handlerPatterns)
        if (matchesPieces(pattern, 0, handler, 0)) return true;
    for (const auto& literal : facts.literals) {
        // An empty literal is the start of every name, so it must not count.
        if (literal.empty() || button.rfind(literal, 0) != 0) continue;
        std::size_t rest = literal.size();
        while (rest < button.size() &&
               (std::isdigit(static_cast<unsigned char>(button[rest])) || button[rest] == '_'))
            ++rest;
        // At least one digit or underscore has to follow the literal, so "tab" alone does not
        // answer tabButton. For tab2Button `rest` moves from 3 to 4 and the remaining "Button"
        // must be a literal too; for bossBtnLv3 nothing remains, and that is enough.
        if (rest > literal.size() && (rest == button.size() || facts.literals.count(button.substr(rest))))
            return true;
    }
    return std::any_of(facts.bases.begin(), facts.bases.end(),
                       [&](const std::string& base) { return answers(base, button, seen); });
}

std::vector<std::string> HandlerNameCheck::problems(const std::set<std::string>& unwired) const {
    // What the layout walk left in unreadable_ leads the list, so an empty result also means that
    // nothing was left there.
    std::vector<std::string> out = unreadable_;
    std::set<std::string> stillUnwired;
    for (const auto& [name, layout] : layouts_) {
        std::set<std::string> builders;
        if (const auto it = builders_.find(name); it != builders_.end()) builders = it->second;
        // A class of the layout's own name counts as a builder only if its definition was seen.
        if (written_.count(name)) builders.insert(name);
        if (builders.empty()) continue;
        for (const auto& button : layout.buttons) {
            const bool answered =
                std::any_of(builders.begin(), builders.end(), [&](const std::string& builder) {
                    std::set<std::string> seen;
                    return answers(builder, button, seen);
                });
            if (answered) continue;
            const std::string key = name + "." + button;
            if (unwired.count(key)) {
                // Only entries that excuse a button still unanswered are noted here. The last loop
                // reports the others, such as "Panel.okButton" once Panel declares okButtonClick.
                stillUnwired.insert(key);
                continue;
            }
            std::string classes;
            for (const auto& builder : builders)
                classes += (classes.empty() ? "" : ", ") + builder;
            out.push_back(layout.file + ": the button " + button + " asks for " + button + "Click, which " +
                          classes + " neither declares nor reaches by name");
        }
    }
    for (const auto& key : unwired)
        if (!stillUnwired.count(key))
            out.push_back(key +
                          " is listed as unwired, but its class answers it or no checked layout holds it");
    return out;
}

}  // namespace testing_support
