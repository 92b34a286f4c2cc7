#include "app/ui/mainUi/MainUi.h"

REGISTER_CLASS(BaseUi, MainUi);

MainUi::MainUi() : BaseUi(uiPath("mainUi", "MainUi")) {}

void MainUi::init() {
    BaseUi::init();
    // The glow is made hidden; here it marks the campaign entry for as long as the screen lives.
    if (auto* effect = field("mainChallengeEffectUi")) effect->setVisible(true);
    auto* bar = dynamic_cast<BaseUi*>(field("mainUiFeelingTopBtnUi"));
    if (!bar) return;
    // The holders, not the regions in them: the bar's timeline moves the regions within their holders, and
    // its drawer shows and hides the chat slot and task guide within theirs.
    // No harbour view here: the bar's flagship and light rays would lie over the strip and the panels.
    for (const char* band : {"Panel3", "Panel12", "mainshipPanel", "sunshine"})
        if (auto* holder = bar->findField(band)) holder->setVisible(false);
    const std::pair<const char*, double> raised[] = {{"Panel4", kToggleRise}, {"Panel2", kBattlePanelRise}};
    for (const auto& [name, rise] : raised)
        if (auto* holder = bar->findField(name))
            holder->setPosition(holder->position().x, holder->position().y + rise);
}
