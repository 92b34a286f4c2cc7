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
        {K::Cjk,
         "the server-zone buttons of the login's server list build their caption with the Chinese zone word",
         {
             "LoginSelectServerButtonCell",
             "LoginSelectServerDialog",
         }},
        {K::Cjk,
         "the sample opening gives a bare row without an offer, which keeps the sale badge's design caption",
         {
             "ShopNewCellUi",
         }},
        {K::NodeName,
         "labels that still show their layout's field name: the screen fills them from data its sample "
         "opening does not give, or does not fill them yet",
         {
             "AllianceJoinCardCellUi",     "AllianceSearchCardCellUi", "ArenaResultUi",
             "CampPartChangePageUi",       "CampPartUpgradePageUi",    "CampShipArrayUi",
             "CampSkillUpgradeLeftCellUi", "CampTankChangePageUi",     "CampTankDetailUi",
             "CampTankIconNoUi",           "CampTankTrainPageUi",      "CampTankUpgradePageUi",
             "ChangeLanguageUi",           "CommonUpgradeDialog",      "CountryBattleNotOpenCellUi",
             "CountryBattleResultUi",      "CrewAttributeUi",          "DebugModelDialog",
             "GlodMineBattleResultUi",     "LuckTurnDoubleUi",         "MainUiSelectShipUi",
             "MonthSignNewCellUi",         "ShopGetOfficerCellUi",     "ShopNewCellUi",
         }},
        {K::LanguageKey,
         "a language key shown as it stands: the screen does not bind the caption in that state yet",
         {
             "CampTankTrainPageUi",
             "ChangeLanguageUi",
             "CountryBattleCountdownUi",
             "CountryBattleTopUi",
             "DebugModelDialog",
             "DefenseOilDialog",
             "HappySevenDayUi",
             "LimLevelpacksUi",
         }},
        {K::MissingText,
         "names the language table lacks for ids of the fixtures or the tables (medals, rewards, officers, "
         "stages): getlocal shows \"**\"",
         {
             "ChargeCellUi",
             "CountryBattleBattleInfoCellUi",
             "HandBookMedalCellUi",
             "HandBookMedalUi",
             "LongMarchCellUi",
             "LongMarchDetailDialog",
             "LuckyGoddessRewardLookDialog",
             "MedalDetailDialog",
             "MedalDetailUi",
             "OfficerCellUi",
             "RobPieceUseItemDialog",
             "SevenchargeUi",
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
         "texts laid out past the edge of the portrait display (list rows wider than it, labels at a panel's "
         "edge, the map's far nodes)",
         {
             "AllianceBattleAttackDialog",
             "CampDialog",
             "CampPartChangePageUi",
             "CampPartUpgradePageUi",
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
    static const std::vector<PendingLines> pending = {
        {"the test server's fixtures hold ids that the client's tables lack (held items, country-battle "
         "fighters, a package, an arena rival), which the screen logs",
         {
             "ArenaListViewCellUi",
             "CommonSuperTankPackageDialog",
             "CountryBattleBattleInfoCellUi",
             "CountryBattleBattleInfoDialog",
             "StorageContentUi",
         }},
        {"the sample opening gives the screen an empty reward, ship or mode list, which it logs",
         {
             "LongMarchDialog",
             "LuckTurnDoubleUi",
             "MonthSignNewCellUi",
         }},
        {"the screen sends its ranking request twice as it opens; the request queue drops and logs the "
         "second",
         {
             "ContestLegendUi",
             "LucktoturnDialog",
         }},
    };
    return pending;
}

}  // namespace screens_test
