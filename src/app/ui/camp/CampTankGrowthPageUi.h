#pragma once
// The base of the ship growth pages: one own ship on a page of a growth dialog's pager. It draws what every
// such page shows alike: the name in its quality's colour, the class, the displayed quality with its name,
// the big card and the attack title by the type's attack kind; the page class draws the rest.

#include <optional>
#include <string>

#include "app/core/ui/lists/BasePageViewCellUi.h"
#include "engine/core/Geometry.h"

namespace engine {
class Label;
}
class CampTankBigUi;

class CampTankGrowthPageUi : public BasePageViewCellUi {
  public:
    const std::string& tankId() const { return tankId_; }
    CampTankBigUi* card() const;

    // Shows the ship: stores it and redraws.
    virtual void updateView(const std::string& tankId);
    // Redraws the page from the models; an unknown ship changes nothing.
    virtual void loadTankInfo() = 0;

    // A commonCfg colour by name, `fallback` when the table lacks it.
    static engine::Color4B colour(const char* name, engine::Color4B fallback = {255, 255, 255, 255});
    static void setColour(engine::Label* label, engine::Color4B colour);

  protected:
    explicit CampTankGrowthPageUi(std::string filePath) : BasePageViewCellUi(std::move(filePath)) {}

    // The shared block; `attackSuffix` follows the attack title (":" or nothing).
    void drawShipInfo(const std::string& attackSuffix);
    // The attribute titles that the upgrade and refit pages, which share one layout, both show.
    void bindAttributeTitles();
    // The ship's tankCfg type and attack kind (1 or 2).
    std::string type() const;
    bool attacksWithDm1() const;

    std::string tankId_;
};
