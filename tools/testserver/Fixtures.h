#pragma once
// The canned answers, one file per command or page, in a scenario folder under the fixture root; a file
// the scenario lacks is taken from the "default" scenario. Texts may name the server's own addresses as
// ${host}, ${http_port}, ${game_port} and so on, filled in when a file is read.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace testserver {

class Fixtures {
  public:
    Fixtures(std::filesystem::path root, std::string scenario);

    // Set before serving starts; read-only afterwards, so the serving threads share it without locks.
    void setVariable(const std::string& name, const std::string& value);

    // The text of `relative`, or nothing when neither folder has it or the name would leave them.
    std::optional<std::string> text(const std::string& relative) const;
    // The same, decoded; nothing also when it is not valid JSON (which is logged).
    std::optional<nlohmann::json> json(const std::string& relative) const;

  private:
    std::optional<std::string> read(const std::filesystem::path& folder,
                                    const std::filesystem::path& relative) const;

    std::filesystem::path root_;
    std::string scenario_;
    std::map<std::string, std::string> variables_;
};

}  // namespace testserver
