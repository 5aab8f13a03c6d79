// A launched captain's game on a headless stage with an accepted mission of
// our own making in the save: its segments and steps at a town zone of the
// quadrant whose ratings and faction the test fixes, a contact who gave it,
// and the mission run opened for a step as the zone hub opens it (a scene
// of its own pushed over the running one).
#pragma once

#include <string>
#include <vector>

#include "tests/support/map/CrewServicesRegionMap.h"
#include "tests/support/map/LaunchedGameStage.h"

class KVEShipsLogModel;
class ForcedSaveRun;
class KVZoneMissionRun;

// One segment of a test mission with its one step.
struct RunSegment {
    int segmentType;
    int action;
    int payment;
    int counterMax = 0;
    std::string desc = "sealed archive";
    int altId = 0;
    int altCount = -1;
    const char* stepDesc = "";
    int winBlockId = 0;
};

class MissionRunStage : public LaunchedGameStage<CrewServicesRegionMap> {
protected:
    // Opens the game at a size and fixes the town zone: faction 2, the
    // given government and military ratings, a spice hall.
    void openRunGame(float width, float height, const char* deviceName);
    // The same for the layout table, whose device is already in force.
    void openAt(float width, float height) { openRunGame(width, height, nullptr); }
    // A mission of a type with one step per segment, each at the town zone,
    // for faction 2 against faction 3; only the first segment's step is
    // current. Answers the step ids in segment order.
    std::vector<int> addMission(int missionType, const std::vector<RunSegment>& segments);
    // Pushes the mission run for a step and lets it appear; null when the
    // screen could not be made.
    KVZoneMissionRun* openRun(int stepId);
    // The same with a skill save that passes or fails as told.
    ForcedSaveRun* openForcedRun(int stepId, bool passes);
    // A mission of a type with a mission item (none when the name is
    // empty), its first step's run opened with a save that passes or fails
    // as told, and the option's case alone resolved on it (no common
    // outcome). Null when the screen could not be made.
    ForcedSaveRun* openCase(int missionType, const std::vector<RunSegment>& segments, int option, bool passes,
                            const std::string& itemName = "");
    // Pops the run's scene.
    void closeRun();
    // Lets a run that may have closed itself go: pops its scene when it is
    // still on top.
    void leaveRun(KVZoneMissionRun* run);
    // Pending combats written since the id given, of a type (1 ship, 2 crew);
    // linked counts only those linked to the step.
    int pendingSince(int lastId, int type, int stepId = 0);
    int lastPendingId() { return committed("SELECT IFNULL(MAX(_id), 0) FROM GameCombatPending;"); }
    // Pushes a made run in a scene of its own and lets it appear.
    KVZoneMissionRun* pushRun(KVZoneMissionRun* run);
    // The screen on top of the running scene.
    engine::CCNode* topScreen();
    // Runs the stage until it comes to rest (see stageQuiet); fails the case
    // naming what it waited for when it does not within ten seconds.
    void settle(const char* what);
    // Opens the run for a step, resolves the option and answers the screen.
    KVZoneMissionRun* resolve(int stepId, int option);
    // Pops the screen on top and lets the one below appear.
    void closeTop();
    // The mission's package (1), passenger (2) or prisoner (3).
    void addItem(int type, const char* name);
    // Decides every skill save before it is rolled: the crew's skills of
    // the mission saves and the captain's attributes far above or at
    // nothing, against a region whose level gives the opposition many
    // dice; no crew talent is ready to rescue a save or to change the Rep.
    void rigSaves(bool pass);
    // The ship's-log entry of a title posted since the first `from`
    // entries; null when there is none.
    KVEShipsLogModel* findLog(size_t from, const std::string& title);
    // Every result line of the screen, in order, joined by new lines.
    static std::string resultTexts(KVZoneMissionRun* run);
    // The option ids of the screen's order rows, in order.
    static std::vector<int> offeredOptions(KVZoneMissionRun* run);
    // Title, text and test line of every order row, one row a line.
    static std::string orderTexts(KVZoneMissionRun* run);
    // The step description on the orders pane (text, warning, payment).
    static std::string descriptionText(KVZoneMissionRun* run);
    // Fixes the town zone's spice hall, palace and exchange ratings.
    void setZoneRatings(int spice, int gov, int econ);

    bool friendlyCases = false;  // openCase's runs ease the save and spare the setup's Rep loss
    int zoneId = -1;
    int missionId = -1;
    int contactId = -1;
};
