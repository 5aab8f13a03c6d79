// The pieces every story definition builds its mission from: the stored
// type, the title and text, route zones found by faction, story id or story
// contact, segments and steps with the changes a definition writes back on
// the step added last, items, placed blocks and GameState flags. Wraps the
// factory a definition is handed; the arcs' definitions use it. What a
// build asks of the story and plants beyond its mission's rows goes through
// the factory's story build port (KVStoryBuildPort).
#pragma once

#include <initializer_list>
#include <string>
#include "game/missions/story/KVStoryBuildSave.h"
#include "models/KVStoryIds.h"

class KVEGameContactModel;
class KVEGameMissionModel;
class KVEGameMissionStepModel;
class KVEMapZoneModel;
class KVMissionFactory;
class KWGGameDb;

class KVStoryBuild {
public:
    // Zone-type filters of the zone pickers, and the pirate character type.
    static constexpr int kNoWilderness = -9;
    static constexpr int kWilderness = 9;
    static constexpr int kPirateType = 3;
    // The prince's court: its patron (story contact 5001), the rival house
    // (story contact 5004) and the flag that remembers the wrecked
    // orbital's zone.
    static constexpr int kCourtPatronStoryId = 5001;
    static constexpr int kRivalHouseStoryId = KVStoryIds::kRivalHouseContact;
    static constexpr int kWreckZoneState = 5030;

    explicit KVStoryBuild(KVMissionFactory& factory);
    KVStoryBuild(const KVStoryBuild&) = delete;
    KVStoryBuild& operator=(const KVStoryBuild&) = delete;

    // ---- What the build works on
    KVMissionFactory& factory() const { return m_factory; }
    KVEGameMissionModel* mission() const;
    KVEGameContactModel* contact() const;
    KWGGameDb* db() const;
    int contactFaction() const;
    int turn() const;
    // The faction of the captain of the player's ship; 0 without one.
    int captainFaction() const;
    // The rival house's contact; an empty row (_id -1) when the save has none.
    KVEGameContactModel* rivalHouse() const;
    // The court case's sides: for the captain's faction, against the rival house's.
    void takeCourtSides();

    // ---- The mission row
    void storeType(int type);
    void title(const std::string& text);
    // The description, filled from its placeholders.
    void text(const std::string& format, std::initializer_list<std::string> args = {});
    // The end turn a fixed number of turns from now.
    void endIn(int turns);
    void rollEnd();

    // ---- Route: each appends a zone and answers the route's last zone
    KVEMapZoneModel* near(int faction, int zoneTypeFilter);
    KVEMapZoneModel* wild();
    KVEMapZoneModel* home();
    KVEMapZoneModel* storyZone(int zoneStoryId, int fallbackFaction);
    KVEMapZoneModel* contactZone(int storyContactId, int fallbackFaction);
    KVEMapZoneModel* last() const;
    // A zone of a rumor of the type; whether the save knows one (none: the
    // route is left as it was).
    bool rumorZone(int rumorType);
    // The zone whose id the GameState row of the type keeps, appended without
    // counting its jumps; a zone of the faction worked against (no
    // wilderness) when the save holds no such zone. With aboveZero only a
    // remembered id above 0 counts as found.
    KVEMapZoneModel* rememberedZone(int stateType, bool aboveZero = false);

    // ---- Segments and steps
    void segment(int segmentType, const std::string& title, const std::string& text = "");
    // The counter of the segment added last, from 0 up to counterMax, written back.
    void countSegment(int counterMax);
    void step(int actionId, const std::string& title, const std::string& text, int knows, bool share, int against);

    // Changes to the step added last; write() stores them.
    class StepEdit {
    public:
        explicit StepEdit(KVStoryBuild& build);
        StepEdit& altId(int value);
        StepEdit& altCount(int value);
        StepEdit& preBlock(int blockId);
        StepEdit& winBlock(int blockId);
        StepEdit& lossBlock(int blockId);
        StepEdit& payment(int value);
        // A fixed reward: it replaces the computed payment and whatever
        // share the build still holds back for a later step.
        StepEdit& fixedPayment(int value);
        StepEdit& addPayment(int value);
        // The stored payment times the factor in single precision, truncated.
        StepEdit& scalePayment(float factor);
        StepEdit& forFaction(int factionId);
        int currentPayment() const;
        void write();

    private:
        KVStoryBuild& m_build;
        KVEGameMissionStepModel* m_step;
    };
    StepEdit editStep() { return StepEdit(*this); }

    // A stash run: n units of a resource bought at exchanges and stashed at
    // a wilderness zone near faction 0, in a counted segment of its own. The
    // step is against the zone's quadrant faction (0 when that is the
    // mission's own). Answers the goods' worth, trunc(price x n x 0.95) in
    // single precision; the caller adds it to the step with its blocks.
    struct StashRun {
        int half;  // n = halfPlusRandomHalf(half) + extra
        int extra;
        int resource;
        const char* segment;
        const char* title;  // 1 n, 2 the resource, 3 its supply text, 4 the zone name
        int knows;
    };
    int stashRun(const StashRun& run);

    // ---- Items and story rows
    void item(int itemType, const std::string& name, const std::string& desc, int legal, int faction,
              int againstFaction);
    void zoneBlock(int mapZoneId, int blockId, int turn);
    void planetBlock(int mapPlanetId, int blockId, int turn);
    void contactBlock(int gameContactId, int blockId, int turn);
    bool hasState(int stateType) const;
    bool hasStoryContact(int storyContactId) const;
    // Deletes the rows of the type, then stores the one.
    void replaceState(int stateType, int status);
    // Stores a row of the type beside those the save holds.
    void insertState(int stateType, int status);
    // A draw from 0 to count - 1 that decides which steps the build adds.
    int drawBelow(int count);
    // Stores a story contact the build makes; its _id.
    int insertStoryContact(KVEGameContactModel* contact);
    // The story event code run at once with its argument.
    void runEraEvent(int code, int argument);

    // ---- Words
    // The text with its first letter changed to a lower-case "s": a supply
    // sentence read inside another.
    static std::string inSentence(std::string supply);
    static std::string pair(const std::string& first, const std::string& second);
    static std::string upperFirst(std::string word);

private:
    KVMissionFactory& m_factory;
    KVStoryBuildSave m_save;   // the port unless the factory names another
    KVStoryBuildPort& m_port;  // what the build asks and plants through
};
