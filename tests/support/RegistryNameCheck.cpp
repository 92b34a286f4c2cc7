/*
 * Checks that class names handed over as text, in source calls, layouts and data values, are
 * registered for the base class that the caller expects. The add methods collect these uses,
 * together with string constants and the names of the classes written; nothing is judged until
 * problems() compares them with a registry. Names passed as constants are resolved in uses(), so
 * files may be added in any order, but all must be in before problems() is called. The scan reads
 * text and does not parse C++, so only the call forms in kCalls count.
 */
#include "support/RegistryNameCheck.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "support/SourceText.h"

namespace testing_support {
namespace {

std::size_t skipSpace(const std::string& text, std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

// Counts from 1. The number fits the file on disk only as long as the stripped text keeps its line
// breaks.
std::size_t lineOf(const std::string& text, std::size_t at) {
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// The last part of a qualified name: "engine::Scene" -> "Scene".
std::string lastPart(const std::string& name) {
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string demangled(const std::type_index& type) {
    int status = 0;
    // __cxa_demangle() allocates its result with malloc, so it has to be released with free. If it
    // fails, the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// One form of call whose first argument is a class name, with the base class that name must be
// registered for.
struct CallRule {
    const char* call;
    // Empty: the base is the call's first template argument.
    const char* base;
    // When set, the name must also be on the openers table.
    bool opener;
};

// An entry that ends in < takes its base from the template argument, so the scan starts reading
// right behind that bracket.
constexpr CallRule kCalls[] = {
    {"enterScene", "engine::Scene", false},
    {"SceneDialogs::open", "BaseUi", false},
    {"makeScreen", "BaseUi", false},
    {"openDialogUi", "BaseUi", true},
    {"create<", "", false},
    {"createWith<", "", false},
    {"has<", "", false},
};

}  // namespace

void RegistryNameCheck::addSourceTree(const std::filesystem::path& root,
                                      const std::filesystem::path& relativeTo) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        addSource(readFile(entry.path()), std::filesystem::relative(entry.path(), relativeTo).string());
    }
}

void RegistryNameCheck::addSource(const std::string& original, const std::string& file) {
    const std::string text = withoutComments(original);
    // Constants are filed under the file's stem, not under the class that encloses them.
    const std::string owner = std::filesystem::path(file).stem().string();

    for (const CallRule& rule : kCalls) {
        const std::string call = rule.call;
        for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
            if (at > 0 && isWordChar(text[at - 1])) continue;
            std::size_t next = at + call.size();
            std::string base = rule.base;
            if (base.empty()) {
                // The template's own closing bracket, past those of nested argument types.
                std::size_t close = next;
                for (int depth = 1; close < text.size(); ++close) {
                    if (text[close] == '<') ++depth;
                    if (text[close] == '>' && --depth == 0) break;
                }
                if (close >= text.size()) continue;
                // Of several template arguments only the first is the base: create<Panel,
                // Row<int>>("Shop") gives "Panel, Row<int>" between the brackets and then Panel.
                base = text.substr(next, close - next);
                base = base.substr(0, base.find(','));
                base.erase(std::remove_if(base.begin(), base.end(), [](char c) { return std::isspace(c); }),
                           base.end());
                next = close + 1;
            }
            next = skipSpace(text, next);
            // The bracket must come next, so a longer name that merely begins with the call's name
            // is dropped here.
            if (next >= text.size() || text[next] != '(') continue;
            next = skipSpace(text, next + 1);
            // The name is still empty. A literal fills it in at once, a constant only in uses().
            ClassNameUse use{"", base, file + ":" + std::to_string(lineOf(text, at)), std::nullopt,
                             rule.opener};
            if (next < text.size() && text[next] == '"') {
                const std::size_t end = text.find('"', next + 1);
                if (end == std::string::npos) continue;
                use.name = text.substr(next + 1, end - next - 1);
                uses_.push_back(std::move(use));
                continue;
            }
            std::size_t end = next;
            while (end < text.size() && (isWordChar(text[end]) || text[end] == ':'))
                ++end;
            const std::string word = text.substr(next, end - next);
            // Only a qualified constant such as Panel::kName is followed up. Its value may stand
            // in a file not added yet, so just the word is stored. Other arguments, such as
            // variables, cannot be resolved and are left out.
            if (word.find("::k") != std::string::npos) constantUses_.push_back({std::move(use), word});
        }
    }

    // Constants of the class the file is named after: `static constexpr const char* kName = "..."`.
    const std::string declaration = "constexpr const char* ";
    for (std::size_t at = text.find(declaration); at != std::string::npos;
         at = text.find(declaration, at + 1)) {
        std::size_t next = at + declaration.size();
        std::size_t end = next;
        while (end < text.size() && isWordChar(text[end]))
            ++end;
        const std::string constant = text.substr(next, end - next);
        next = skipSpace(text, end);
        // A declaration that is not set directly to a literal is skipped, so a use of it is later
        // reported as no constant.
        if (next >= text.size() || text[next] != '=') continue;
        next = skipSpace(text, next + 1);
        if (next >= text.size() || text[next] != '"') continue;
        const std::size_t close = text.find('"', next + 1);
        if (close == std::string::npos) continue;
        constants_[owner + "::" + constant] = text.substr(next + 1, close - next - 1);
    }

    // Class definitions (not declarations): `class Name [final] :` or `{`.
    for (std::size_t at = text.find("class "); at != std::string::npos; at = text.find("class ", at + 1)) {
        if (at > 0 && isWordChar(text[at - 1])) continue;
        // An enum class has no registration and must not pass for a written class.
        if (at >= 5 && text.compare(at - 5, 5, "enum ") == 0) continue;
        std::size_t next = skipSpace(text, at + 6);
        std::size_t end = next;
        while (end < text.size() && isWordChar(text[end]))
            ++end;
        const std::string name = text.substr(next, end - next);
        std::size_t after = skipSpace(text, end);
        if (text.compare(after, 5, "final") == 0) after = skipSpace(text, after + 5);
        // A semicolon here means a forward declaration, which does not make the class written.
        if (!name.empty() && after < text.size() && (text[after] == ':' || text[after] == '{'))
            written_.insert(name);
    }
}

void RegistryNameCheck::addLayoutTree(const std::filesystem::path& layoutRoot,
                                      const std::filesystem::path& relativeTo) {
    forEachLayout(
        layoutRoot, relativeTo,
        [&](const nlohmann::json& layout, const std::filesystem::path&, const std::string& file) {
            addLayout(layout, file, layoutRoot);
        },
        unreadable_);
}

void RegistryNameCheck::addLayout(const nlohmann::json& layout, const std::string& file,
                                  const std::filesystem::path& layoutRoot) {
    // Layouts are small and nesting is bounded by the builder, so a plain walk does.
    std::vector<const nlohmann::json*> pending;
    // The pointers reach into `layout`, which must stay unchanged during the walk.
    if (layout.is_object() && layout.contains("root")) pending.push_back(&layout["root"]);
    while (!pending.empty()) {
        const nlohmann::json& node = *pending.back();
        pending.pop_back();
        if (!node.is_object()) continue;
        if (node.value("kind", "") == "nested" && node.contains("class") && node["class"].is_string()) {
            const std::string name = node["class"].get<std::string>();
            const std::string folder = node.value("folder", "");
            // The path of the nested screen's own layout goes along, because problems() accepts an
            // unregistered name when that file exists and no class of the name is written.
            addUse({name, "BaseUi", file + ": node " + node.value("name", "?"),
                    layoutRoot / folder / (name + ".json"), false});
        }
        if (node.contains("children") && node["children"].is_array())
            for (const auto& child : node["children"])
                pending.push_back(&child);
    }
}

void RegistryNameCheck::addDataValues(const nlohmann::json& data, const std::string& key,
                                      const std::string& base, const std::string& file) {
    std::vector<const nlohmann::json*> pending{&data};
    while (!pending.empty()) {
        const nlohmann::json& value = *pending.back();
        pending.pop_back();
        if (value.is_object()) {
            for (auto it = value.begin(); it != value.end(); ++it) {
                // Only a string under the key is a class name. An object or array under it is
                // searched like any other value.
                if (it.key() == key && it.value().is_string())
                    addUse({it.value().get<std::string>(), base, file + ": " + key, std::nullopt, false});
                else
                    pending.push_back(&it.value());
            }
        } else if (value.is_array()) {
            for (const auto& element : value)
                pending.push_back(&element);
        }
    }
}

std::vector<ClassNameUse> RegistryNameCheck::uses() const {
    std::vector<ClassNameUse> all = uses_;
    for (const auto& constantUse : constantUses_) {
        auto it = constants_.find(constantUse.constant);
        // Unknown constants are left out here; problems() reports them by itself.
        if (it == constants_.end()) continue;
        ClassNameUse use = constantUse.use;
        use.name = it->second;
        all.push_back(std::move(use));
    }
    return all;
}

std::vector<std::string> RegistryNameCheck::problems(const engine::ClassRegistry& registry,
                                                     const std::set<std::string>& toCome) const {
    std::vector<std::string> out = unreadable_;
    for (const auto& constantUse : constantUses_)
        if (!constants_.count(constantUse.constant))
            out.push_back(constantUse.use.where + ": " + constantUse.constant +
                          " is no constant of a class's file");

    std::set<std::string> asked;
    for (const auto& use : uses()) {
        // Noted before any of the exits below, so that the last loop knows every name that was
        // asked for.
        asked.insert(use.name);
        // This test does not end the round, so one use can give a line here and another one below.
        if (use.opener && !openers_.count(use.name))
            out.push_back(use.where + ": " + use.name + " is not on the openers table");
        if (auto base = registry.baseOf(use.name)) {
            const std::string registered = demangled(*base);
            // Only the last parts are compared, because source text may say Scene where the
            // registry gives engine::Scene.
            if (lastPart(registered) != lastPart(use.base))
                out.push_back(use.where + ": " + use.name + " is registered for " + registered + ", not " +
                              use.base);
            continue;
        }
        // A name in `toCome` is excused only from being unregistered; the wrong-base and openers
        // tests have already run.
        if (toCome.count(use.name)) continue;
        const bool written = written_.count(use.name) != 0;
        // Without a class, the layout alone is enough. Once the class is written, the missing
        // registration is reported even though the layout file exists.
        if (!written && use.plainLayout && std::filesystem::exists(*use.plainLayout)) continue;
        out.push_back(use.where + ": nothing registers " + use.name + " (" + use.base + ")" +
                      (written ? "; the class is written: give it its registration line" : ""));
    }
    // Keeps the list of excuses true: an entry is reported once its class is registered, or when
    // no use names it.
    for (const auto& name : toCome) {
        if (registry.has(name))
            out.push_back(name + " is registered now: it is no longer a class to come");
        else if (!asked.count(name))
            out.push_back(name + " is a class to come that nothing asks for");
    }
    return out;
}

}  // namespace testing_support
