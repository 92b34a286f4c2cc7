#pragma once
// Texts in the scene dump: quoted and escaped as JSON strings. Texts come from players, the server and
// data files, so a malformed UTF-8 byte shows as a replacement character instead of stopping the dump.

#include <string>

namespace engine {

std::string dumpQuoted(const std::string& text);

}  // namespace engine
