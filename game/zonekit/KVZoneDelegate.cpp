/*
 * Holds the zone's eight rows and gives the default answers for its services. The setters share
 * one helper that keeps the reference counts right, and the destructor empties the slots through
 * those setters. The rumor getters share another helper that reads an absent row as type 0. The
 * service defaults are neutral: statuses are not offered, numbers are 0, evaluations are null and
 * performs do nothing, so a service takes effect only where an implementer overrides its methods.
 */
#include "game/zonekit/KVZoneDelegate.h"

#include "models/KVECharacterRankModel.h"
#include "models/KVEGameZoneEconModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"

namespace {

// Retains the new row, releases the old one; nothing when they are one.
template <typename Row>
void zoneDelegateHold(Row*& held, Row* row) {
    // Setting the same row again must leave its count alone, as the slot already owns one
    // reference.
    if (held == row) return;
    // Retained before the old row is released, so the new one survives even if the old row held
    // the last other reference to it. These calls need the complete row types, hence the model
    // includes above.
    if (row) row->retain();
    if (held) held->release();
    held = row;
}

template <typename Row>
int zoneDelegateRumorType(const Row* row) {
    // Both a null pointer and a row with id -1 give 0, so callers can compare types without
    // testing the row first.
    return row && row->getId() != -1 ? row->getRumorType() : 0;
}

}  // namespace

// The row's id is not tested here; only a missing row object gives -1.
int KVZoneDelegate::blockZoneFactionId() {
    return m_zone ? m_zone->getFactionId() : -1;
}

// Passing null releases the held row and clears the slot. A row member added to the class needs
// its own line here, or its reference is never given back.
KVZoneDelegate::~KVZoneDelegate() {
    setZone(nullptr);
    setPlanet(nullptr);
    setQuadrantRumor(nullptr);
    setPlanetRumor(nullptr);
    setZoneRumor(nullptr);
    setFactionRank(nullptr);
    setZoneState(nullptr);
    setZoneEcon(nullptr);
}

void KVZoneDelegate::showStarportBackdrop(bool) {}
void KVZoneDelegate::showNotice(const std::string&) {}
void KVZoneDelegate::setOpenStashOnEnter(int) {}
void KVZoneDelegate::holdCombat(int) {}

// An implementer that does not override a status reports that service as not offered.
KVServiceStatus KVZoneDelegate::wagesStatus() {
    return KVServiceStatusNotOffered;
}
KVServiceStatus KVZoneDelegate::recruitStatus() {
    return KVServiceStatusNotOffered;
}
KVServiceStatus KVZoneDelegate::refuelStatus() {
    return KVServiceStatusNotOffered;
}
KVServiceStatus KVZoneDelegate::repairStatus() {
    return KVServiceStatusNotOffered;
}
KVServiceStatus KVZoneDelegate::upgradeStatus() {
    return KVServiceStatusNotOffered;
}
KVServiceStatus KVZoneDelegate::spareServiceStatus() {
    return KVServiceStatusNotOffered;
}
KVServiceStatus KVZoneDelegate::spiceLeaveStatus() {
    return KVServiceStatusNotOffered;
}
KVServiceStatus KVZoneDelegate::medicStatus() {
    return KVServiceStatusNotOffered;
}
KVServiceStatus KVZoneDelegate::newShipStatus() {
    return KVServiceStatusNotOffered;
}
KVServiceStatus KVZoneDelegate::dryDockStatus() {
    return KVServiceStatusNotOffered;
}
KVServiceStatus KVZoneDelegate::exchangeStatus() {
    return KVServiceStatusNotOffered;
}
int KVZoneDelegate::fuelUnitPrice() {
    return 0;
}

// 0 percent here and the empty source below belong together: no discount and nobody to name for
// it.
int KVZoneDelegate::contactDiscountPercent(int) {
    return 0;
}
std::string KVZoneDelegate::contactDiscountSource(int) {
    return std::string();
}

int KVZoneDelegate::effectiveTradeLaw() {
    return 0;
}
int KVZoneDelegate::effectiveStarportRating() {
    return 0;
}
int KVZoneDelegate::effectiveSpiceRating() {
    return 0;
}

// The slot takes its own reference, so the caller may hand over an autoreleased row and need not
// keep it.
void KVZoneDelegate::setZone(KVEMapZoneModel* row) {
    zoneDelegateHold(m_zone, row);
}
void KVZoneDelegate::setPlanet(KVEMapPlanetModel* row) {
    zoneDelegateHold(m_planet, row);
}
void KVZoneDelegate::setZoneRumor(KVERumorZoneModel* row) {
    zoneDelegateHold(m_zoneRumor, row);
}
void KVZoneDelegate::setPlanetRumor(KVERumorPlanetModel* row) {
    zoneDelegateHold(m_planetRumor, row);
}
void KVZoneDelegate::setQuadrantRumor(KVERumorQuadrantModel* row) {
    zoneDelegateHold(m_quadrantRumor, row);
}
void KVZoneDelegate::setFactionRank(KVECharacterRankModel* row) {
    zoneDelegateHold(m_factionRank, row);
}
void KVZoneDelegate::setZoneState(KVEGameZoneStateModel* row) {
    zoneDelegateHold(m_zoneState, row);
}
void KVZoneDelegate::setZoneEcon(KVEGameZoneEconModel* row) {
    zoneDelegateHold(m_zoneEcon, row);
}

void KVZoneDelegate::refreshZoneState() {}

KVEZoneShipResultModel* KVZoneDelegate::evaluateRepair() {
    return nullptr;
}
void KVZoneDelegate::performRepair(KVEZoneShipResultModel*) {}
KVEZoneCrewResultModel* KVZoneDelegate::evaluateMedic() {
    return nullptr;
}
void KVZoneDelegate::performMedic(KVEZoneCrewResultModel*) {}
KVEZoneCrewResultModel* KVZoneDelegate::evaluateSpiceLeave() {
    return nullptr;
}
void KVZoneDelegate::performSpiceLeave(KVEZoneCrewResultModel*) {}
// Null stands for no evaluation at all, unlike a disabled record, so a caller has to test the
// pointer before it reads a cost or a text.
KVEZoneCrewResultModel* KVZoneDelegate::evaluateWages() {
    return nullptr;
}
void KVZoneDelegate::performWages(KVEZoneCrewResultModel*) {}
KVEZoneShipResultModel* KVZoneDelegate::evaluateRefuel(int) {
    return nullptr;
}
void KVZoneDelegate::performRefuel(KVEZoneShipResultModel*) {}
KVEZoneCrewResultModel* KVZoneDelegate::evaluateRecruit() {
    return nullptr;
}
void KVZoneDelegate::refreshTasksBar() {}
float KVZoneDelegate::footBarTop() {
    return 0;
}
float KVZoneDelegate::shipPlateDepth() {
    return 0;
}

// The wages evaluation compares this with 7 and 20; the 0 for an absent rumor matches neither, so
// the hall counts as open.
int KVZoneDelegate::zoneRumorType() const {
    return zoneDelegateRumorType(m_zoneRumor);
}
int KVZoneDelegate::planetRumorType() const {
    return zoneDelegateRumorType(m_planetRumor);
}
int KVZoneDelegate::quadrantRumorType() const {
    return zoneDelegateRumorType(m_quadrantRumor);
}
