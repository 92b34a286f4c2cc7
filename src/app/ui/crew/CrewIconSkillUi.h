#pragma once
// A crew specialty's icon: its picture on the style-4 quality background of its unlock quality, with the
// lock mark while it is locked; a tap on a locked icon tells the quality that unlocks it. Both are fixed
// when the icon is made.

#include <string>

#include "app/core/ui/BaseUi.h"

class CrewIconSkillUi : public BaseUi {
  public:
    static constexpr int kFrameStyle = 4;

    CrewIconSkillUi(std::string id, long long quality, bool lock);

    // The `icon` of the key's `crewSkillCfg` row when it is not 0, else "crewSkillIcon_<key>.png", under
    // ccs/UiImages/crewSkillIcon/.
    static std::string iconPath(const std::string& key);

    const std::string& id() const { return id_; }
    long long quality() const { return quality_; }
    bool lock() const { return lock_; }

  protected:
    void bindUiNode() override;

  private:
    void uiButtonClick();

    std::string id_;
    long long quality_;
    bool lock_;
};
