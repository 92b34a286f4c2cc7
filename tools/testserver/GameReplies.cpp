/*
 * Picks the fixture that answers a game command, going through the fixture layers in order. Within
 * a layer, names keyed by a parameter are tried before the plain command, and both end in
 * fromForm, which reads a single file or the next step of a sequence. The step counts last as long
 * as the object.
 */
#include "GameReplies.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace testserver {
namespace {

constexpr const char* kEnding = ".json";

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string withoutEnding(const std::string& name) {
    return endsWith(name, kEnding) ? name.substr(0, name.size() - std::string(kEnding).size()) : name;
}

// The text a parameter's value is written as in a file name.
std::optional<std::string> paramText(const nlohmann::json& params, const std::string& key) {
    if (!params.is_object()) return std::nullopt;
    auto it = params.find(key);
    if (it == params.end()) return std::nullopt;
    // Strings are taken bare because dump would put quotes round them; the number 7 gives "7".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// The numbers of the folder's "<n>.json" files, in ascending order.
std::vector<int> sequenceNumbers(const std::vector<std::string>& names) {
    std::vector<int> numbers;
    for (const auto& name : names) {
        if (!endsWith(name, kEnding)) continue;
        const std::string stem = withoutEnding(name);
        int number = 0;
        auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
        // The round trip through to_string refuses "01", which would otherwise count as 1; "3a"
        // and "0" fail the earlier checks.
        if (error == std::errc() && end == stem.data() + stem.size() && number > 0 &&
            std::to_string(number) == stem)
            numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace

std::optional<nlohmann::json> GameReplies::reply(const std::string& command, const nlohmann::json& params) {
    if (command.empty()) return std::nullopt;
    const std::string keyed = command + "+";
    for (std::size_t layer = 0; layer < fixtures_.layers(); ++layer) {
        for (const auto& name : fixtures_.entriesIn(layer, "game")) {
            if (name.rfind(keyed, 0) != 0) continue;
            const std::string form = withoutEnding(name);
            // For "buy+id=7.json" the condition is "id=7". It is split at the first equals sign,
            // so a value may contain more of them.
            const std::string condition = form.substr(keyed.size());
            const std::size_t equals = condition.find('=');
            if (equals == std::string::npos) continue;
            auto value = paramText(params, condition.substr(0, equals));
            if (value && *value == condition.substr(equals + 1)) return fromForm(layer, form);
        }
        if (auto found = fromForm(layer, command)) return found;
    }
    return std::nullopt;
}

std::optional<nlohmann::json> GameReplies::fromForm(std::size_t layer, const std::string& form) {
    const std::string folder = "game/" + form;
    const std::vector<int> numbers = sequenceNumbers(fixtures_.entriesIn(layer, folder));
    if (numbers.empty()) return fixtures_.jsonIn(layer, folder + kEnding);
    // Counted per form and only for sequence folders; a single file leaves no count.
    const int nth = ++answered_[form];
    int chosen = numbers.front();
    // Gaps repeat the last step reached: with 1, 2 and 5, requests three and four get 2, and from
    // the fifth on 5. A folder starting at 2 gives 2 to the first request as well.
    for (int number : numbers)
        if (number <= nth) chosen = number;
    return fixtures_.jsonIn(layer, folder + "/" + std::to_string(chosen) + kEnding);
}

}  // namespace testserver
