#pragma once
// Small sprite sheets made by the tests: a PNG texture of solid-colour frames side by side and its
// ".plist" description in the common sprite-sheet form.

#include <cstdint>
#include <string>
#include <vector>

namespace res_test {

// A width x height RGBA picture of one colour, as PNG file bytes (uncompressed deflate blocks).
std::string solidPng(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b);

// The description of a sheet whose frames are `size` x `size` squares laid left to right in a texture
// named `textureName`.
std::string sheetPlist(const std::vector<std::string>& frameNames, int size, const std::string& textureName);

}  // namespace res_test
