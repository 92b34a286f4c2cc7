#include "ScreensPending.h"

namespace screens_test {

const std::vector<Pending>& pendingFindings() {
    using K = FindingKind;
    static const std::vector<Pending> pending = {
        {K::Cjk,
         "design boards that no screen opens, shown on their layouts so that they can be looked at: they "
         "keep the layout's sample texts",
         {
             "DefenseOilRank",
             "RaidersOfArkSearch",
             "RaidersOfArkWar",
         }},
        {K::Placeholder,
         "design boards that no screen opens, shown on their layouts so that they can be looked at: they "
         "keep the layout's sample texts",
         {
             "DefenseOilRank",
             "RaidersOfArkSearch",
             "RaidersOfArkWar",
         }},
        {K::NodeName,
         "labels that still show their layout's field name: the screen fills them from data its sample "
         "opening does not give, or does not fill them yet",
         {
             "ArenaResultUi",
             "CampSkillUpgradeLeftCellUi",
             "ChangeLanguageUi",
             "CommonUpgradeDialog",
             "CountryBattleNotOpenCellUi",
             "CountryBattleResultUi",
             "CrewAttributeUi",
             "DebugModelDialog",
             "GlodMineBattleResultUi",
             "MainUiSelectShipUi",
             "ShopGetOfficerCellUi",
         }},
        {K::LanguageKey,
         "a language key shown as it stands: the screen does not bind the caption in that state yet",
         {
             "ChangeLanguageUi",
             "DebugModelDialog",
             "LimLevelpacksUi",
         }},
        {K::UnfilledValue,
         "an activity description with more %s than the screen fills",
         {
             "LimActivity_limtankDialog",
             "LimTankDialog",
         }},
        {K::LargerThanBox,
         "English captions wider than the design's Chinese ones, in a button or box that neither shrinks nor "
         "wraps them yet",
         {
             "ChatPrivateChannelUi",
         }},
        {K::OffDisplay,
         "the limited ship draw's info line leads with the description of both draw pools, whose values it "
         "does not fill: the line, with the ship's name and its end after it, is longer than the dialog and "
         "runs past the display's right edge",
         {
             "LimActivity_limtankDialog",
         }},
    };
    return pending;
}

const std::vector<PendingLines>& pendingLines() {
    static const std::vector<PendingLines> pending;
    return pending;
}

}  // namespace screens_test
