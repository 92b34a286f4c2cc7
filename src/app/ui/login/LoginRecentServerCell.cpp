/*
 * Fills one cell for a remembered account and reports a tap on it. bindUiNode reads the record's
 * texts, resolves the server through findServer and leaves the found zone in zone_, which
 * ServerButtonClick later hands to the callback, so the cell has to be bound before a tap can name
 * a zone.
 */
#include "app/ui/login/LoginRecentServerCell.h"

#include <charconv>

#include "app/platform/PlatformManager.h"
#include "app/ui/login/LoginSelectServerCell.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

// The whole text must be a number: "7" gives 7, while "7a", an empty text or a number too large
// for long long gives nothing.
std::optional<long long> decimal(const std::string& text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

LoginRecentServerCell::LoginRecentServerCell(SignedAccount record, Callback callback, bool byZone)
    : BaseListViewCellUi(uiPath("login", "LoginSelectServerPositionCellUi3")),
      record_(std::move(record)),
      callback_(std::move(callback)),
      byZone_(byZone) {
    FLEET_HANDLERS(LoginRecentServerCell, ServerButtonClick);
}

std::string LoginRecentServerCell::portraitPicture(const std::string& number) {
    const auto value = decimal(number);
    const long long portrait = value && *value >= 1 && *value <= kDefaultPortrait ? *value : kDefaultPortrait;
    return kPortraitPrefix + std::to_string(portrait) + ".webp";
}

void LoginRecentServerCell::bindUiNode() {
    if (auto* icon = field<engine::Sprite>("playerIcon"))
        PlatformManager::instance().loadTextureForSprite(*icon, portraitPicture(record_[3]));
    setStringForLabel("playerName", record_[1]);
    const auto number = decimal(record_[2]);
    // A zone text that is not a number skips the lookup and leaves the defaults of FoundServer.
    const FoundServer server = number ? findServer(*number, byZone_) : FoundServer{};
    zone_ = server.zone;
    setStringForLabel("lbTitle", server.name);
}

void LoginRecentServerCell::ServerButtonClick() {
    if (callback_) callback_(zone_, record_[4], record_[5]);
}
