/*
 * Keeps the registered page hosts by address and finds the first, in order of registration, whose
 * table names a page class. Tables are fetched anew for each lookup, so a changed table counts at
 * once.
 */
#include "app/dev/DevPageHost.h"

#include <algorithm>

namespace {

std::vector<const DevPageHost*>& hosts() {
    static std::vector<const DevPageHost*> all;
    return all;
}

}  // namespace

DevPageHost::DevPageHost(std::string name, Pages pages, Show show)
    : name_(std::move(name)), pages_(std::move(pages)), show_(std::move(show)) {
    hosts().push_back(this);
}

DevPageHost::~DevPageHost() {
    std::erase(hosts(), this);
}

bool DevPageHost::names(const std::string& pageClass) const {
    if (!pages_) return false;
    const std::vector<std::string> table = pages_();
    return std::find(table.begin(), table.end(), pageClass) != table.end();
}

bool DevPageHost::show(const std::string& pageClass, const std::shared_ptr<BaseUi>& page) const {
    // Without a show function this is a plain failure; calling an empty std::function would throw.
    return show_ && show_(pageClass, page);
}

const DevPageHost* DevPageHost::hostOf(const std::string& pageClass) {
    for (const DevPageHost* host : hosts())
        if (host->names(pageClass)) return host;
    return nullptr;
}
