// The job of each fighter of an enemy party: a weighted roll by the party's
// crew type, the fighter's place (slot 0 to 3) and grade, or the fixed job
// of a story fighter with its looks, name and leader mark. Used by the
// party generator.
#pragma once

class KVOpponentFighterJobs {
public:
    // The Daruru forms a Daruru party's fighters take by name.
    static constexpr int kDaruruScitteringJob = 1012;
    static constexpr int kDaruruHunterJob = 1013;

    // A story fighter's fixed part; null looks keep the rolled ones.
    struct StorySlot {
        int job = 0;
        bool officer = false;  // counts as officer grade from here on
        int storyCharacterId = 0;
        bool setsLeaderName = false;  // the story's own name is pending
        bool fixedLooks = false;
        int outfit = 0, face = 0, accessory = 0;
    };

    // The story slot that applies to a fighter, or null.
    static const StorySlot* storySlot(int storyId, int slot, int crewType, int fighterCrewTypeId);
    // One roll of the slot table (0 when the roller is empty).
    static int rollJob(int crewType, int slot, int storyId, bool officerGrade, int w30, int w10);
    // The name a story writes for its leader.
    static const char* storyName(int storyId);
};
