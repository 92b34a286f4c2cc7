#include "app/ui/active/rankings/SecretLabRankingRewardUi.h"

#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, SecretLabRankingRewardUi, std::optional<int>);

static const DevOpener devOpener{"SecretLabRankingRewardUi",
                                 {.arguments = {{"index", DevOpener::Kind::Number, true}}}};

// Only the first tab set exists for this dialog, whatever index it is given.
SecretLabRankingRewardUi::SecretLabRankingRewardUi(std::optional<int>) : ActivityRewardDialog(0, false) {}
