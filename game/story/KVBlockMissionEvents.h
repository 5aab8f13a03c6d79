// Whom a story block's fixed mission ("MissionEvent") is offered by, event
// by event: a story contact, a built-in contact of a negative id, the
// contact whose _id a story flag keeps, or (an event no row names) the
// captain's own contact; and the story flag that holds back the plague's
// mission once the plague has started. KVBlockMissionRequest offers the
// missions by these rows; the story check reads the flags they test.
#pragma once

namespace KVBlockMissionEvents {

// Who the events firstEvent..lastEvent are for: storyId, builtIn or
// stateType (0 none; none of them is the captain's own contact), and
// whether the mission is accepted at once.
struct Rule {
    int firstEvent;
    int lastEvent;
    int storyId;
    int builtIn;
    int stateType;
    bool accepted;
};

constexpr Rule kRules[] = {
    {650, 650, 6000, 0, 0, false},   {1201, 1201, 201, 0, 0, true},   {2022, 2024, 2022, 0, 0, false},
    {2051, 2051, 0, 0, 2053, false}, {2082, 2082, 0, 0, 2083, false}, {2210, 2213, 2202, 0, 0, false},
    {3156, 3156, 3150, 0, 0, false}, {3203, 3203, 3200, 0, 0, false}, {4036, 4036, 0, -4034, 0, true},
    {4041, 4041, 4042, 0, 0, false}, {4045, 4045, 0, -4046, 0, true}, {5110, 5110, 5001, 0, 0, false},
    {5311, 5311, 5001, 0, 0, false}, {5402, 5404, 5001, 0, 0, false}, {5201, 5201, 0, -5000, 0, true},
    {5317, 5317, 5001, 0, 0, true},  {8009, 8009, 0, -4, 0, true},    {9004, 9004, 0, -9003, 0, true},
};

// The plague's mission, offered only while the plague has not started.
constexpr int kPlagueEvent = 650;
constexpr int kPlagueStartedFlag = 8015;

// The rule of the event; null for the captain's own contact's.
constexpr const Rule* ruleFor(int eventId) {
    for (const Rule& rule : kRules) {
        if (eventId >= rule.firstEvent && eventId <= rule.lastEvent) return &rule;
    }
    return nullptr;
}

}  // namespace KVBlockMissionEvents
