#include "app/ui/active/SecretLabRankingRewardUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, SecretLabRankingRewardUi, std::optional<int>);

// Only the first tab set exists for this dialog, whatever index it is given.
SecretLabRankingRewardUi::SecretLabRankingRewardUi(std::optional<int>) : ActivityRewardDialog(0, false) {}
