#pragma once
// A developer's choice between two iOS login types, handed straight to the phone: a full-screen layer with
// a black dim that takes every touch, over the running scene at 1001 and not on the dialog stack. Its panel
// (the picture LandFloor) holds a button for each type only when exactly two are given; a tap asks the iOS
// class "platform" for "loginWithType" (on other systems nothing is called) and closes the layer, whose
// answer comes back through the native login callback. A touch that ends beside the panel closes it.
//
// A type's button shows the row's `loginBg` / `loginBgPress` pictures and its `loginText` text; a row
// without them (every row the login-type table ships) shows its `limg` button picture and its `str` name.

#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ChooseLoginTypeDialog : public BaseUi {
  public:
    static constexpr int kOrder = 1001;
    static constexpr std::uint8_t kDim = 100;
    static constexpr int kTitleSize = 30;
    static constexpr int kTextSize = 25;

    // A second argument of the callers is not read.
    explicit ChooseLoginTypeDialog(std::vector<std::string> types);

    // Adds the layer to the running scene at 1001.
    void show();
    void close();

  protected:
    void init() override;

  private:
    void createButton(const std::string& type, engine::Vec2 at);
    void chosen(const std::string& type);

    std::vector<std::string> types_;
};
