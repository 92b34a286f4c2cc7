/*
 * Extracts the host from an address and tells whether a host means this machine, judging by the
 * text alone without a name lookup.
 */
#include "engine/net/LoopbackHost.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>

namespace engine {

// Returns an empty string without a scheme or with an unclosed bracket. An authority of
// `me@LocalHost:8080` gives `localhost`, and `[::1]:80` gives `::1`, as brackets keep the colons
// of IPv6 from being taken for a port.
std::string urlHost(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view authority = url.substr(scheme + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // Whatever stands before the last "@" names a user, not the host.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string_view host;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return {};
        host = authority.substr(1, close - 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    std::string lower(host);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The name must be in lower case, as `urlHost` returns it. For IPv4 the top byte decides, so the
// whole 127 block counts.
bool isLoopbackHost(std::string_view host) {
    const std::string text(host);
    if (text == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

}  // namespace engine
