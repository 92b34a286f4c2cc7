#pragma once
// The word filter: for each language code a list of blocked words. The shipped file
// config/language/shield_cn.json maps each code to one text of words separated by commas.

#include <string>
#include <unordered_map>
#include <vector>

class ShieldCfg {
  public:
    static ShieldCfg& instance();

    // Replaces every list with those of the file.
    void load();
    // Replaces the list of `code` with the words of `commaSeparated`.
    void set(const std::string& code, const std::string& commaSeparated);

    // True when `text` holds a word of the list of `code`. Words are matched anywhere in the text (names
    // and chat in Chinese have no spaces between words), ignoring the case of Latin letters.
    bool blocks(const std::string& code, const std::string& text);

    void reset();

  private:
    ShieldCfg() = default;

    bool loaded_ = false;
    // Each word already trimmed and with Latin letters in lower case.
    std::unordered_map<std::string, std::vector<std::string>> words_;
};

inline ShieldCfg& shieldCfg() {
    return ShieldCfg::instance();
}
