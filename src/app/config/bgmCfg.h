#pragma once
// The background music table: the place being entered -> the place being left -> a sound name of
// audioCfg. Read once from "config/bgmCfg.json" through the file search paths.

#include <map>
#include <optional>
#include <string>

class bgmCfg {
  public:
    static const bgmCfg& instance();
    static void reset();

    // The music for the move from `previous` to `target`, or nothing when the table has no such row.
    std::optional<std::string> music(const std::string& target, const std::string& previous) const;

  private:
    bgmCfg();
    std::map<std::string, std::map<std::string, std::string>> rows_;
};
