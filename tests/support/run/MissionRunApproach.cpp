/*
 * Both searches walk the run's command rows from the top through firstRow and differ only in the
 * test they hand it. The result is an index into that list as it stands now, so it is used before
 * the rows change.
 */
#include "tests/support/run/MissionRunApproach.h"

#include <functional>

#include "engine/CCArray.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "ui/base/KVLayerCommandList.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// A row of another class, disabled or without a positive type is passed over before takes is
// asked; a null list gives -1.
int firstRow(KVZoneMissionRun* run, const std::function<bool(KVEGenericTableItem*)>& takes) {
    engine::CCArray* rows = run->getCommands();
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* row = dynamic_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
        if (row != nullptr && row->getDisabled() == 0 && row->getType() > 0 && takes(row)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

int firstPlainApproach(KVZoneMissionRun* run) {
    return firstRow(run, [](KVEGenericTableItem* row) { return row->getTalentId() == 0; });
}

int firstOfferedApproach(KVZoneMissionRun* run) {
    return firstRow(run, [](KVEGenericTableItem* row) {
        return row->getItemId() == kKVPlainCommand && row->getTitle() != "Try Again Later";
    });
}
