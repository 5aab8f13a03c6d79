/*
 * Creates small craft rows, manages their retained weapon link and builds picture paths.
 */
#include "models/KVESmallCraftModel.h"

#include "models/KVEShipWeaponModel.h"
#include "models/RowLink.h"
#include "models/RowText.h"

KVESmallCraftModel* KVESmallCraftModel::create() {
    return createRow<KVESmallCraftModel>();
}

KVESmallCraftModel::~KVESmallCraftModel() {
    // Gives up the hold that setWeapon took on the weapon.
    dropRowLink(m_weapon);
}

void KVESmallCraftModel::setWeapon(KVEShipWeaponModel* weapon) {
    replaceRowLink(m_weapon, weapon);
}

std::string KVESmallCraftModel::imagePath() const {
    return rowFormat("ships/%s.png", getPngPath().c_str());
}

std::string KVESmallCraftModel::topImagePath() const {
    // Unlike imagePath, this has no "ships/" folder: "a" gives "a_top.png".
    return rowFormat("%s_top.png", getPngPath().c_str());
}
