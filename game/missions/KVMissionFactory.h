// The mission factory: builds exactly one mission for one request. A contact's
// mission offer, an orbital operation, an exploration result, a story block
// or an era event creates a factory with the offering contact, a request kind
// (KVMissionRequestKind) and an id, then calls generateMission once and gets
// the new GameMission's _id. The mission, its segments, steps and items are
// written into the save's open transaction as they are made.
//
// Building is spread over a few files: the frame (this file's .cpp and
// Generate), the route pickers (Route), segments, steps and payments (Steps),
// cargo and word pools (Words), data-driven missions (Config), the shared
// sub-templates (SubTemplates), the template roll (Selection) and the story
// dispatch (Story). The template families and the story definitions are
// looked up in KVMissionTemplateTable and KVStoryMissionTable.
#pragma once

#include <string>

#include "engine/CCObject.h"
#include "rules/activity/KVMapGameActivity.h"

namespace engine {
class CCArray;
}

class KVEGameConflictModel;
class KVEGameContactModel;
class KVEGameContactTraitModel;
class KVEGameMissionModel;
class KVEGameMissionSegmentModel;
class KVEGameMissionStepModel;
class KVEMapZoneModel;
class KVEResourcesByResourceModel;
class KVERumorPlanetModel;
class KVERumorQuadrantModel;
class KVRegionMap;
class KVStoryBuildPort;
class KVZoneDelegate;

class KVMissionFactory : public engine::CCObject, public KVMapGameActivity {
public:
    // ---- Creation
    // An autoreleased factory for the request; contactId -1 for none, or one
    // of the built-in negative ids. zoneDelegate may be null.
    static KVMissionFactory* create(KVZoneDelegate* zoneDelegate, int contactId, int requestKind, int id,
                                    KVRegionMap* regionMap);
    ~KVMissionFactory() override;
    virtual bool init(KVZoneDelegate* zoneDelegate, int contactId, int requestKind, int id, KVRegionMap* regionMap);
    // Creates the nine story contacts that are missing; the _id of the one of
    // storyIndex (0 outside 1 to 9).
    int createStoryContacts(int storyIndex);

    // ---- Generation (the one entry point)
    // Stores the mission (offered, or accepted with auto-accept) and answers
    // its _id; 0 when the build produced nothing to offer (no step, or a step
    // without a zone), in which case nothing is left in the save.
    int generateMission();
    void calculateTier();

    // ---- Route and zone pickers
    KVEMapZoneModel* startZone();
    KVEMapZoneModel* lastRouteZone();
    // A zone of the faction near the route's end; a zone with _id -1 when
    // none can be found within the map's reach.
    KVEMapZoneModel* pickZoneNearFaction(int factionId, int zoneTypeFilter);
    KVEMapZoneModel* pickRegionZone(int factionId, int zoneTypeFilter);
    void addRouteZone();
    int addZoneNearFaction(int factionId, int zoneTypeFilter);
    void addStoryZone(int zoneStoryId, int fallbackFactionId);
    void addContactZone(int storyContactId, int fallbackFactionId);
    bool addRumorZone(int rumorType);
    bool addRumorQuadrantZone(int factionId, int rumorType, int excludedZoneType);
    bool addPlanetZone(KVERumorPlanetModel* rumor);
    // Appends the zone and counts its jumps; a zone with _id -1 is not
    // appended (the build is then not offered).
    void appendRouteZone(KVEMapZoneModel* zone);
    // Fills the zone's world id, planet name and quadrant name from its planet.
    void fillZoneNames(KVEMapZoneModel* zone);
    int jumpsBetween(KVEMapZoneModel* from, KVEMapZoneModel* to);

    // ---- Segments, steps and payments
    void addSegment(int segmentType, const std::string& title, const std::string& text, int counterMax);
    // The segment added last counts to counterMax from 0, stored at once.
    void countSegment(int counterMax);
    void addStep(int actionId, const std::string& title, const std::string& text, int knows, bool share,
                 int againstFaction);
    void priceStep(KVEGameMissionStepModel* step, int jumps);
    // Pays a share still held when the build ends to the last step, so the
    // reward of a mission that ends on a share step is not lost.
    void settleHeldPayment();
    int rollEndTurn();
    int storedEndTurn(int stateType);

    // ---- Cargo and words
    // A cargo for a delivery to the route's last zone; a row with _id -1
    // when no resource passes the filters.
    KVEResourcesByResourceModel* pickResource(int permitLimit);
    static std::string resourceSupplyText(KVEResourcesByResourceModel* resource);
    std::string flavourWord(int pool, int kind, int selector);

    // ---- Builders
    void buildConfigMission(int groupId, int headCode);
    void buildTemplateMission();
    void buildStoryMission();
    void addWildernessConspiracy();
    void buildDiplomaticTour();
    void buildSecretMessage();

    // ---- Words of the contact, the factions and the game
    KVRegionMap* getMap() const { return m_map; }
    int currentTurn();
    std::string contactTitle();
    std::string contactFullName();
    std::string contactDisplayName();

    // ---- Properties
    int getRequestKind() const { return m_requestKind; }
    void setRequestKind(int kind) { m_requestKind = kind; }
    KVEGameContactModel* getLinkedContact() const { return m_linkedContact; }
    void setLinkedContact(KVEGameContactModel* contact);
    KVEGameConflictModel* getConflict() const { return m_conflict; }
    void setConflict(KVEGameConflictModel* conflict);
    // The port a story definition's build asks and plants through; null (the
    // default) for the save's own (KVStoryBuildSave). Not owned.
    KVStoryBuildPort* getStoryBuildPort() const { return m_storyBuildPort; }
    void setStoryBuildPort(KVStoryBuildPort* port) { m_storyBuildPort = port; }
    KVEGameContactTraitModel* getContactTrait() const { return m_contactTrait; }
    void setContactTrait(KVEGameContactTraitModel* trait);
    KVERumorQuadrantModel* getRumorQuadrant() const { return m_rumorQuadrant; }
    void setRumorQuadrant(KVERumorQuadrantModel* rumor);
    KVERumorPlanetModel* getRumorPlanet() const { return m_rumorPlanet; }
    void setRumorPlanet(KVERumorPlanetModel* rumor);
    engine::CCObject* getSpareObject() const { return m_spareObject; }
    void setSpareObject(engine::CCObject* object);
    KVZoneDelegate* getZoneDelegate() const { return m_zoneDelegate; }
    void setZoneDelegate(KVZoneDelegate* delegate) { m_zoneDelegate = delegate; }
    KVEGameMissionModel* getMission() const { return m_mission; }
    void setMission(KVEGameMissionModel* mission);
    KVEGameMissionSegmentModel* getSegment() const { return m_segment; }
    void setSegment(KVEGameMissionSegmentModel* segment);
    KVEGameMissionStepModel* getStep() const { return m_step; }
    void setStep(KVEGameMissionStepModel* step);
    engine::CCArray* getRouteZones() const { return m_routeZones; }
    void setRouteZones(engine::CCArray* zones);
    KVEGameContactModel* getContact() const { return m_contact; }
    void setContact(KVEGameContactModel* contact);
    int getMissionId() const { return m_missionId; }
    void setMissionId(int id) { m_missionId = id; }
    int getConfigId() const { return m_configId; }
    void setConfigId(int id) { m_configId = id; }
    int getTargetZoneId() const { return m_targetZoneId; }
    void setTargetZoneId(int zoneId) { m_targetZoneId = zoneId; }
    int getAgainstContactId() const { return m_againstContactId; }
    void setAgainstContactId(int contactId) { m_againstContactId = contactId; }
    bool getAutoAccept() const { return m_autoAccept; }
    void setAutoAccept(bool autoAccept) { m_autoAccept = autoAccept; }
    int getTier() const { return m_tier; }
    void setTier(int tier) { m_tier = tier; }
    int getRange() const { return m_range; }
    void setRange(int range) { m_range = range; }
    int getForFactionId() const { return m_forFactionId; }
    void setForFactionId(int factionId) { m_forFactionId = factionId; }
    int getAgainstFactionId() const { return m_againstFactionId; }
    void setAgainstFactionId(int factionId) { m_againstFactionId = factionId; }
    int getLegCount() const { return m_legCount; }
    void setLegCount(int legs) { m_legCount = legs; }
    int getHeldPayment() const { return m_heldPayment; }
    void setHeldPayment(int payment) { m_heldPayment = payment; }
    int getHeldPaymentSegmentId() const { return m_heldPaymentSegmentId; }
    void setHeldPaymentSegmentId(int segmentId) { m_heldPaymentSegmentId = segmentId; }
    int getJumpPay() const { return m_jumpPay; }
    void setJumpPay(int pay) { m_jumpPay = pay; }
    int getSegmentId() const { return m_segmentId; }
    void setSegmentId(int segmentId) { m_segmentId = segmentId; }
    bool getSegmentCounted() const { return m_segmentCounted; }
    void setSegmentCounted(bool counted) { m_segmentCounted = counted; }
    // Steps stored by this build, and the zones it looked for in vain.
    int getStepCount() const { return m_stepCount; }
    int getMissingZones() const { return m_missingZones; }
    // A cargo step found no good to carry: the mission is not offered.
    void missGood() { ++m_missingGoods; }
    int getMissingGoods() const { return m_missingGoods; }

protected:
    KVMissionFactory() = default;

private:
    void readContact(int contactId);
    void makeBuiltInContact(int contactId);
    void giveEraGoal();
    void readRequestObject(int requestKind, int id);
    void rollAgainstFaction();
    void applyRequestToFactions();
    void applyStoryGoal();
    void storeNewMission();
    bool isOfferable();
    bool isOnRoute(int zoneId);
    KVEMapZoneModel* noZone();

    KVRegionMap* m_map = nullptr;                        // the running game; not owned
    int m_requestKind = 0;                               // sign included
    KVEGameContactModel* m_linkedContact = nullptr;      // kind 3; null none
    KVEGameConflictModel* m_conflict = nullptr;          // kind 2; null none
    KVEGameContactTraitModel* m_contactTrait = nullptr;  // kind 1; null none
    KVERumorQuadrantModel* m_rumorQuadrant = nullptr;    // kind 5; null none
    KVERumorPlanetModel* m_rumorPlanet = nullptr;        // kind 6; null none
    engine::CCObject* m_spareObject = nullptr;           // unused by the builders
    KVZoneDelegate* m_zoneDelegate = nullptr;            // not retained; null none
    KVStoryBuildPort* m_storyBuildPort = nullptr;        // not owned; null the save's
    KVEGameMissionModel* m_mission = nullptr;            // the row being built
    KVEGameMissionSegmentModel* m_segment = nullptr;     // the segment added last
    KVEGameMissionStepModel* m_step = nullptr;           // the step added last
    engine::CCArray* m_routeZones = nullptr;             // KVEMapZoneModel, in order
    KVEGameContactModel* m_contact = nullptr;            // the offering contact
    int m_missionId = -1;                                // fixed mission id; -1 none
    int m_configId = -1;                                 // MissionConfig group; -1 none
    int m_targetZoneId = -1;                             // requester's zone; -1 none
    int m_againstContactId = 0;                          // 0 none
    bool m_autoAccept = false;
    int m_tier = 0;
    int m_range = 1;  // jumps; 0 the current region only
    int m_forFactionId = -1;
    int m_againstFactionId = 0;
    int m_legCount = 0;
    int m_heldPayment = 0;
    int m_heldPaymentSegmentId = -1;
    int m_jumpPay = 1000;
    int m_segmentId = 0;
    bool m_segmentCounted = false;
    int m_stepCount = 0;     // steps stored by this build
    int m_missingZones = 0;  // route zones or step zones not found
    int m_missingGoods = 0;  // cargo instructions that found no good
};
