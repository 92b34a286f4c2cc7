#pragma once
// The canned answers, one file per command or page, in a scenario folder under the fixture root; what the
// scenario lacks is taken from the "default" scenario. The two folders are the layers, the scenario's
// first. Texts may name the server's own addresses as ${host}, ${http_port}, ${game_port} and so on, and
// the server's present time in seconds as ${now}, ${now+N} or ${now-N}, and the second the server started
// as ${start}, ${start+N} or ${start-N}; they are filled in each time a file is read, so ${now} is the time
// of the answer and ${start} the same in every answer of the run.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testserver {

class Fixtures {
  public:
    Fixtures(std::filesystem::path root, std::string scenario);

    // Set before serving starts; read-only afterwards, so the serving threads share it without locks.
    void setVariable(const std::string& name, const std::string& value);

    // 1 for the default scenario, else 2.
    std::size_t layers() const { return layers_.size(); }
    // The filled text of `relative` in one layer, or nothing when the layer lacks it or the name would
    // leave the layer.
    std::optional<std::string> textIn(std::size_t layer, const std::string& relative) const;
    // The same, decoded; nothing also when it is not valid JSON (which is logged).
    std::optional<nlohmann::json> jsonIn(std::size_t layer, const std::string& relative) const;
    // The names in the folder `relative` of one layer, sorted; none when the layer has no such folder.
    std::vector<std::string> entriesIn(std::size_t layer, const std::string& relative) const;

    // The first layer's that has the file.
    std::optional<std::string> text(const std::string& relative) const;
    std::optional<nlohmann::json> json(const std::string& relative) const;

  private:
    // The canonical path of `relative` in the layer, when it stays inside it.
    std::optional<std::filesystem::path> inside(std::size_t layer, const std::string& relative) const;
    std::string fill(std::string text) const;

    long long start_;
    std::vector<std::filesystem::path> layers_;
    std::map<std::string, std::string> variables_;
};

}  // namespace testserver
