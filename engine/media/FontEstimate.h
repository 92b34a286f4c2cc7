#pragma once
// Metrics made up from the point size, for when not even the system font can be read (the font package
// is missing). Labels then still get sensible sizes and wrap, instead of all measuring zero.

#include "engine/media/Font.h"

namespace engine {

class FontEstimate final : public Font {
  public:
    explicit FontEstimate(int pointSize);

    int lineHeight() const override { return lineHeight_; }
    int ascent() const override { return ascent_; }
    int pointSize() const override { return pointSize_; }
    // Half the point size for a narrow character, the whole point size for a wide one.
    int measure(std::string_view utf8) const override;
    const std::string& path() const override { return path_; }

  private:
    int pointSize_;
    int lineHeight_;
    int ascent_;
    std::string path_;
};

}  // namespace engine
