#pragma once
// Read-only forms made from files (parsed tables, language texts, layouts), kept for the life of the process
// and handed out again while the file's text is the same. A fresh start of the client drops everything it
// built from its files, so that nothing one run changed reaches the next; the parse of a text that did not
// change is the same parse, and parsing is most of what a start costs. Resets leave these caches alone.
//
// An entry is found by a key of its owner's choosing (the file's full path) and used only when the text it
// was made from equals the text read now: a file changed on disk, or another file under the same name, is
// parsed anew. A form whose making wrote a log line (a skipped entry, an unknown key) is not kept, so that
// the next start says it again, as a new process would. A kept form is shared and never changed; a reader
// that changes its data changes a copy.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

class ParseCaches {
  public:
    // Empties every cache of the process, so that the next start parses its files as the first one did.
    static void forgetAll();

  protected:
    static void enrol(std::function<void()> forget);
};

template <class Form>
class ParseCache : ParseCaches {
  public:
    ParseCache() {
        enrol([this] { entries_.clear(); });
    }
    ParseCache(const ParseCache&) = delete;
    ParseCache& operator=(const ParseCache&) = delete;

    // The form of `text` under `key`: the kept one when it was made from this same text, else the one that
    // `parse(text)` makes now, kept when it is not null and its making logged nothing.
    template <class Parse>
    std::shared_ptr<const Form> get(const std::string& key, const std::string& text, Parse&& parse) {
        auto it = entries_.find(key);
        if (it != entries_.end() && it->second.text == text) return it->second.form;
        const std::uint64_t before = Log::written();
        std::shared_ptr<const Form> form = std::forward<Parse>(parse)(text);
        if (form && Log::written() == before)
            entries_.insert_or_assign(key, Entry{text, form});
        else
            entries_.erase(key);
        return form;
    }

  private:
    struct Entry {
        std::string text;
        std::shared_ptr<const Form> form;
    };
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
