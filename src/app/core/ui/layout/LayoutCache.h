#pragma once
// Parsed layouts by path. A layout file is read and parsed the first time a screen asks for it; every
// later build of that path instantiates the parsed layout. A file that is missing or broken is reported
// once, with the reason, and then answers nothing until the cache is reset. A reset forgets which paths
// were asked for, not the parses: a file whose text is the same is not parsed again.

#include <memory>
#include <string>
#include <unordered_map>

class LayoutModule;

class LayoutCache {
  public:
    static LayoutCache& instance();

    // The layout at `path` (a resource path such as "ccs/ui/arena/ArenaDialog.json"), or nullptr.
    std::shared_ptr<const LayoutModule> module(const std::string& path);
    bool isCached(const std::string& path) const { return modules_.count(path) != 0; }
    // Forgets every layout, so that files are read again.
    void reset();

  private:
    std::shared_ptr<const LayoutModule> load(const std::string& path) const;

    std::unordered_map<std::string, std::shared_ptr<const LayoutModule>> modules_;
};
