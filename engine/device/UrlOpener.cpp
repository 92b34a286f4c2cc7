/*
 * Hands a web address to the installed opener, or to a desktop one that only logs it. That
 * fallback is a static object, separate from the installed pointer.
 */
#include "engine/device/UrlOpener.h"

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {

std::shared_ptr<UrlOpener>& installed() {
    static std::shared_ptr<UrlOpener> opener;
    return opener;
}

// Clearing the pointer is enough, as `current` then falls back to the desktop opener.
const ResetRegistry::Entry kReset{"UrlOpener", ResetRegistry::Layer::Devices, [] { installed().reset(); }};

}  // namespace

UrlOpener& UrlOpener::current() {
    static DesktopUrlOpener desktop;
    return installed() ? *installed() : desktop;
}

void UrlOpener::install(std::shared_ptr<UrlOpener> opener) {
    installed() = std::move(opener);
}

void DesktopUrlOpener::openUrl(const std::string& url) {
    log("url opener: the desktop build opens no address: ", url);
}

}  // namespace engine
