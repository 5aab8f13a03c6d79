/*
 * Writes the rumor, contact and trait rows that the service tests buy from, and reads back the id
 * of each inserted row. All of it goes through the one ContactStage held by reference, so a game
 * must be open on that stage first: the town zone, the captain and the database come from there.
 */
#include "ContactServiceSeeds.h"

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"

// Updates all rows of both tables, so it has to run before a rumor is seeded; afterwards it would
// mark the seeded one as known too.
void ContactServiceSeeds::knowEveryRumor() {
    m_stage.changeSave("UPDATE RumorPlanet SET characterKnows = 1;");
    m_stage.changeSave("UPDATE RumorZone SET characterKnows = 1;");
}

int ContactServiceSeeds::townPlanetId() {
    return m_stage.map->getGameDb()->readMapZone(m_stage.zoneId)->getPlanetId();
}

int ContactServiceSeeds::seedPlanetRumor(int rumorType, int turnEnding) {
    m_stage.changeSave(
        rowFormat("INSERT INTO RumorPlanet (mapPlanetId, rumorType, turnStarted, turnEnding, characterKnows, "
                  "characterIgnored, gameContactId) VALUES (%d, %d, 1, %d, 0, 0, 0);",
                  townPlanetId(), rumorType, turnEnding));
    // The highest _id is taken to be the row just inserted, so no other insert may come between.
    return m_stage.committed("SELECT max(_id) FROM RumorPlanet;");
}

int ContactServiceSeeds::seedZoneRumor(int rumorType, int turnEnding) {
    m_stage.changeSave(
        rowFormat("INSERT INTO RumorZone (mapZoneId, rumorType, turnStarted, turnEnding, characterKnows, "
                  "characterIgnored, altId, altCount, gameContactId) VALUES (%d, %d, 1, %d, 0, 0, 0, 0, 0);",
                  m_stage.zoneId, rumorType, turnEnding));
    return m_stage.committed("SELECT max(_id) FROM RumorZone;");
}

int ContactServiceSeeds::seedLinkedContact(int from, int linkScore, int contactRep) {
    SeededContact seed;
    seed.type = 12;  // a recruiter
    seed.contactRep = contactRep;
    const int contactId = m_stage.seedContact(seed);
    // Marked unknown after seeding, so that the contact can still be introduced.
    m_stage.changeSave(rowFormat("UPDATE GameContact SET characterKnows = 0 WHERE _id = %d;", contactId));
    m_stage.changeSave(
        rowFormat("INSERT INTO GameContactLink (gameContactId1, gameContactId2, linkTypeId, "
                  "characterKnows, createdTurn, linkScore) VALUES (%d, %d, 1, 1, 1, %d);",
                  from, contactId, linkScore));
    return contactId;
}

int ContactServiceSeeds::giveCaptainTrait(int traitId) {
    KVEGameCharacterModel* captain = m_stage.map->getShipSprite()->getCaptain();
    KWGGameDb* db = m_stage.map->getGameDb();
    m_stage.changeSave(
        rowFormat("INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows, "
                  "optionId) VALUES (%d, %d, 1, 0);",
                  captain->getId(), traitId));
    // The captain's model keeps its own traits; without this reread it would not have the new row.
    captain->setTraits(db->readGameCharacterTraits(captain->getId()));
    return m_stage.committed("SELECT max(_id) FROM GameCharacterTrait;");
}

int ContactServiceSeeds::rareResource() {
    KVEMapResourceQuadrantModel* rare =
        m_stage.map->getGameDb()->readMapResourceQuadrant(m_stage.map->getCurrentQuadrant()->getId());
    // A missing model and a model with id -1 both count as no rare resource.
    return rare != nullptr && rare->getId() != -1 ? rare->getResourceId() : -1;
}

std::unique_ptr<CrewServicesRegionMap> ContactServiceSeeds::continueGame() {
    auto continued = std::make_unique<CrewServicesRegionMap>();
    continued->openLikeTheScene();
    return continued;
}
