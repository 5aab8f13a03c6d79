// The lives of the galaxy's contacts between the captain's visits: the
// contact step of the rumor lifecycle. Late in a game an enemy of the captain
// may hire one of four bounty hunters (KVBountyHunters' rule, run over the
// save here); then one random contact takes one step
// of its life: it dies by violence when its influence is gone or of old age
// (a new contact of its faction follows through the map's action queue), or
// swears a death warrant against the captain, or grows, strengthens or
// weakens the contacts it is linked to, wages economic war on rivals' zones
// through zone rumors, funds mercenaries or a spice festival, and forms a
// new link.
#pragma once

#include <string>
#include <vector>

#include "game/world/KVHunterStoryPort.h"

class KVEGameContactModel;
class KVEMapZoneModel;
class KVRegionMap;

class KVContactLife : private KVHunterStoryPort {
public:
    explicit KVContactLife(KVRegionMap& map) : map(map) {}

    // The hunter step (from turn 8041), then one contact's step.
    void runContactStep();
    void runHunterStep();
    void runLifeStep();

    // The lifespan in turns of a contact of the faction in the zone, before
    // its influence is counted.
    static int lifespan(int factionId, const KVEMapZoneModel& zone);

private:
    // The values a contact's traits give its step.
    struct TraitEffects {
        int growth = 2;
        int allyGain = 4;
        int rivalLoss = -4;
        int warrantRep = -20;
        int warrantInfluence = 10;
        bool economicWarfare = false;
        bool tradeWarfare = false;
        bool politics = false;
        bool riots = false;
        bool mercenaries = false;
        bool festival = false;
    };
    static void applyTrait(int traitId, TraitEffects& effects);
    // The hunters' step in the save.
    bool flagSet(int flag) override;
    int flagStatus(int flag) override;
    void setFlag(int flag, int value) override;
    void addFlag(int flag, int value) override;
    int randomAmountBelow(int count) override;
    int rollAmong(const std::vector<int>& ids, int weight) override;
    int randomEnemyContact() override;
    int contactFaction(int gameContactId) override;
    bool contactBlockDue(int gameContactId) override;
    void addBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) override;
    void declareWanted(int gameContactId, bool known) override;
    void announceWarrant(const char* newsFormat, int gameContactId) override;
    // The enemy the step drew, or the contact read by its _id.
    KVEGameContactModel* contactOf(int gameContactId);
    // A non-story contact's death: removed, replaced through the queue,
    // written to the news and, when the captain knew it, the log.
    void contactDies(KVEGameContactModel* contact, const std::string& news, const std::string& logLine);
    // The links' step; answers how many links the contact had.
    int actOnLinks(KVEGameContactModel* contact, TraitEffects& effects);
    // A rival's act by the first set flag of the chain; true when it acted.
    bool actAgainstRival(KVEGameContactModel* contact, KVEGameContactModel* rival, int rivalInfluence,
                         TraitEffects& effects);
    void formNewLink(KVEGameContactModel* contact);
    void actInOwnZone(KVEGameContactModel* contact, TraitEffects& effects);
    // A zone rumor the contact causes, its zone's economy dropped and the act
    // written to the news; false (nothing written) when the zone has a rumor.
    bool startContactRumor(KVEGameContactModel* contact, int zoneId, int rumorType, const std::string& act);
    // The regionId of the quadrant of the contact's zone; -1 when unknown.
    int regionOfContact(KVEGameContactModel* contact);
    int now() override;

    KVRegionMap& map;
    KVEGameContactModel* m_enemy = nullptr;  // the hunters' step's draw; not retained
};
