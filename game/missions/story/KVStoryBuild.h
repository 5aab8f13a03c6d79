// The pieces every story definition builds its mission from: the stored
// type, the title and text, route zones found by faction, story id or story
// contact, segments and steps with the changes a definition writes back on
// the step added last, items, placed blocks and GameState flags. Wraps the
// factory a definition is handed; the arcs' definitions use it.
#pragma once

#include <initializer_list>
#include <string>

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
    // The story contact of the rival house in the court arcs.
    static constexpr int kRivalHouseStoryId = 5004;

    explicit KVStoryBuild(KVMissionFactory& factory) : m_factory(factory) {}

    // ---- What the build works on
    KVMissionFactory& factory() const { return m_factory; }
    KVEGameMissionModel* mission() const;
    KVEGameContactModel* contact() const;
    KWGGameDb* db() const;
    int contactFaction() const;
    int turn() const;

    // ---- Run values
    // The court's sides: for the captain's faction, against the faction of
    // the rival house's story contact.
    void courtFactions();
    int captainFaction() const;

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
    // The zone whose _id a GameState row of the type keeps, or one near the
    // faction worked against when it names none; its jumps are not counted.
    KVEMapZoneModel* remembered(int stateType);
    KVEMapZoneModel* last() const;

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

    // ---- Items and story rows
    void item(int itemType, const std::string& name, const std::string& desc, int legal, int faction,
              int againstFaction);
    void zoneBlock(int mapZoneId, int blockId, int turn);
    void planetBlock(int mapPlanetId, int blockId, int turn);
    void contactBlock(int gameContactId, int blockId, int turn);
    bool hasState(int stateType) const;
    // Deletes the rows of the type, then stores the one.
    void replaceState(int stateType, int status);

    // ---- Words
    // The text with its first letter changed to a lower-case "s": a supply
    // sentence read inside another.
    static std::string inSentence(std::string supply);
    static std::string pair(const std::string& first, const std::string& second);
    static std::string upperFirst(std::string word);

private:
    KVMissionFactory& m_factory;
};
