/*
 * Creates component rows and translates a numeric skill id into the column that holds the
 * component's bonus to that skill.
 */
#include "models/KVEShipComponentModel.h"

KVEShipComponentModel* KVEShipComponentModel::create() {
    return createRow<KVEShipComponentModel>();
}

KVEShipComponentModel::~KVEShipComponentModel() = default;

int KVEShipComponentModel::skillBonus(int skillId) const {
    // The ids are not contiguous: 10 has no case, so it gives 0 like any unlisted id.
    switch (skillId) {
    case 7:
        return getSkPilot();
    case 8:
        return getSkShipOps();
    case 9:
        return getSkGunnery();
    case 11:
        return getSkElectronics();
    case 12:
        return getSkNavigation();
    default:
        return 0;
    }
}
