#pragma once
// Whether an address leaves this machine. Plain http is refused for anything that does, since an
// account's password would cross the network unencrypted; this machine's own addresses are safe to
// reach without TLS (the test servers).

#include <string>
#include <string_view>

namespace engine {

// The host of an absolute URL ("scheme://[user@]host[:port][/...]"), in lower case and without the
// brackets of an IPv6 address; empty when the URL has none.
std::string urlHost(std::string_view url);
// True for "localhost", an IPv4 address in 127.0.0.0/8 and the IPv6 address ::1.
bool isLoopbackHost(std::string_view host);

}  // namespace engine
