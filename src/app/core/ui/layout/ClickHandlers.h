#pragma once
// A screen's button handlers by name ("okButtonClick"). The layout's click bindings hold the table weakly
// and look a handler up at the moment of the tap, so a handler set or replaced after construction is the
// one that runs, and a tap after the screen is gone does nothing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

class ClickHandlers {
  public:
    using Handler = std::function<void()>;

    void set(const std::string& name, Handler handler);
    void remove(std::string_view name);
    // A copy of the handler, so that a handler may replace or remove itself while it runs; empty for none.
    Handler find(std::string_view name) const;
    bool has(std::string_view name) const;

    // Set by the list views on the cell screens they hold: a tap on such a screen's button counts only
    // while a list's touch is in progress.
    bool isListViewCell = false;
    // The screen the handlers belong to; a tap keeps it alive while its handler runs, so a handler that
    // closes its own screen can finish.
    std::weak_ptr<const void> owner;

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Handler, Hash, std::equal_to<>> handlers_;
};
