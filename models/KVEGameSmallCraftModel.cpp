/*
 * Fills a craft row from a joined query, holds its weapon link and derives picture paths and
 * resale value. Damage and maintenance changes go through the setters, and sellValue reads the
 * results.
 */
#include "models/KVEGameSmallCraftModel.h"

#include <algorithm>

#include "db/storage/CppSQLite3Query.h"
#include "models/KVEShipWeaponModel.h"
#include "models/RowLink.h"
#include "models/RowText.h"

KVEGameSmallCraftModel* KVEGameSmallCraftModel::create() {
    return createRow<KVEGameSmallCraftModel>();
}

KVEGameSmallCraftModel::~KVEGameSmallCraftModel() {
    dropRowLink(m_weapon);
}

void KVEGameSmallCraftModel::fillFromQuery(CppSQLite3Query& row) {
    // The base reads the craft's own columns first; the joined list below then adds its type's,
    // with -1 or empty text for NULL.
    KVEGameSmallCraftModelBase::fillFromQuery(row);
#define FIELD_INT(name, Acc, initial) set##Acc(row.getInt(#name, -1));
#define FIELD_TEXT(name, Acc, initial) set##Acc(rowText(row.getString(#name, "")));
#include "models/columns/KVEGameSmallCraftModelJoined.h"
#undef FIELD_INT
#undef FIELD_TEXT
}

void KVEGameSmallCraftModel::setWeapon(KVEShipWeaponModel* weapon) {
    replaceRowLink(m_weapon, weapon);
}

std::string KVEGameSmallCraftModel::imagePath() const {
    return rowFormat("ships/%s.png", getPngPath().c_str());
}

std::string KVEGameSmallCraftModel::topImagePath() const {
    return rowFormat("%s_top.png", getPngPath().c_str());
}

int KVEGameSmallCraftModel::sellValue() const {
    // A craft without hull points has no hull left to pay for.
    if (getMaxHull() <= 0) {
        return 0;
    }
    // Maintenance 0 to 3 gives the 0.3 cap, 4 gives 0.2, and from 7 the factor is negative. Cost
    // 1000, maintenance 4 and half the hull left fetch 100.
    float factor = std::min(0.6f - 0.1f * static_cast<float>(getCraftMaintenance()), 0.3f);
    // Both sides are cast because integer division would turn 5 of 10 hull points into 0.
    float hullLeft = static_cast<float>(getMaxHull() - getCraftDamage()) / static_cast<float>(getMaxHull());
    // A worn-out craft fetches nothing; selling it must never cost credits.
    return std::max(static_cast<int>((factor * static_cast<float>(getCost())) * hullLeft), 0);
}

void KVEGameSmallCraftModel::addDamage(int points) {
    setCraftDamage(std::min(getCraftDamage() + points, getMaxHull()));
}

void KVEGameSmallCraftModel::repairDamage(int points) {
    setCraftDamage(std::max(getCraftDamage() - points, 0));
}

void KVEGameSmallCraftModel::addMaintenance(int points) {
    setCraftMaintenance(std::min(getCraftMaintenance() + points, 100));
}
