#pragma once
// The sound table of the audio manager: sound name -> packaged audio file. Read once from
// "config/audioCfg.json" through the file search paths.

#include <map>
#include <optional>
#include <string>

class audioCfg {
  public:
    static const audioCfg& instance();
    static void reset();

    // The file of a sound name, or nothing for a name the table does not hold.
    std::optional<std::string> file(const std::string& name) const;

  private:
    audioCfg();
    std::map<std::string, std::string> files_;
};
