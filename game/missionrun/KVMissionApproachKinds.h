// Which code answers a mission step: the kind of orders a step action lists
// (the mission run's own table, an approach builder of the step's kind, or a
// story step's rows) and the family of outcomes an approach's option id
// belongs to. The mission run asks here before it lists or resolves
// anything, so each kind plugs in by its entry; a kind whose code is not in
// the game yet is answered with a sentence and the way to leave, never with
// a dead end.
#pragma once

#include <vector>

// The kinds of orders a step action lists.
enum class KVMissionStepKind {
    Generic,  // rows of the mission run's own table (or "Decisive Action")
    Builder,  // rows of the approach builder of the step's kind
    Story,    // rows of a story step
};

// The families of outcomes, by option id.
enum class KVMissionCaseFamily {
    None,           // no case: the common outcome with the setup's values
    PlainMeeting,   // 1 to 5: the plain approaches
    Meeting,        // 50 to 55, 57 to 66: meetings and palace visits
    Battle,         // battles, battle and task results, Try Again Later
    CargoDelivery,  // cargo and stash deliveries
    Wilderness,     // wilderness searches and checkpoints
    StandOff,       // ship stand-offs
    Diplomatic,     // diplomatic and medical
    IntelDelivery,  // intel deliveries
    TrailFinding,   // trail-finding and intel-gathering
    StoryStep,      // story steps
    Bunker,         // bunker assaults
    HandOff,        // hand-offs and escorts
    TrailCourt,     // trail and court tests
    Raid,           // raids and combat openings
};

class KVMissionApproachKinds {
public:
    // ---- Step actions
    static KVMissionStepKind stepKind(int actionId);
    // The step actions of the story missions, whose rows are a story step's.
    static std::vector<int> storyActions();
    // True when the step resolves on entry without a choice.
    static bool resolvesAtOnce(int actionId);

    // ---- Option ids
    static KVMissionCaseFamily caseFamily(int optionId);
    // Every option id of the family, in the order of its ranges (the story
    // check holds that each option the story steps resolve is offered).
    static std::vector<int> caseOptions(KVMissionCaseFamily family);
    // True when the game can resolve the option now.
    static bool caseBuilt(int optionId);
    // True when the game can list the orders of the kind now.
    static bool stepKindBuilt(KVMissionStepKind kind);
};
