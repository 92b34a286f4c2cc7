#pragma once
// One shell of the gunnery game: its type, the damage of that type, and its picture, whose size is the
// shell's hit box (anchored at its centre). It flies by the action its dialog gives it.

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Panel.h"

class GunnerShell : public engine::Panel {
  public:
    static constexpr const char* kPicture = "ccs/UiImages/activity/Shell.png";

    // `shells` is the gunnery configuration's map from the type as text to its record.
    GunnerShell(int type, const nlohmann::json& shells);
    static std::shared_ptr<GunnerShell> create(int type, const nlohmann::json& shells);

    std::string kind() const override { return "GunnerShell"; }

    int stype() const { return stype_; }
    double damage() const { return damage_; }

  private:
    int stype_;
    double damage_;
};
