#pragma once
// The last step before a gold-mine fight against another player: the opponent, what a won plunder brings
// and the plunder tries left, filled once as it opens. The go button runs the guards in order (the plunder
// cooldown, the tries, the own mine full, the own protection) and then asks the attack controller for the
// fight; with a revenge key it is a revenge, otherwise a plain plunder.

#include <nlohmann/json.hpp>
#include <optional>

#include "app/core/ui/dialogs/BaseDialog.h"

class GoldMineAttackDialog : public BaseDialog {
  public:
    GoldMineAttackDialog(nlohmann::json record, std::optional<nlohmann::json> revengeKey);

    const nlohmann::json& showUserData() const { return showUserData_; }
    const std::optional<nlohmann::json>& revengeKey() const { return fuchou_; }

    // The badge picture of an alliance badge number 1 to 99; nothing for any other value.
    static std::optional<std::string> badgePicture(const nlohmann::json& mygpic);
    // The country's force name key: 2 and 3 their own, anything else the allied forces.
    static std::string countryKey(const nlohmann::json& country);

    void bindLocalString() override;
    void EscButtonClick() { close(); }
    void GoToButtonClick();

  private:
    void fight();

    nlohmann::json showUserData_;
    std::optional<nlohmann::json> fuchou_;
};
