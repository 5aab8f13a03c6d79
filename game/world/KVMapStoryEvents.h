// The era events' port over the running region map: what a handler of
// KVStoryEvents does is done in the captain's save, with the conditions'
// answers of KVMapStoryCallbacks and the game's one random generator.
#pragma once

#include "game/world/KVMapStoryCallbacks.h"
#include "game/world/KVStoryEventPort.h"

// Puts one running region map behind two base types at once, so code that holds only a
// KVStoryEventPort and code that holds a KVMapStoryCallbacks can work on the same object. The one
// field it declares is a reference to that map, and calls otherwise pass plain ids, sketches and
// row lists. Lookups hand back ints, optionals and vectors by value, which a caller then feeds
// into the methods that change something. None of the methods is const, so even a pure question
// needs a non-const object.
class KVMapStoryEvents : public KVMapStoryCallbacks, public KVStoryEventPort {
public:
    // The map goes to the callbacks base first and is then bound here, because bases are built
    // before members. Until that base constructor returns, regionMap is unbound and virtual calls
    // do not yet reach the overrides below. The map is borrowed, so it must outlive this object.
    explicit KVMapStoryEvents(KVRegionMap& map) : KVMapStoryCallbacks(map), regionMap(map) {}

    int now() override;
    // The place and its id together say where the block goes. postponeBlock takes the same four
    // parameters in the same order, so a mix-up between the two compiles without complaint.
    void addBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) override;
    // Takes a block id alone, as removeRegionBlock does, so a caller cannot narrow the removal to
    // one place id.
    void removeBlock(int blockId) override;
    void removeRegionBlock(int blockId) override;
    void addFlag(int flag, int value) override;
    void startQuestTimer(int type, int turn) override;
    void clearQuestTimer(int type) override;
    int landedZoneId() override;
    int zoneByDistance(int factionId, int zoneTypeFilter, int distance, int contactType) override;
    int contactFaction(int gameContactId) override;
    void raiseContactRepTo(int gameContactId, int rep) override;
    void routeToZone(int zoneId) override;
    void refreshMapMarks() override;
    int zoneFactionOf(int zoneId) override;
    // Four of the five parameters are ints, and swapping the contact type, faction or zone still
    // compiles. The name is passed by reference and must be copied if it is kept after the call.
    int createContact(int contactType, int factionId, int mapZoneId, const std::string& name, int sexFlag) override;
    void describeContact(int gameContactId, const KVStoryContactSketch& looks) override;
    void makeContactKnown(int gameContactId) override;
    bool storyContactExists(int storyId) override;
    // Contacts are addressed by two kinds of id, storyId and gameContactId, both plain ints that
    // the compiler cannot tell apart. This takes the first kind, so check the parameter name
    // before passing an id on to another contact method.
    int storyContactId(int storyId) override;
    int storyContactFaction(int storyId) override;
    void changeStoryContactRep(int storyId, int amount) override;
    void giveStoryContactGoal(int storyId, int goalType, int goalId) override;
    void makeStoryContactKnown(int storyId) override;
    void deleteContact(int gameContactId) override;
    int createStoryContact(const KVStoryContactSketch& sketch) override;
    int storyContactZone(int storyId) override;
    void favourStoryContact(int storyId, int influence, int rep) override;
    // The bool sits between two ints, and either converts silently to the other. Swapping the last
    // two arguments, as in (7, 3, 1, 12, true), would read as officer true and zone 1 instead of
    // zone 12.
    bool recruitStoryCrew(int storyCharacterId, int level, int factionId, bool officer, int zoneId) override;
    KVStoryQuadrant activeQuadrantOf(int factionId) override;
    void leaveQuadrantRumor(int regionId, int rumorType, int knows, int turnEnding) override;
    void dropQuadrantRumor(int regionId) override;
    void writeNews(const std::string& text, int entryType, int regionId) override;
    void logLine(const std::string& line) override;
    void loseReputation(int factionId, int amount) override;
    void stashCargo(int mapZoneId, int cargoTypeId, int cargoFactionId, int count) override;
    // The three outcome blocks go in the order win, draw, loss: startShipFight(3, 10, 11, 12)
    // names faction 3 and gives 10 to a win, 11 to a draw and 12 to a loss.
    void startShipFight(int factionId, int winBlock, int drawBlock, int lossBlock) override;
    void dropMission(int missionType) override;
    void startStoryMission(int missionType, int gameContactId, bool acceptAtOnce) override;
    int missionsOfType(int missionType) override;
    bool hasRegionBlock(int blockId) override;
    bool hasZoneBlock(int blockId) override;
    int captainFaction() override;
    int startCrewFight(int blockCrewCombatId, int missionStepId) override;
    void giveMoney(int amount) override;
    // An empty giverFaction differs from faction 0. Since an int converts to an optional,
    // serveSentence(5, 0) names faction 0; pass std::nullopt to name none.
    void serveSentence(int turns, std::optional<int> giverFaction) override;
    void dropStepsOpeningWith(int blockId) override;
    void startStoryConflict(int factionA, int factionB, int conflictType, int scoreA, int scoreB, int turnEnding,
                            int startedTurnsAgo) override;
    void endConflict(int factionA, int factionB, int conflictType) override;
    void dropOfferedMission(int missionType) override;
    void applyReputationLoss(int factionId, int loss) override;
    void addQuestMark(int type) override;
    // The optional keeps a missing answer apart from turn 0, so test it before reading the value.
    std::optional<int> zoneBlockTurn(int blockId) override;
    int storyZone(int storyId) override;
    int storyContactRep(int storyId) override;
    void changeStoryContactKind(int storyId, int contactType, int factionId) override;
    void commitGame() override;
    void swearEnmity(int gameContactId, int otherContactId) override;
    void scoreConflict(int factionId, int otherFactionId, int conflictType, int points) override;
    int unfinishedStepWinning(int blockId) override;
    int planetOfZone(int zoneId) override;
    int zoneUnderShip(int fallback) override;
    int randomFrom1(int count) override;
    int halfPlusRandomHalf(int value) override;
    // Here the sex is a bool, while createContact takes an int sexFlag. Passing that flag straight
    // in turns every nonzero value into true.
    int randomContactFace(bool male, int factionId, int contactType) override;
    void makeStoryContactUnknown(int storyId) override;
    void linkContact(int gameContactId, int linkValue) override;
    void dropStandingBelowZero(int factionId, int loss) override;
    int randomZoneOfFaction(int factionId, int excludedZoneType) override;
    int weaponsHeld(int weaponId) override;
    void leaveZoneRumor(int zoneId, int rumorType, int knows, int turnEnding) override;
    std::string zoneName(int zoneId) override;
    void dropPendingFights(int lossBlockId) override;
    bool contactExists(int gameContactId) override;
    void changeContactRep(int gameContactId, int amount) override;
    void delayZoneBlock(int blockId, int turns) override;
    void delayQuestTimer(int type, int turns) override;
    void retypeStoryContact(int storyId, int contactType) override;
    void setStoryContactRep(int storyId, int rep) override;
    void punishFaction(int factionId, int loss, bool clearRank) override;
    void raiseStandingAboveZero(int factionId, int gain) override;
    void clearEdict(int factionId) override;
    void carryFreedPrisoners(int blockId, int factionId, int captorFactionId, const std::string& name,
                             const std::string& description) override;
    int localFactionId() override;
    // Test the result before dereferencing it, as reading an empty optional is undefined
    // behaviour. The same holds for pendingRegionBlock.
    std::optional<KVStoryPendingBlock> pendingZoneBlock(int blockId) override;
    std::optional<KVStoryPendingBlock> pendingRegionBlock(int blockId) override;
    bool questTimerExists(int type) override;
    void writeCaptainsLog(const std::string& text, int entryType) override;
    void postponeBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) override;
    // What the crimson pox does
    void runEvent(int code, int argument) override;
    int randomZoneNotOfType(int zoneType) override;
    int zoneRumors(int zoneId) override;
    void replaceZoneRumor(int zoneId, int rumorType, int knows, int turnEnding) override;
    void replacePlanetRumor(int planetId, int rumorType, int knows, int turnEnding) override;
    void dropZoneEconomy(int zoneId) override;
    void dismissZoneDoctor(int zoneId) override;
    void infectRandomCrewMember(int traitId, int leastTraits) override;
    void testRandomWorkingCrewTraits(int code, int favourable) override;
    // What the underworld goals do
    void giveContactGoal(int gameContactId, int goalType, int goalId) override;
    void setContactStoryId(int gameContactId, int storyId) override;
    void settleContact(int gameContactId, int influence, int contactType) override;
    std::vector<int> nearbyZoneFactions(int jumps) override;
    // Accepts the vector from nearbyZoneFactions directly, even as a temporary. The plain int
    // result has no separate way to say that the list was empty.
    int randomPick(const std::vector<int>& values) override;
    bool zoneExists(int zoneId) override;
    // What the vignettes of the 3100s do
    int questReachedTurn(int preState) override;
    bool storyCrewAboard(int storyCharacterId) override;
    void dropEveryPendingFight() override;
    void offerMissionGroup(int groupId) override;
    // What the roviru brood does
    void chooseBranchFlag(int first, int count) override;
    void moveStoryContact(int storyId, int zoneId) override;
    int levelHeldUpTo(int level, int levelType) override;
    void maulShip(int hullLoss, int hullFloor, int componentType, int damage) override;
    void payOutMissions(int missionType) override;
    void dropStepOfAction(int actionId) override;
    void revealStepOfAction(int actionId, int payment) override;
    void dropMissionSegments(int missionType, int segmentType, int otherSegmentType) override;
    // What the vignettes of the 4000s do
    void damageCompartment(int amount) override;
    // The order differs from stashCargo, which also takes four ints but starts with a zone.
    // Arguments (5, 2, 10, 40) mean type 5, faction 2, count 10 and cost 40 here, but zone 5, type
    // 2, faction 10 and count 40 there.
    void giveShipCargo(int cargoTypeId, int cargoFactionId, int count, int cost) override;
    int regionOfZone(int zoneId) override;
    void addQuadrantRumor(int regionId, int rumorType, int knows, int turnEnding) override;
    void addGear(int itemId, int count) override;
    void addWeapon(int itemId, int count) override;
    // What the story director does
    bool turnReached(int turn) override;
    bool betweenEras() override;
    // Returns strings, whereas rollStoryRows and rollEra take KVStoryRollRow lists, so the caller
    // has to build the rows in between.
    std::vector<int> readyStoryRows(const std::string& eventType) override;
    int rollStoryRows(const std::vector<KVStoryRollRow>& rows) override;
    int rollEra(const std::vector<KVStoryRollRow>& rows) override;
    void drawBranchFlag(int first, int count) override;
    // The faction and region come back through the two references, and the bool is the direct
    // result. Initialise both variables beforehand, since the signature does not promise that they
    // are written when it returns false.
    bool quadrantBeside(int homeRegion, int& factionId, int& regionId) override;
    void setStoryContactFaction(int storyId, int factionId) override;
    // What the siblings of the vignettes of the 4000s do
    bool flipBranchFlag(int heads, int tails) override;
    // What the era transition does
    int factionReputation(int factionId) override;
    void dropPendingMission(int missionType) override;
    void dropQuadrantRumorOfType(int rumorType) override;
    KVStoryQuadrant randomActiveQuadrant() override;
    std::string quadrantName(int regionId) override;
    int randomAmountBelow(int count) override;

private:
    // Whether the director's row may be rolled now.
    bool rowHolds(const KVStoryRollRow& row);

    // A reference cannot be rebound, so this object stays with one map for life and cannot be
    // copy-assigned. A copy-constructed object would refer to the same map, not to a second one.
    KVRegionMap& regionMap;
};
