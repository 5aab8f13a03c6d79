// What an era event's handler (KVStoryEvents) does to the story and the
// galaxy, and what it reads to decide: on top of the conditions' questions
// (the story flags, the captain, the draws), the pending story blocks and
// where they wait, the flags and quest timers, the story crew and contacts,
// the quadrants' rumors and news, and the few other changes of the world the
// handlers make. The region map does them in the captain's save
// (KVMapStoryEvents); the story check answers every way the game can and
// records what each way starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/world/KVStoryConditionPort.h"
#include "game/world/KVStoryEffects.h"

// Where a pending story block waits: a region's row (the game's), a zone's,
// a world's or a contact's.
enum class KVStoryBlockPlace { Region, Zone, Planet, Contact };

// A quadrant as a handler reads it: its region and name; found false when
// there is none.
struct KVStoryQuadrant {
    bool found = false;
    int regionId = -1;
    std::string name;
};

// A pending story block's row as a handler reads it: its place (a zone or a
// region) and the turn it comes due.
struct KVStoryPendingBlock {
    int placeId = 0;
    int turn = 0;
};

// A row the story director may roll: its id and weight, the turn from which
// it may come (0: any) and the flags it needs (signed: -F for F absent).
struct KVStoryRollRow {
    int id = 0;
    int weight = 0;
    int fromTurn = 0;
    std::vector<int> needs;
};

class KVStoryEventPort : public virtual KVStoryConditionPort {
public:
    // ---- The story's turn and its pending blocks (a turn of -1 or 0 makes
    // one due at once; a zone of -1 is any zone)
    virtual int now() = 0;
    virtual void addBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) = 0;
    // Every place's pending rows of the block.
    virtual void removeBlock(int blockId) = 0;
    // The regions' pending rows of the block only.
    virtual void removeRegionBlock(int blockId) = 0;

    // ---- Flags and quest timers (setFlag and removeFlag are the
    // conditions')
    // Inserts (flag, value) beside any row of the flag.
    virtual void addFlag(int flag, int value) = 0;
    virtual void startQuestTimer(int type, int turn) = 0;
    // A quest row of the type with no turn (a mark the story reads).
    virtual void addQuestMark(int type) = 0;
    // The turn the zone's pending row of the block comes due; none when no
    // zone waits for it.
    virtual std::optional<int> zoneBlockTurn(int blockId) = 0;
    virtual void clearQuestTimer(int type) = 0;
    // The flag's status; 0 when absent.
    int flagStatusOrZero(int flag) { return flagSet(flag) ? flagStatus(flag) : 0; }
    // Adds the flag only when it is absent: a replayed block adds it once.
    void addFlagOnce(int flag, int value = 1) {
        if (!flagSet(flag)) addFlag(flag, value);
    }

    // ---- Where the captain is
    // The landed zone's id; not a zone while travelling.
    virtual int landedZoneId() = 0;
    // Sets the ship off for the zone; a zone the galaxy does not hold is
    // logged and the ship stays.
    virtual void routeToZone(int zoneId) = 0;
    virtual void refreshMapMarks() = 0;
    // The zone rule "zone by distance": a zone's id, 0 when none is found.
    virtual int zoneByDistance(int factionId, int zoneTypeFilter, int distance, int contactType) = 0;
    // The faction of a zone found so.
    virtual int zoneFactionOf(int zoneId) = 0;
    // The zone the story names by its id (a story contact's home); 0 for none.
    virtual int storyZone(int storyId) = 0;
    // The world of the zone; 0 when the zone or its world is missing.
    virtual int planetOfZone(int zoneId) = 0;
    // The last zone (of a type other than 9) of the world the ship stands
    // over, `fallback` when the world has none; -1 off any world.
    virtual int zoneUnderShip(int fallback) = 0;

    // ---- Contacts, story contacts and crew
    // The faction of the contact (_id).
    virtual int contactFaction(int gameContactId) = 0;
    // The contact's (_id) standing with the captain raised to `rep` when
    // it is below it.
    virtual void raiseContactRepTo(int gameContactId, int rep) = 0;
    // A new contact (no story one) by the contact maker, who draws what it
    // is not given (an empty name; a sex flag other than 1 or 0); its _id.
    virtual int createContact(int contactType, int factionId, int mapZoneId, const std::string& name, int sexFlag) = 0;
    // The contact (_id) takes the sketch's face, standing, influence and
    // knowledge.
    virtual void describeContact(int gameContactId, const KVStoryContactSketch& looks) = 0;
    // The captain knows the contact (_id), if there is one.
    virtual void makeContactKnown(int gameContactId) = 0;
    virtual bool storyContactExists(int storyId) = 0;
    // The story contact's _id; 0 when there is none.
    virtual int storyContactId(int storyId) = 0;
    // The story contact's faction; that of a row of none when there is none.
    virtual int storyContactFaction(int storyId) = 0;
    // The story contact's standing with the captain changes by the amount.
    virtual void changeStoryContactRep(int storyId, int amount) = 0;
    // The story contact is given a mission goal (type and id).
    virtual void giveStoryContactGoal(int storyId, int goalType, int goalId) = 0;
    virtual void makeStoryContactKnown(int storyId) = 0;
    // The story contact's standing with the captain; that of a row of none
    // when there is none.
    virtual int storyContactRep(int storyId) = 0;
    // The story contact becomes a contact of the type and faction, if there
    // is one.
    virtual void changeStoryContactKind(int storyId, int contactType, int factionId) = 0;
    // The game is saved at once.
    virtual void commitGame() = 0;
    // Two links of enmity between the contacts (_id), the first's to the
    // second first, each replacing any earlier link in its direction; none,
    // logged, unless both contacts exist.
    virtual void swearEnmity(int gameContactId, int otherContactId) = 0;
    virtual void deleteContact(int gameContactId) = 0;
    // A new story contact; its id, or 0 (nothing written) when the story
    // contact exists already.
    virtual int createStoryContact(const KVStoryContactSketch& sketch) = 0;
    // The zone the story contact lives in; 0 when there is none.
    virtual int storyContactZone(int storyId) = 0;
    // The story contact gains influence and standing with the captain.
    virtual void favourStoryContact(int storyId, int influence, int rep) = 0;
    // The story character joins the crew at the zone; false when the zone
    // or its world is missing or the crew cannot take the character on.
    virtual bool recruitStoryCrew(int storyCharacterId, int level, int factionId, bool officer, int zoneId) = 0;

    // ---- Quadrants, rumors and news
    // A random active quadrant of the faction.
    virtual KVStoryQuadrant activeQuadrantOf(int factionId) = 0;
    // The region's quadrant rumor, if any, replaced by one of this turn.
    virtual void leaveQuadrantRumor(int regionId, int rumorType, int knows, int turnEnding) = 0;
    virtual void dropQuadrantRumor(int regionId) = 0;
    virtual void writeNews(const std::string& text, int entryType, int regionId) = 0;
    // A line of the developer's log.
    virtual void logLine(const std::string& line) = 0;

    // ---- Standing, cargo, fights, missions and conflicts
    virtual void loseReputation(int factionId, int amount) = 0;
    // Goods left for the captain at a zone.
    virtual void stashCargo(int mapZoneId, int cargoTypeId, int cargoFactionId, int count) = 0;
    // A ship fight against the faction at the next pending-combat check,
    // with the blocks of its win, draw and loss (0: none).
    virtual void startShipFight(int factionId, int winBlock, int drawBlock, int lossBlock) = 0;
    // The fixed story mission offered by the contact (_id); accepted at
    // once on request.
    virtual void startStoryMission(int missionType, int gameContactId, bool acceptAtOnce) = 0;
    // The missions of the type, offered or accepted.
    virtual int missionsOfType(int missionType) = 0;
    // Whether a pending row of the block waits at a region or a zone.
    virtual bool hasRegionBlock(int blockId) = 0;
    virtual bool hasZoneBlock(int blockId) = 0;
    // The captain's faction; 0 without a captain.
    virtual int captainFaction() = 0;
    // A crew fight of the BlockCrewCombat row (of a mission step, or 0);
    // the pending combat's _id, 0 when none was stored.
    virtual int startCrewFight(int blockCrewCombatId, int missionStepId) = 0;
    // The money becomes max(0, money + amount), written at once.
    virtual void giveMoney(int amount) = 0;
    // The first mission of the type, offered or accepted.
    virtual void dropMission(int missionType) = 0;
    // The turns pass in prison while the galaxy moves on; the giver's
    // faction, where known, may forgive a little of a bad standing.
    virtual void serveSentence(int turns, std::optional<int> giverFaction) = 0;
    // Deletes the unfinished mission steps (with their segments) that open
    // with the block.
    virtual void dropStepsOpeningWith(int blockId) = 0;
    // A conflict of the story, started the given number of turns ago.
    virtual void startStoryConflict(int factionA, int factionB, int conflictType, int scoreA, int scoreB,
                                    int turnEnding, int startedTurnsAgo = 0) = 0;
    // Ends the conflict between the two factions at once (of the type, or
    // of any with -1); the coalition's tallies move with its result.
    virtual void endConflict(int factionA, int factionB, int conflictType) = 0;
    // The first still-offered mission of the type.
    virtual void dropOfferedMission(int missionType) = 0;
    // The conflict of the type between the two factions gains points for
    // the first.
    virtual void scoreConflict(int factionId, int otherFactionId, int conflictType, int points) = 0;
    // The last unfinished mission step whose win opens the block; 0 for none.
    virtual int unfinishedStepWinning(int blockId) = 0;
    // The faction's standing takes the loss.
    virtual void applyReputationLoss(int factionId, int loss) = 0;

    // ---- More draws of the shared generator, each one draw
    // 1..count; no draw and 0 for a count below 1.
    virtual int randomFrom1(int count) = 0;
    // Half of the value and a draw of up to half again; no draw and 1 below 2.
    virtual int halfPlusRandomHalf(int value) = 0;

    // ---- What the named contacts' arcs do
    // A contact's portrait drawn for the sex, faction and contact type.
    virtual int randomContactFace(bool male, int factionId, int contactType) = 0;
    // The captain no longer knows the story contact, if there is one.
    virtual void makeStoryContactUnknown(int storyId) = 0;
    // The contact (_id) linked to the contacts of the link value's kind.
    virtual void linkContact(int gameContactId, int linkValue) = 0;
    // The faction's standing becomes min(standing, 0) less the loss.
    virtual void dropStandingBelowZero(int factionId, int loss) = 0;
    // A random zone of the faction whose type is not the excluded one; its
    // _id, -1 when there is none.
    virtual int randomZoneOfFaction(int factionId, int excludedZoneType) = 0;
    // The weapons of the kind aboard and in the crew's hands.
    virtual int weaponsHeld(int weaponId) = 0;

    // ---- What the Coalition's consolidation does
    // A zone rumor of this turn at the zone; the zone's stored economy is
    // dropped.
    virtual void leaveZoneRumor(int zoneId, int rumorType, int knows, int turnEnding) = 0;
    // The zone's name; "" when there is none.
    virtual std::string zoneName(int zoneId) = 0;
    // The pending fights whose loss block is the block are called off.
    virtual void dropPendingFights(int lossBlockId) = 0;
    virtual bool contactExists(int gameContactId) = 0;
    // The contact's (_id) standing with the captain changes by the amount.
    virtual void changeContactRep(int gameContactId, int amount) = 0;
    // The zones' pending rows of the block and the quest timer of the type
    // come due the turns later.
    virtual void delayZoneBlock(int blockId, int turns) = 0;
    virtual void delayQuestTimer(int type, int turns) = 0;
    // The story contact becomes a contact of the type, if there is one.
    virtual void retypeStoryContact(int storyId, int contactType) = 0;

    // ---- What the Syndicate's story does
    // The story contact's standing with the captain becomes the value.
    virtual void setStoryContactRep(int storyId, int rep) = 0;
    // The faction's standing: min(standing, 0) less the loss, its rank
    // (when asked) and its edict 0.
    virtual void punishFaction(int factionId, int loss, bool clearRank) = 0;
    // The faction's standing becomes max(standing, 0) plus the gain.
    virtual void raiseStandingAboveZero(int factionId, int gain) = 0;
    virtual void clearEdict(int factionId) = 0;
    // Each unfinished step whose win opens the block carries one freed
    // prisoner of the name, of the faction against its captors (a mission
    // item, its legality drawn), unless its mission carries as many already.
    virtual void carryFreedPrisoners(int blockId, int factionId, int captorFactionId, const std::string& name,
                                     const std::string& description) = 0;
    // ---- Where the captain stands, pending rows and the captain's log
    // The faction of the landed zone, else of the world the ship stands
    // over, else of the quadrant on screen; -1 for none.
    virtual int localFactionId() = 0;
    // The block's pending row at a zone, or at a region; none when no such
    // row waits for it.
    virtual std::optional<KVStoryPendingBlock> pendingZoneBlock(int blockId) = 0;
    virtual std::optional<KVStoryPendingBlock> pendingRegionBlock(int blockId) = 0;
    // Whether a quest row of the type is held.
    virtual bool questTimerExists(int type) = 0;
    virtual void writeCaptainsLog(const std::string& text, int entryType) = 0;
    // A block that waits put off: every place's pending rows of it dropped
    // and one left at the place for the turn (it starts nothing anew).
    virtual void postponeBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) = 0;
    // ---- What the crimson pox does
    // Runs the event of the code at once, as a block's code does.
    virtual void runEvent(int code, int argument) = 0;
    // A zone drawn at random over the galaxy (the save's own draw, not the
    // shared generator): its _id, or 0 when none was drawn or the one drawn
    // is of the type.
    virtual int randomZoneNotOfType(int zoneType) = 0;
    // The zone rumors held at the zone.
    virtual int zoneRumors(int zoneId) = 0;
    // A zone rumor of this turn at the zone in place of its own, if any;
    // the zone's stored economy is dropped.
    virtual void replaceZoneRumor(int zoneId, int rumorType, int knows, int turnEnding) = 0;
    // A rumor of this turn over the world in place of its own, if any.
    virtual void replacePlanetRumor(int planetId, int rumorType, int knows, int turnEnding) = 0;
    virtual void dropZoneEconomy(int zoneId) = 0;
    // The zone's doctor leaves, where the zone's state is stored.
    virtual void dismissZoneDoctor(int zoneId) = 0;
    // A crew member drawn at random (of any kind) who carries at least
    // `leastTraits` traits takes the trait, unknown, with its effects.
    virtual void infectRandomCrewMember(int traitId, int leastTraits) = 0;
    // A working crew member drawn at random (an officer before the others)
    // meets the traits' test of the code.
    virtual void testRandomWorkingCrewTraits(int code, int favourable) = 0;
    // ---- What the underworld goals do
    // The contact (_id) carries the mission goal (type and id; 0 and 0 for
    // none).
    virtual void giveContactGoal(int gameContactId, int goalType, int goalId) = 0;
    // The contact (_id) becomes the story contact of the id.
    virtual void setContactStoryId(int gameContactId, int storyId) = 0;
    // The contact (_id) carries no mission goal, gains the influence and
    // becomes a contact of the type.
    virtual void settleContact(int gameContactId, int influence, int contactType) = 0;
    // The factions that own zones (ids below 10) within the jumps of the
    // quadrant on screen, in the order a pick among them draws from.
    virtual std::vector<int> nearbyZoneFactions(int jumps) = 0;
    // One of the values, drawn as the engine's arrays draw a random object
    // (the C library's generator, not the shared one); 0, with no draw, of
    // none.
    virtual int randomPick(const std::vector<int>& values) = 0;
    virtual bool zoneExists(int zoneId) = 0;
    // ---- What the vignettes of the 3100s do
    // The turn the quest log's entry of the state was reached (its quest
    // row's turn); -1 when none.
    virtual int questReachedTurn(int preState) = 0;
    // Whether the story character is one of the crew.
    virtual bool storyCrewAboard(int storyCharacterId) = 0;
    // Every pending fight is called off.
    virtual void dropEveryPendingFight() = 0;
    // The mission group's first mission offered by its story contact.
    virtual void offerMissionGroup(int groupId) = 0;

    // ---- What the roviru brood does
    // Adds one flag of the run first..first+count-1, drawn with randomBelow
    // of count, unless one of them is set: a story branch is chosen once.
    virtual void chooseBranchFlag(int first, int count) = 0;
    // The story contact now lives at the zone, if there is one.
    virtual void moveStoryContact(int storyId, int zoneId) = 0;
    // The level, or the highest below it that the level table holds for the
    // type, going no lower than 1.
    virtual int levelHeldUpTo(int level, int levelType) = 0;
    // The ship's hull becomes max(max(hull - loss, 0), floor) and each of
    // its compartments of the component type takes the damage; the HUD
    // shows it.
    virtual void maulShip(int hullLoss, int hullFloor, int componentType, int damage) = 0;
    // Each mission of the type pays the captain its known steps' payments
    // and is deleted.
    virtual void payOutMissions(int missionType) = 0;
    // The step of the action, if there is one, is deleted; or is known (2)
    // and pays the amount.
    virtual void dropStepOfAction(int actionId) = 0;
    virtual void revealStepOfAction(int actionId, int payment) = 0;
    // The segments of either type of the missions of the type are deleted
    // with their steps.
    virtual void dropMissionSegments(int missionType, int segmentType, int otherSegmentType) = 0;

    // ---- What the vignettes of the 4000s do
    // A random compartment of the ship takes the damage.
    virtual void damageCompartment(int amount) = 0;
    // Goods of the kind and faction loaded into the hold, at the cost each.
    virtual void giveShipCargo(int cargoTypeId, int cargoFactionId, int count, int cost) = 0;
    // The region of the zone's world; -1 when the zone or its world is
    // missing.
    virtual int regionOfZone(int zoneId) = 0;
    // A quadrant rumor of this turn over the region, beside any it has.
    virtual void addQuadrantRumor(int regionId, int rumorType, int knows, int turnEnding) = 0;
    // Gear and weapons of the item put in the ship's stores, held by no one.
    virtual void addGear(int itemId, int count) = 0;
    virtual void addWeapon(int itemId, int count) = 0;

    // ---- What the story director does
    // Whether the story's turn is the turn or later.
    virtual bool turnReached(int turn) = 0;
    // Whether the galaxy is between eras (none yet, or the third century's).
    virtual bool betweenEras() = 0;
    // The ids of the data's story rows of the event kind ("EraEvent",
    // "VignetteEvent") whose preconditions hold now, each tested in the
    // data's order as the map tests a block's.
    virtual std::vector<int> readyStoryRows(const std::string& eventType) = 0;
    // One id of the rows that hold, drawn by the weighted roller in the
    // rows' order (a later row of an id weighs in place of the earlier);
    // 0, with no draw, when none holds.
    virtual int rollStoryRows(const std::vector<KVStoryRollRow>& rows) = 0;
    // The director's roll of the next era, drawn as rollStoryRows draws:
    // what the run starts for the pick is the pick's.
    virtual int rollEra(const std::vector<KVStoryRollRow>& rows) = 0;
    // Adds one flag of the run first..first+count-1, drawn with randomBelow
    // of count, whatever is set.
    virtual void drawBranchFlag(int first, int count) = 0;
    // The quadrant a story wakes in beside the home region's: of the
    // quadrants joined to it, the last of factions 1 to 3, else the first of
    // factions 4, 5, 7, 8 or 9, else the last; false when the home or its
    // neighbours are missing.
    virtual bool quadrantBeside(int homeRegion, int& factionId, int& regionId) = 0;
    // The story contact serves the faction, if there is one.
    virtual void setStoryContactFaction(int storyId, int factionId) = 0;

    // ---- What the siblings of the vignettes of the 4000s do
    // A coin drawn: heads adds the first flag, tails the second, unless the
    // one drawn is set; true on heads. A story branch: a game holds one.
    virtual bool flipBranchFlag(int heads, int tails) = 0;

    // ---- What the era transition does
    // The captain's standing with the faction.
    virtual int factionReputation(int factionId) = 0;
    // A pending mission row of the type dropped, if there is one.
    virtual void dropPendingMission(int missionType) = 0;
    // A quadrant's rumor of the type dropped, if there is one.
    virtual void dropQuadrantRumorOfType(int rumorType) = 0;
    // A random active quadrant of any faction.
    virtual KVStoryQuadrant randomActiveQuadrant() = 0;
    // The name of the region's quadrant.
    virtual std::string quadrantName(int regionId) = 0;
    // A draw below the count taken as an amount, never to choose what
    // starts: the same draw as randomBelow.
    virtual int randomAmountBelow(int count) = 0;
};
