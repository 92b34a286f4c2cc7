#pragma once
// A counted hold on a sprite sheet group (a "RES_" key of resCfg). Taking a hold loads the sheet; its
// frames leave the cache only when the last hold on it is let go, so a screen that frees a sheet on
// closing never takes it from another screen still showing its frames.

#include <string>

class SheetHold {
  public:
    SheetHold() = default;
    explicit SheetHold(std::string key);
    ~SheetHold();
    SheetHold(SheetHold&& other) noexcept;
    SheetHold& operator=(SheetHold&& other) noexcept;
    SheetHold(const SheetHold&) = delete;
    SheetHold& operator=(const SheetHold&) = delete;

    // Lets go at once; a hold let go is empty.
    void release();
    // The holds now taken on the sheet of `key`.
    static int holders(const std::string& key);

  private:
    std::string key_;
};
