#pragma once
// The texts and colours that the catalogue's pages, cells and panels share.

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Label;
}

namespace HandBookText {

// The attribute's name, "+" and the value: value x factor x 100 and "%" for a type with a display factor,
// the plain value otherwise.
std::string bonusText(int type, double value);
// The attribute's name, "+" and the plain value.
std::string plainBonusText(int type, double value);
// A named colour of the common configuration; white when it has none.
engine::Color4B colour(const std::string& name);
// "colorQuality" followed by the quality.
engine::Color4B qualityColour(long long quality);
void setColour(engine::Label* label, engine::Color4B colour);

}  // namespace HandBookText
