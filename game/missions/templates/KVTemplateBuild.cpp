/*
 * Wraps the mission factory in short calls from which the templates compose a mission. Zones,
 * segments and steps are appended through the factory, and later calls act on whatever was added
 * last, so the order of calls shapes the mission. Changes to a finished segment or step, and new
 * items, are written to the game database here.
 */
#include "game/missions/templates/KVTemplateBuild.h"

#include "db/KWGGameDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/GameLabels.h"

namespace {

// The filters handed to addZoneNearFaction: zoneNear passes -9 and wildZone passes 9.
constexpr int kNoWildernessZone = -9;
constexpr int kWildernessZone = 9;
constexpr int kNoFaction = 0;

}  // namespace

KVEGameMissionModel* KVTemplateBuild::mission() const {
    return m_factory.getMission();
}

int KVTemplateBuild::contactFaction() const {
    return m_factory.getContact()->getFactionId();
}

int KVTemplateBuild::rival() const {
    return m_factory.getAgainstFactionId();
}

// Not a mere lookup: each call lengthens the route and then reads back the zone just added, so
// call it once per stop and keep the result.
KVEMapZoneModel* KVTemplateBuild::zoneNear(int faction) {
    m_factory.addZoneNearFaction(faction, kNoWildernessZone);
    return m_factory.lastRouteZone();
}

KVEMapZoneModel* KVTemplateBuild::wildZone() {
    m_factory.addZoneNearFaction(kNoFaction, kWildernessZone);
    return m_factory.lastRouteZone();
}

KVEMapZoneModel* KVTemplateBuild::homeZone() {
    m_factory.addRouteZone();
    return m_factory.lastRouteZone();
}

void KVTemplateBuild::segment(int segmentType, const std::string& title, const std::string& text) {
    m_factory.addSegment(segmentType, title, text, 0);
}

void KVTemplateBuild::countTo(int counterMax) {
    m_factory.countSegment(counterMax);
}

void KVTemplateBuild::step(int actionId, const std::string& title, int knows, bool share) {
    m_factory.addStep(actionId, title, "", knows, share, -1);
}

void KVTemplateBuild::step(int actionId, const std::string& title, const std::string& text, int knows, bool share,
                           int against) {
    m_factory.addStep(actionId, title, text, knows, share, against);
}

// Works on a segment that is already stored, so the new limit and the count reset to 0 must be
// written back.
void KVTemplateBuild::countLastSegment(int counterMax) {
    KVEGameMissionSegmentModel* last = m_factory.getSegment();
    last->setCounterMax(counterMax);
    last->setCounter(0);
    m_factory.getGameDb()->updateGameMissionSegment(last);
}

// The character type travels in the step's alt count. Call this right after adding the step it is
// meant for.
void KVTemplateBuild::setOpponent(int characterType) {
    KVEGameMissionStepModel* last = m_factory.getStep();
    last->setAltCount(characterType);
    m_factory.getGameDb()->updateGameMissionStep(last);
}

// Takes the mission's id and both factions from the factory, so those must be settled first; the
// route plays no part.
void KVTemplateBuild::storeItem(int itemType, const std::string& name, const std::string& desc, int legal) {
    KVEGameMissionItemModel* item = KVEGameMissionItemModel::create();
    item->setMissionId(mission()->getId());
    item->setItemType(itemType);
    item->setItemName(name);
    item->setItemDesc(desc);
    item->setLegal(legal);
    item->setPermit(0);
    item->setFactionId(contactFaction());
    item->setAgainstFactionId(rival());
    m_factory.getGameDb()->insertGameMissionItem(item);
}

std::string KVTemplateBuild::zoneFaction(KVEMapZoneModel* zone) {
    return factionName(zone->getFactionId());
}

// The supply phrase must bring its own full stop, because the format goes straight on with a new
// sentence: "cheap on farm worlds." fits.
std::string KVTemplateBuild::procureSentence(int units, int good, const std::string& supply) {
    return KVMissionText::fill(
        "We must procure the %d units of %s, which are %s We must find them at a low price to best profit from this "
        "mission.",
        {KVMissionText::number(units), resourceName(good), supply});
}
