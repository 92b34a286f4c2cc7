/*
 * Finds the neighbouring ship for the growth dialogs' paging, by line-up position or fleet order,
 * and passes the shown ship to the opener's callback.
 */
#include "app/ui/camp/CampTankGrowthDialog.h"

#include <vector>

#include "app/models/CampModels.h"
#include "app/models/Formation.h"
#include "app/models/Tank.h"

CampTankGrowthDialog::CampTankGrowthDialog(std::string filePath, std::string tankId, bool isLineup,
                                           GrowthCallback callback)
    : CampGrowthPagerDialog(std::move(filePath), std::move(tankId)),
      isLineup_(isLineup),
      callback_(std::move(callback)) {}

std::string CampTankGrowthDialog::nextTankId(const std::string& tankId, bool isLineup, int increment) {
    if (increment == 0) return tankId;
    if (isLineup) {
        const CampModels own(false);
        int position = Formation::instance().getPositionIndex(tankId);
        for (int step = 0; step < Formation::positionCount; ++step) {
            // Positions run from 1 to 8. Adding 7 keeps the remainder from going negative on a
            // step back: 8 + 1 leads to 1, and 1 - 1 to 8.
            position = (position + increment + 7) % 8 + 1;
            std::string ship = own.shipAt(position);
            if (!ship.empty()) return ship;
        }
        return tankId;
    }
    const std::vector<std::string>& ships = Tank::instance().getAllTankIdsForSort();
    const int count = static_cast<int>(ships.size());
    if (count == 0) return tankId;
    int index = 1;
    for (int place = 0; place < count; ++place)
        if (ships[place] == tankId) index = place + 1;
    // The same wrap for a 1-based place: among 5 ships, a step back from place 1 gives 4 % 5 + 1 =
    // 5.
    index = (index + increment + count - 1) % count + 1;
    return ships[index - 1];
}

void CampTankGrowthDialog::callBack() const {
    if (callback_) callback_(tankId());
}
