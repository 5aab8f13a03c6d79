// The small steps the outcome families of the mission run share: how an
// approach hands its flags to the common outcome, a Rep loss with the
// step's against-faction, a story flag, and the larger of two zone
// ratings that most tests roll against.
#pragma once

class KVZoneMissionRun;
struct KVMissionOutcome;

class KVMissionCaseSteps {
public:
    // Skill and attribute ids of the mission skill save.
    enum Skill {
        ContactInfluence = -1,
        Tactics = 5,
        Stealth = 6,
        Repair = 10,
        Electronics = 11,
        Doctor = 13,
        Command = 14,
        Negotiate = 15,
        Intimidate = 16,
    };
    enum Attribute { Strength = 1, Quickness = 2, Fortitude = 3, Wisdom = 4, Charisma = 5, Resilience = 6 };

    // Fonts of the result lines.
    static constexpr const char* BodyFont = "fonts/kvx_font_body.fnt";
    static constexpr const char* GoldFont = "fonts/font_kvx_body_small_gold.fnt";
    static constexpr const char* RedFont = "fonts/font_body_red.fnt";
    static constexpr const char* ItalicFont = "fonts/kvx_font_body_italics.fnt";

    // The flags the common outcome reads, with counterAdvanced clear and no
    // fight of a ship deciding the step.
    static void handOver(KVMissionOutcome& outcome, bool intimidate, bool negotiate, bool stealth);
    // Rep with the step's against-faction falls by halfPlusRandomHalf(x).
    static void loseRep(KVMissionOutcome& outcome, int x);
    // A story flag (state, status 1) for story blocks and later steps.
    static void setStoryState(KVZoneMissionRun& run, int stateType);
    // The larger of two zone ratings.
    static int larger(int first, int second) { return first > second ? first : second; }
};
