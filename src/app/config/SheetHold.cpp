/*
 * Counts the holds per sheet key in one shared map, which the constructor raises and release
 * lowers. With two holds on a key the first release brings the count to 1 and stops; the second
 * reaches 0, erases the entry and unloads the sheet.
 */
#include "app/config/SheetHold.h"

#include <map>
#include <utility>

#include "app/config/resCfg.h"
#include "engine/core/ResetRegistry.h"

namespace {
std::map<std::string, int>& counts() {
    static std::map<std::string, int> holds;
    return holds;
}
const engine::ResetRegistry::Entry kReset{"SheetHold", engine::ResetRegistry::Layer::Game,
                                          [] { counts().clear(); }};
}  // namespace

SheetHold::SheetHold(std::string key) : key_(std::move(key)) {
    if (key_.empty()) return;
    resCfg::instance().addSpritesPlist(key_);
    ++counts()[key_];
}

SheetHold::~SheetHold() {
    release();
}

// The count stays as it is: the hold changes owner, and the emptied source releases nothing.
SheetHold::SheetHold(SheetHold&& other) noexcept : key_(std::exchange(other.key_, {})) {}

SheetHold& SheetHold::operator=(SheetHold&& other) noexcept {
    if (this != &other) {
        release();
        key_ = std::exchange(other.key_, {});
    }
    return *this;
}

void SheetHold::release() {
    if (key_.empty()) return;
    const std::string key = std::exchange(key_, {});
    auto it = counts().find(key);
    // A Game reset clears the counts; a hold that finds no entry ends without unloading.
    if (it == counts().end()) return;
    if (--it->second > 0) return;
    counts().erase(it);
    resCfg::instance().removeSpritesPlist(key);
}

int SheetHold::holders(const std::string& key) {
    auto it = counts().find(key);
    return it == counts().end() ? 0 : it->second;
}
