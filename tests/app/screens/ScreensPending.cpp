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
         "the engineering panel and its edition list, developers' screens whose texts are fixed English "
         "shown as they stand: the tutorial-skip button is titled with its own name (\"openJOLButton\"), and "
         "each edition row, named after its platform id, shows that id",
         {
             "ChangeLanguageUi",
             "DebugModelDialog",
         }},
        {K::LanguageKey,
         "the engineering panel and its edition list, developers' screens whose texts are fixed English "
         "shown as they stand: their buttons \"login\" and \"change\" are also keys of the language table",
         {
             "ChangeLanguageUi",
             "DebugModelDialog",
         }},
        {K::UnfilledValue,
         "draw dialogs that no screen opens: their activity description is the key of the two-pool "
         "limited-ship page, whose text names the ships of both pools, and they give it one ship "
         "(LimTankDialog) or none (LimActivity_limtankDialog)",
         {
             "LimActivity_limtankDialog",
             "LimTankDialog",
         }},
        {K::OffDisplay,
         "texts laid out past the edge of the portrait display (list rows wider than it, labels at a panel's "
         "edge, the map's far nodes)",
         {
             "AllianceBattleAttackDialog",
             "CampDialog",
             "CampTankChangeDialog",
             "CampTankChangePageUi",
             "ContestBalanceAccountsDialog",
             "CrewAttributeUi",
             "EverychargeUi",
             "LimActivity_limtankDialog",
             "LineupExchangeDialog",
             "LuckplateUi",
             "MedalSale",
             "MilitaryExploitCellUi",
             "OfficerNurturanceDialog",
             "SecretLabRankingDialog",
             "ShopGetOfficerShowOneDialog",
             "ShopMedalUi",
         }},
    };
    return pending;
}

const std::vector<PendingLines>& pendingLines() {
    static const std::vector<PendingLines> pending;
    return pending;
}

}  // namespace screens_test
