// What the era events' handlers start, as the story check sees it: each
// handler of KVStoryEvents run through a port that answers its reads every
// way the game can (the conditions' answers of StoryConditionRecorder; a
// story contact's zone, a quadrant found or none, a recruit taken or
// refused; a draw of many values at its lowest and highest) and
// records each start with the flags its way asked before it (the captain's
// level and faction, amounts to the handlers, are taken at their lowest and
// highest). A start on
// every way of a run needs what all those ways needed; a handler is run with
// the arguments the story's rows give its code and once with an argument no
// row gives, whose starts hold for every argument. The orbital cards', a new
// game's, the bounty hunters', a contact's first entry's and each
// cinematic's story rules (by the rows of the cinematics' catalogue) are
// recorded the same way.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "StoryConditionRecorder.h"
#include "StoryCodeStart.h"
#include "game/newgame/KVNewGameStoryPort.h"
#include "game/orbitops/KVOrbitalStoryCards.h"
#include "game/orbitops/KVOrbitalStoryPort.h"
#include "game/world/KVCinemaStories.h"
#include "game/world/KVCinemaStoryPort.h"
#include "game/world/KVContactEntryPort.h"
#include "game/world/KVHunterStoryPort.h"
#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"

class StoryEventRecorder : public StoryConditionRecorder,
                           public KVStoryEventPort,
                           public KVOrbitalStoryPort,
                           public KVNewGameStoryPort,
                           public KVHunterStoryPort,
                           public KVContactEntryPort,
                           public KVCinemaStoryPort {
public:
    explicit StoryEventRecorder(int highestLevel) : StoryConditionRecorder(highestLevel), highestLevel_(highestLevel) {}

    // What the handler starts when run with the argument, every way; the
    // flags it asked on any way are added to `tested`.
    std::set<CodeStart> startsOf(KVStoryEvents::Handler handler, int argument, std::set<int>& tested);

    int captainLevel() override;
    void setFlag(int flag, int value) override;
    void removeFlag(int flag) override;
    int now() override;
    void addBlock(KVStoryBlockPlace place, int placeId, int blockId, int turn) override;
    void removeBlock(int) override {}
    void removeRegionBlock(int) override {}
    void addFlag(int flag, int value) override;
    void startQuestTimer(int, int) override {}
    void clearQuestTimer(int) override {}
    int landedZoneId() override;
    int zoneByDistance(int, int, int, int) override;
    int contactFaction(int) override;
    void raiseContactRepTo(int, int) override {}
    void routeToZone(int) override {}
    void refreshMapMarks() override {}
    int zoneFactionOf(int) override;
    int createContact(int, int, int, const std::string&, int) override;
    void describeContact(int, const KVStoryContactSketch&) override {}
    void makeContactKnown(int) override {}
    bool storyContactExists(int storyId) override;
    int storyContactId(int storyId) override;
    int storyContactFaction(int) override;
    void changeStoryContactRep(int, int) override {}
    void giveStoryContactGoal(int, int, int goalId) override;
    void makeStoryContactKnown(int) override {}
    void deleteContact(int) override {}
    int createStoryContact(const KVStoryContactSketch& sketch) override;
    int storyContactZone(int storyId) override;
    void favourStoryContact(int, int, int) override {}
    bool recruitStoryCrew(int storyCharacterId, int level, int factionId, bool officer, int zoneId) override;
    KVStoryQuadrant activeQuadrantOf(int factionId) override;
    void leaveQuadrantRumor(int regionId, int rumorType, int knows, int turnEnding) override;
    void dropQuadrantRumor(int) override {}
    void writeNews(const std::string&, int, int) override {}
    void logLine(const std::string&) override {}
    void loseReputation(int, int) override {}
    void stashCargo(int, int, int, int) override {}
    void startShipFight(int factionId, int winBlock, int drawBlock, int lossBlock) override;
    void dropMission(int) override {}
    void startStoryMission(int missionType, int, bool) override;
    int missionsOfType(int) override;
    bool hasRegionBlock(int) override;
    bool hasZoneBlock(int) override;
    int captainFaction() override;
    int startCrewFight(int blockCrewCombatId, int) override;
    void giveMoney(int) override {}
    void serveSentence(int, std::optional<int>) override {}
    void dropStepsOpeningWith(int) override {}
    void startStoryConflict(int, int, int, int, int, int, int) override {}
    void endConflict(int, int, int) override;
    void dropOfferedMission(int) override {}
    void applyReputationLoss(int, int) override {}
    void addQuestMark(int) override {}
    std::optional<int> zoneBlockTurn(int) override;
    int storyZone(int) override;
    int storyContactRep(int) override;
    void changeStoryContactKind(int, int, int) override {}
    void commitGame() override {}
    void swearEnmity(int, int) override {}
    void scoreConflict(int, int, int, int) override {}
    int unfinishedStepWinning(int) override { return 0; }
    int planetOfZone(int) override;
    int zoneUnderShip(int fallback) override;
    int randomFrom1(int count) override;
    int halfPlusRandomHalf(int value) override;
    int randomContactFace(bool, int, int) override { return kRecordedFace; }
    void makeStoryContactUnknown(int) override {}
    void linkContact(int, int) override {}
    void dropStandingBelowZero(int, int) override {}
    int randomZoneOfFaction(int, int) override;
    int weaponsHeld(int) override;
    void leaveZoneRumor(int, int, int, int) override {}
    std::string zoneName(int) override { return "zone"; }
    void dropPendingFights(int) override {}
    bool contactExists(int) override;
    void changeContactRep(int, int) override {}
    void delayZoneBlock(int, int) override {}
    void delayQuestTimer(int, int) override {}
    void retypeStoryContact(int, int) override {}
    void setStoryContactRep(int, int) override {}
    void punishFaction(int, int, bool) override {}
    void raiseStandingAboveZero(int, int) override {}
    void clearEdict(int) override {}
    void carryFreedPrisoners(int, int, int, const std::string&, const std::string&) override {}
    int localFactionId() override;
    std::optional<KVStoryPendingBlock> pendingZoneBlock(int) override;
    std::optional<KVStoryPendingBlock> pendingRegionBlock(int) override;
    bool questTimerExists(int) override;
    void writeCaptainsLog(const std::string&, int) override {}
    void postponeBlock(KVStoryBlockPlace, int, int, int) override {}
    // What the crimson pox does: a zone free of rumors is drawn, so a
    // spread of the plague takes its whole way.
    void runEvent(int code, int argument) override;
    int randomZoneNotOfType(int) override;
    int zoneRumors(int) override { return 0; }
    void replaceZoneRumor(int, int, int, int) override {}
    void replacePlanetRumor(int, int, int, int) override {}
    void dropZoneEconomy(int) override {}
    void dismissZoneDoctor(int) override {}
    void infectRandomCrewMember(int, int) override {}
    void testRandomWorkingCrewTraits(int, int) override {}
    // What the underworld goals do: the factions nearby are none or one,
    // and a pick takes each value.
    void giveContactGoal(int, int, int goalId) override;
    void setContactStoryId(int, int) override {}
    void settleContact(int, int, int) override {}
    std::vector<int> nearbyZoneFactions(int) override;
    int randomPick(const std::vector<int>& values) override;
    bool zoneExists(int) override;
    // What the vignettes of the 3100s do: a story character aboard or not.
    int questReachedTurn(int) override;
    bool storyCrewAboard(int) override;
    void dropEveryPendingFight() override {}
    void offerMissionGroup(int) override {}
    // What the roviru brood does: a branch's flags are a group of which a
    // game holds one at most.
    void chooseBranchFlag(int first, int count) override;
    void moveStoryContact(int, int) override {}
    int levelHeldUpTo(int level, int) override { return level; }
    void maulShip(int, int, int, int) override {}
    void payOutMissions(int) override {}
    void dropStepOfAction(int) override {}
    void revealStepOfAction(int, int) override {}
    void dropMissionSegments(int, int, int) override {}
    // What the vignettes of the 4000s do: a rumor they leave over a quadrant
    // is a start, the quadrant found or not.
    void damageCompartment(int) override {}
    void giveShipCargo(int, int, int, int) override {}
    int regionOfZone(int) override;
    void addQuadrantRumor(int regionId, int rumorType, int knows, int turnEnding) override;
    void addGear(int, int) override {}
    void addWeapon(int, int) override {}
    // What the story director does: the turn is any that agrees with the
    // way's answers; the data's rows of a kind may each hold or not, a row
    // of the director's own holds where its flags do, and a roll takes each
    // row that can hold, or none where every row can fail; a start after
    // the era's roll is the pick's unless it is made on a way without one.
    bool turnReached(int turn) override;
    bool betweenEras() override;
    std::vector<int> readyStoryRows(const std::string& eventType) override;
    int rollStoryRows(const std::vector<KVStoryRollRow>& rows) override;
    int rollEra(const std::vector<KVStoryRollRow>& rows) override;
    void drawBranchFlag(int first, int count) override;
    bool quadrantBeside(int, int& factionId, int& regionId) override;
    void setStoryContactFaction(int, int) override {}
    // The data's story rows by event kind, that readyStoryRows answers with.
    void storyRows(const std::map<std::string, std::vector<int>>& rowsByKind) { rowsByKind_ = rowsByKind; }
    // What the siblings of the vignettes of the 4000s do: the coin's two
    // flags are a group of which a game holds one at most.
    bool flipBranchFlag(int heads, int tails) override;
    // What the era transition does: a random quadrant found or none; an
    // amount drawn is its lowest.
    int factionReputation(int) override;
    void dropPendingMission(int) override {}
    void dropQuadrantRumorOfType(int) override {}
    KVStoryQuadrant randomActiveQuadrant() override;
    std::string quadrantName(int) override { return "quadrant"; }
    int randomAmountBelow(int) override { return 0; }
    // The flag groups a handler draws one of, on any way so far.
    const std::set<std::vector<int>>& exclusiveFlags() const { return exclusiveFlags_; }
    // ---- What the orbital cards' rules do (KVOrbitalStoryCards): what a
    // rule starts, every way; the quadrant is of none or any of the twelve
    // factions and the orbit of the quadrant's or another, the region's
    // other worlds none or every navy but the one given; a contact forces
    // its mission or none does.
    std::set<CodeStart> startsOf(KVOrbitalStoryCards::Rule rule, std::set<int>& tested);
    int quadrantFaction() override;
    int orbitFaction() override;
    std::vector<int> otherWorldFactions(int factionId) override;
    int orbitedWorldZone() override;
    void playBlockOverCard(int blockId) override;
    bool forceContactMission(int missionType) override;

    // ---- What a new game's story does (KVNewGameStory): what it starts,
    // every way; the intro skipped or not, the coin either way, the rival
    // the independents or any of the nine houses; the data's starting rows are the walk's own
    // (it starts every "StartingEvent" row), so none is answered here.
    std::set<CodeStart> newGameStarts(std::set<int>& tested);
    std::vector<int> startingBlocks() override { return {}; }
    bool skipsIntro() override;
    int findRivals() override;
    int arbiterZone() override { return kRecordedPlace; }
    int makeFirstStoryContact(int, int goalId) override;
    int makeSecondStoryContact() override { return kRecordedPlace; }
    int makeThirdStoryContact() override { return kRecordedPlace; }
    int makeFactionStoryContact(const KVNewGameFactionContact&) override { return kRecordedPlace; }

    // ---- What the bounty hunters' step does (KVBountyHunters): what it
    // starts, every way; an enemy drawn or none, a block due for it or not,
    // the roll any hunter still free (the flags, the turn and the draws are
    // the conditions' and the handlers' answers).
    std::set<CodeStart> hunterStarts(std::set<int>& tested);
    bool flagSet(int flag) override { return StoryConditionRecorder::flagSet(flag); }
    int flagStatus(int flag) override { return StoryConditionRecorder::flagStatus(flag); }
    int rollAmong(const std::vector<int>& ids, int) override;
    int randomEnemyContact() override;
    bool contactBlockDue(int) override;
    void declareWanted(int, bool) override {}
    void announceWarrant(const char*, int) override {}

    // ---- What a contact's first-entry triggers do (KVContactEntryStory):
    // what they start in each era kind, every way (the contact of any type
    // the triggers name or of another, of the lowest and highest standing,
    // a story contact or not, a man or not; a block due for it or not), the
    // block they open or have the contact offer a start at the contact; a
    // start of every era is one from a new game on (era kStoryAnyArg). The
    // block a contact's goal has it offer is the goals' table's.
    std::map<int, std::set<CodeStart>> contactEntryStarts(std::set<int>& tested);
    int era() override { return era_; }
    bool contactIsOfType(int contactType) override;
    int contactRep() override;
    bool storyContact() override { return choose(2) == 1; }
    bool contactMale() override { return choose(2) == 1; }
    int contactId() override { return kRecordedPlace; }
    int contactZone() override { return kRecordedPlace; }
    void offerMissions() override {}
    int goalBlock() override { return 0; }

    // ---- What a cinematic's story rule does (KVCinemaStories): what it
    // starts, every way; the block it hands the block player starts there,
    // and a story contact it brings is made, with the block that waits at
    // it, unless one is there already.
    std::set<CodeStart> cinemaStarts(KVCinemaStories::Rule rule, std::set<int>& tested);
    KVStoryEventPort& story() override { return *this; }
    void playBlockNext(int blockId) override;
    int bestQuadrantZone(int, int) override { return kRecordedPlace; }
    void shiftFactionInfluence(int, int) override {}
    int bringStoryContact(const KVStoryContactSketch& sketch) override;
    void payWarRewards() override {}

private:
    void start(const StoryNode& node, StoryPlace place = StoryPlace::BlockPlayer, bool removes = false);
    // The lowest or the highest value, both ways.
    int lowestOrHighest(int lowest, int highest);
    // A pending row, or none, both ways.
    std::optional<KVStoryPendingBlock> pendingRow();

    // The portrait a drawn face takes: it starts nothing.
    static constexpr int kRecordedFace = 1;
    // The zone, region or contact a way is given.
    static constexpr int kRecordedPlace = 1;

    int highestLevel_;
    int level_ = -1;  // this way's captain level, once asked

    std::vector<CodeStart> starts_;      // this way's
    std::map<int, bool> storyContacts_;  // this way's answers, by story id
    std::set<std::vector<int>> exclusiveFlags_;
    // What the orbital cards' rules do: every way of a run, the starts of
    // each; this way's quadrant faction.
    std::set<CodeStart> startsOfEveryWay(const std::function<void()>& run, int argument, std::set<int>& tested);
    int quadrantFaction_ = 0;
    // A contact's first entry: the era kind of the run; this way's contact
    // type once one answered yes (0 before), and those answered no.
    int era_ = 0;
    int contactType_ = 0;
    std::set<int> notContactTypes_;

    std::map<std::string, std::vector<int>> rowsByKind_;
    // This way's: the rows of the data read, the turns it may be (lowest
    // and highest), the era's pick and whether the way cannot happen (a
    // roll took a row whose flags fail).
    std::set<int> dataRows_;
    int turnLowest_ = 0;
    int turnHighest_ = 0;
    int pick_ = kStoryAnyArg;
    bool impossible_ = false;
};

// What the story's event codes start, as recorded: each handler of
// KVStoryEvents run every way with each argument `arguments` gives its code
// (and any other), for a captain who can reach `highestLevel`, with the
// data's story rows by event kind.
struct StoryEventFacts {
    std::map<int, std::set<CodeStart>> starts;  // by code
    // The flags the handlers ask: flag -> the first code that asks it.
    std::map<int, std::string> testedFlags;
    // The flag groups the handlers draw one of: a game holds one at most.
    std::set<std::vector<int>> exclusiveFlags;
    // What the orbital cards' rules start, any card played.
    std::set<CodeStart> orbitalCardStarts;
    // What a new game's story starts.
    std::set<CodeStart> newGameStarts;
    // What the contacts' step starts from a new game on: a bounty hunter
    // hired.
    std::set<CodeStart> contactStepStarts;
    // What a contact's first-entry triggers start, by era kind (kStoryAnyArg:
    // in every era, from a new game on).
    std::map<int, std::set<CodeStart>> contactEntryStarts;
    // What each cinematic of the catalogue starts, by its event id (a scene
    // without a story rule starts nothing).
    std::map<int, std::set<CodeStart>> cinemaStarts;
};
const StoryEventFacts& recordStoryEvents(int highestLevel, const std::map<int, std::set<int>>& arguments,
                                         const std::map<std::string, std::vector<int>>& rowsByKind = {});
