/*
 * Turns the short calls of a story definition into changes on the factory's current mission,
 * route, segments and steps. Setters for the mission only change the model in memory, while items
 * are inserted at once and step changes are stored by StepEdit::write. Route calls append through
 * the factory and then read the last zone back. Questions about the story and anything planted
 * outside the mission go through a port, which is the object's own save-backed one unless the
 * factory supplies another. The factory must already hold a mission, and for some calls a contact
 * or a map.
 */
#include "game/missions/story/KVStoryBuild.h"

#include <cctype>

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

// The port is chosen once, here; giving the factory another one later does not affect this object.
// m_port may refer to the member m_save, which is why the class cannot be copied: a copy's
// reference would still point into the original.
KVStoryBuild::KVStoryBuild(KVMissionFactory& factory)
    : m_factory(factory),
      m_save(factory),
      m_port(factory.getStoryBuildPort() != nullptr ? *factory.getStoryBuildPort() : m_save) {}

KVEGameMissionModel* KVStoryBuild::mission() const {
    return m_factory.getMission();
}

KVEGameContactModel* KVStoryBuild::contact() const {
    return m_factory.getContact();
}

KWGGameDb* KVStoryBuild::db() const {
    return m_factory.getGameDb();
}

// Needs a factory with a contact, as the pointer is used without a check.
int KVStoryBuild::contactFaction() const {
    return contact()->getFactionId();
}

int KVStoryBuild::turn() const {
    return m_factory.currentTurn();
}

// A missing ship and a missing captain both give 0, but the factory must have a map.
int KVStoryBuild::captainFaction() const {
    KVMapShipSprite* ship = m_factory.getMap()->getShipSprite();
    KVEGameCharacterModel* captain = ship != nullptr ? ship->getCaptain() : nullptr;
    return captain != nullptr ? captain->getFactionId() : 0;
}

KVEGameContactModel* KVStoryBuild::rivalHouse() const {
    return db()->readGameContact(db()->lookupGameContactByStoryId(kRivalHouseStoryId));
}

// Overwrites both sides on the factory, so steps that read them back must be added afterwards.
// Without a captain the mission is worked for faction 0.
void KVStoryBuild::takeCourtSides() {
    const int rivalFaction = rivalHouse()->getFactionId();
    m_factory.setForFactionId(captainFaction());
    m_factory.setAgainstFactionId(rivalFaction);
}

void KVStoryBuild::storeType(int type) {
    mission()->setMissionType(type);
}

void KVStoryBuild::title(const std::string& text) {
    mission()->setMissionTitle(text);
}

// The format always goes through fill, even with no arguments, so a literal percent sign in a
// description is subject to fill's rules.
void KVStoryBuild::text(const std::string& format, std::initializer_list<std::string> args) {
    mission()->setMissionDesc(KVMissionText::fill(format, args));
}

// Counts from the factory's current turn: on turn 500, endIn(260) stores 760. rollEnd below takes
// the factory's own end turn instead; whichever is called last wins.
void KVStoryBuild::endIn(int turns) {
    mission()->setEndTurn(turn() + turns);
}

void KVStoryBuild::rollEnd() {
    mission()->setEndTurn(m_factory.rollEndTurn());
}

// Reads the zone back from the route because the factory call's result is not used here. The other
// zone methods follow the same pattern.
KVEMapZoneModel* KVStoryBuild::near(int faction, int zoneTypeFilter) {
    m_factory.addZoneNearFaction(faction, zoneTypeFilter);
    return last();
}

KVEMapZoneModel* KVStoryBuild::wild() {
    return near(0, kWilderness);
}

KVEMapZoneModel* KVStoryBuild::home() {
    m_factory.addRouteZone();
    return last();
}

KVEMapZoneModel* KVStoryBuild::storyZone(int zoneStoryId, int fallbackFaction) {
    m_factory.addStoryZone(zoneStoryId, fallbackFaction);
    return last();
}

KVEMapZoneModel* KVStoryBuild::contactZone(int storyContactId, int fallbackFaction) {
    m_factory.addContactZone(storyContactId, fallbackFaction);
    return last();
}

KVEMapZoneModel* KVStoryBuild::last() const {
    return m_factory.lastRouteZone();
}

// Goes through the port, unlike the other route calls, because the answer depends on what the save
// knows. A caller should check the result before using last(), which on false is still the earlier
// zone.
bool KVStoryBuild::rumorZone(int rumorType) {
    return m_port.addRumorZone(rumorType);
}

// Adds a zone the story has kept, or a substitute. The substitute is looked for near the opposing
// faction, so that faction must be set before this is called.
KVEMapZoneModel* KVStoryBuild::rememberedZone(int stateType, bool aboveZero) {
    const int zoneId = m_port.keptZone(stateType);
    KVEMapZoneModel* zone = db()->readMapZone(zoneId);
    // Tests the row that was read, not the id that was asked for: an empty row has id -1. An id of
    // 0 passes the plain test and fails with aboveZero.
    const bool found = aboveZero ? zone->getId() > 0 : zone->getId() != -1;
    if (found) {
        m_factory.fillZoneNames(zone);
    } else {
        zone = m_factory.pickZoneNearFaction(m_factory.getAgainstFactionId(), kNoWilderness);
    }
    // Appending may change the leg count, so it is saved before and put back after; otherwise the
    // jumps to this zone would count towards the mission.
    const int legs = m_factory.getLegCount();
    m_factory.appendRouteZone(zone);
    m_factory.setLegCount(legs);
    return zone;
}

void KVStoryBuild::segment(int segmentType, const std::string& title, const std::string& text) {
    m_factory.addSegment(segmentType, title, text, 0);
}

void KVStoryBuild::countSegment(int counterMax) {
    m_factory.countSegment(counterMax);
}

void KVStoryBuild::step(int actionId, const std::string& title, const std::string& text, int knows, bool share,
                        int against) {
    m_factory.addStep(actionId, title, text, knows, share, against);
}

// Takes the pointer to the current step when it is created. An edit kept in a variable stays on
// that step even after another is added.
KVStoryBuild::StepEdit::StepEdit(KVStoryBuild& build) : m_build(build), m_step(build.factory().getStep()) {}

KVStoryBuild::StepEdit& KVStoryBuild::StepEdit::altId(int value) {
    m_step->setAltId(value);
    return *this;
}

KVStoryBuild::StepEdit& KVStoryBuild::StepEdit::altCount(int value) {
    m_step->setAltCount(value);
    return *this;
}

KVStoryBuild::StepEdit& KVStoryBuild::StepEdit::preBlock(int blockId) {
    m_step->setPreBlockId(blockId);
    return *this;
}

KVStoryBuild::StepEdit& KVStoryBuild::StepEdit::winBlock(int blockId) {
    m_step->setWinBlockId(blockId);
    return *this;
}

KVStoryBuild::StepEdit& KVStoryBuild::StepEdit::lossBlock(int blockId) {
    m_step->setLossBlockId(blockId);
    return *this;
}

// Overwrites the step's payment but leaves the factory's held payment alone; fixedPayment clears
// that as well.
KVStoryBuild::StepEdit& KVStoryBuild::StepEdit::payment(int value) {
    m_step->setPayment(value);
    return *this;
}

KVStoryBuild::StepEdit& KVStoryBuild::StepEdit::fixedPayment(int value) {
    m_step->setPayment(value);
    // Amount and segment are reset together, so no held share remains tied to a segment.
    m_build.factory().setHeldPayment(0);
    m_build.factory().setHeldPaymentSegmentId(-1);
    return *this;
}

// Builds on the current value, so order matters in a chain: payment(0) followed by addPayment(500)
// gives 500, the reverse gives 0.
KVStoryBuild::StepEdit& KVStoryBuild::StepEdit::addPayment(int value) {
    m_step->setPayment(m_step->getPayment() + value);
    return *this;
}

KVStoryBuild::StepEdit& KVStoryBuild::StepEdit::scalePayment(float factor) {
    // The cast drops the fraction: 1001 scaled by 0.5 gives 500. A float holds whole numbers
    // exactly only up to 16777216, so larger payments can lose some units.
    m_step->setPayment(static_cast<int>(static_cast<float>(m_step->getPayment()) * factor));
    return *this;
}

KVStoryBuild::StepEdit& KVStoryBuild::StepEdit::forFaction(int factionId) {
    m_step->setForFactionId(factionId);
    return *this;
}

int KVStoryBuild::StepEdit::currentPayment() const {
    return m_step->getPayment();
}

// The setters change only the model in memory, so a chain needs this call at its end to store
// them. It can be called again after further changes.
void KVStoryBuild::StepEdit::write() {
    m_build.db()->updateGameMissionStep(m_step);
}

// Appends a wilderness zone, a counted segment and its step, and leaves that step as the last one,
// so the caller can add the returned worth with editStep. The payment is not changed here.
int KVStoryBuild::stashRun(const StashRun& run) {
    const int half = halfPlusRandomHalf(run.half);
    const int units = half + run.extra;
    const std::string name = resourceName(run.resource);
    const int price = resourceBasePrice(run.resource);
    const std::string supply =
        inSentence(KVMissionFactory::resourceSupplyText(db()->readResourcesByResource(run.resource)));
    KVEMapZoneModel* zone = wild();
    int against = db()->readMapQuadrant(zone->getQuadId())->getFactionId();
    // Keeps the mission from working against its own side when the zone lies in that faction's
    // quadrant. The faction worked for must therefore be set before this call.
    if (against == m_factory.getForFactionId()) against = 0;
    segment(8, run.segment, name);
    step(9, KVMissionText::fill(run.title, {KVMissionText::number(units), name, supply, zone->getName()}), "",
         run.knows, false, against);
    // The counter's goal is the same number the step's title shows, so both must come from units.
    countSegment(units);
    // Price and units are multiplied as integers first, then scaled and truncated: 30 units at 7
    // are 210, times 0.95 is 199.5, and 199 is returned.
    return static_cast<int>(static_cast<float>(price * units) * 0.95f);
}

void KVStoryBuild::item(int itemType, const std::string& name, const std::string& desc, int legal, int faction,
                        int againstFaction) {
    KVEGameMissionItemModel* item = KVEGameMissionItemModel::create();
    // Ties the item to the mission by id, so the mission must have its final id before an item is
    // added.
    item->setMissionId(mission()->getId());
    item->setItemType(itemType);
    item->setItemName(name);
    item->setItemDesc(desc);
    item->setLegal(legal);
    item->setPermit(0);
    item->setFactionId(faction);
    item->setAgainstFactionId(againstFaction);
    // Inserted immediately; changes made to the mission afterwards do not reach the item.
    db()->insertGameMissionItem(item);
}

// This and the two methods below differ only in the place they pass, which tells the port what
// kind of row the id belongs to. In all three the parameter turn hides the method of that name.
void KVStoryBuild::zoneBlock(int mapZoneId, int blockId, int turn) {
    m_port.plantBlock(KVStoryBuildPlace::Zone, mapZoneId, blockId, turn);
}

void KVStoryBuild::planetBlock(int mapPlanetId, int blockId, int turn) {
    m_port.plantBlock(KVStoryBuildPlace::Planet, mapPlanetId, blockId, turn);
}

void KVStoryBuild::contactBlock(int gameContactId, int blockId, int turn) {
    m_port.plantBlock(KVStoryBuildPlace::Contact, gameContactId, blockId, turn);
}

bool KVStoryBuild::hasState(int stateType) const {
    return m_port.hasState(stateType);
}

bool KVStoryBuild::hasStoryContact(int storyContactId) const {
    return m_port.hasStoryContact(storyContactId);
}

void KVStoryBuild::replaceState(int stateType, int status) {
    // The flag makes the port delete existing rows of the type first; insertState passes false and
    // so can leave several rows of one type.
    m_port.writeState(stateType, status, true);
}

void KVStoryBuild::insertState(int stateType, int status) {
    m_port.writeState(stateType, status, false);
}

// Drawn through the port, so a port supplied by the factory can decide which steps get built.
int KVStoryBuild::drawBelow(int count) {
    return m_port.drawBelow(count);
}

int KVStoryBuild::insertStoryContact(KVEGameContactModel* contact) {
    return m_port.insertStoryContact(contact);
}

void KVStoryBuild::runEraEvent(int code, int argument) {
    m_port.runEraEvent(code, argument);
}

std::string KVStoryBuild::inSentence(std::string supply) {
    // Overwrites the first character whatever it is, so it suits only texts that begin with S:
    // "Sold" becomes "sold", but "Found" would become "sound".
    if (!supply.empty()) supply[0] = 's';
    return supply;
}

std::string KVStoryBuild::pair(const std::string& first, const std::string& second) {
    // The space is added even when one part is empty.
    return first + " " + second;
}

std::string KVStoryBuild::upperFirst(std::string word) {
    // toupper is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast to unsigned char. Only the first byte is changed, and an empty word is returned as
    // it is.
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}
