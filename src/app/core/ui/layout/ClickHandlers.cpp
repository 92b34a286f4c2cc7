/*
 * Keeps one handler per name in a hash table; storing an empty handler erases the entry instead,
 * so a name that is present has something callable behind it.
 */
#include "app/core/ui/layout/ClickHandlers.h"

void ClickHandlers::set(const std::string& name, Handler handler) {
    if (!handler) {
        remove(name);
        return;
    }
    handlers_[name] = std::move(handler);
}

void ClickHandlers::remove(std::string_view name) {
    auto it = handlers_.find(name);
    if (it != handlers_.end()) handlers_.erase(it);
}

ClickHandlers::Handler ClickHandlers::find(std::string_view name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? Handler{} : it->second;
}

bool ClickHandlers::has(std::string_view name) const {
    return handlers_.find(name) != handlers_.end();
}
