/*
 * Holds the tables of known findings and known log lines that screens still produce, each entry
 * giving a cause and the screen classes it covers. Both functions hand out a reference to a static
 * table that is built on the first call and not changed afterwards.
 */
#include "ScreensPending.h"

namespace screens_test {

// One entry stands for one kind and one cause, so a screen with two kinds of finding is listed
// twice: LimActivity_limtankDialog appears under UnfilledValue and again under OffDisplay. A kind
// may also have several entries if the causes differ.
const std::vector<Pending>& pendingFindings() {
    using K = FindingKind;
    // Class names are plain strings that the compiler does not check, so renaming a screen class
    // means changing its name here as well.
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
         "the limited ship draw's info line leads with the description of both draw pools, whose values it "
         "does not fill: the line, with the ship's name and its end after it, is longer than the dialog and "
         "runs past the display's right edge",
         {
             "LimActivity_limtankDialog",
         }},
    };
    return pending;
}

// The table is empty, so no screen is excused for log lines that tell of a fault. An entry would
// take a reason and a set of class names, without a kind.
const std::vector<PendingLines>& pendingLines() {
    static const std::vector<PendingLines> pending;
    return pending;
}

}  // namespace screens_test
