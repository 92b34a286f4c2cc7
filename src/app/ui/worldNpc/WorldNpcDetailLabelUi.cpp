/*
 * Fills a row of two labels with the texts given at construction. They are kept as members because
 * the labels are set only when bindLocalString runs, and they are shown as they come, so the
 * caller passes finished text.
 */
#include "app/ui/worldNpc/WorldNpcDetailLabelUi.h"

#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, WorldNpcDetailLabelUi, std::string, std::string);
static const DevOpener devOpener{
    "WorldNpcDetailLabelUi",
    {.arguments = {{"subject", DevOpener::Kind::Text}, {"effect", DevOpener::Kind::Text}},
     .sample = "Armour,Takes 20% less damage"}};

WorldNpcDetailLabelUi::WorldNpcDetailLabelUi(std::string subject, std::string effect)
    : BaseListViewCellUi(uiPath("worldNpc", "WorldNpcDetailLabelUi")),
      subject_(std::move(subject)),
      effect_(std::move(effect)) {}

void WorldNpcDetailLabelUi::bindLocalString() {
    setStringForLabel("label1", subject_);
    setStringForLabel("label2", effect_);
}
