#pragma once
// Percent-encoding for URL queries: every byte outside the unreserved set (letters, digits, "-", ".",
// "_", "~") becomes %XX, so no value can change the shape of the query it is put in.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

std::string urlEncode(std::string_view text);
std::string urlDecode(std::string_view text);
// "k1=v1&k2=v2" with every key and value encoded, in the order given.
std::string urlQuery(const std::vector<std::pair<std::string, std::string>>& pairs);

}  // namespace engine
