// The buttons that offer the captain's acts, as the story check sees them:
// each row of KVStoryActOffers (the screens decide by the same rows) with
// its needed flags and guards run through its port answered every way the
// game can (a story flag as the conditions' recorder answers it, the crew
// aboard from none to kStoryCrewHighest with any number of them in low
// spirit, each yes or no either way, the zone's expeditions left from none
// to kStoryExpeditionsHighest and its rumor none or any type to
// kStoryRumorHighest): whether any way lets the press go on to the act,
// and the flags every such way needs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "StoryConditionRecorder.h"
#include "game/story/KVActOfferPort.h"
#include "game/story/KVStoryActOffers.h"

constexpr int kStoryCrewHighest = 40;
constexpr int kStoryExpeditionsHighest = 10;
constexpr int kStoryRumorHighest = 20;

// One button's offer of an act, so recorded; `guards` are the guards' words.
struct StoryActOffer {
    int act = 0;
    std::string button;
    std::vector<std::string> guards;
    StoryPreCode offer;
};

class StoryActOfferRecorder : public StoryConditionRecorder, public KVActOfferPort {
public:
    StoryActOfferRecorder() : StoryConditionRecorder(0) {}

    StoryActOffer record(const KVActOffer& offer);

    bool flagSet(int flag) override { return StoryConditionRecorder::flagSet(flag); }
    int crewAboard() override;
    int crewInLowSpirit() override;
    bool worldConditionRead() override { return once(kWorldCondition, 1) == 1; }
    bool operationAsked() override { return once(kOperationAsked, 1) == 1; }
    bool zoneKnown() override { return once(kZoneKnown, 1) == 1; }
    bool zoneWild() override { return once(kZoneWild, 1) == 1; }
    int explorerRuns() override { return once(kExplorerRuns, kStoryExpeditionsHighest); }
    int zoneRumorType() override { return once(kZoneRumor, kStoryRumorHighest); }

private:
    enum Question {
        kCrew,
        kLowSpirit,
        kWorldCondition,
        kOperationAsked,
        kZoneKnown,
        kZoneWild,
        kExplorerRuns,
        kZoneRumor
    };
    // The answer from 0 to `highest`, the same throughout a way.
    int once(Question question, int highest);
    std::map<Question, int> answers_;  // this way's
};

// Each row of the table, so recorded, in its order.
std::vector<StoryActOffer> recordActOffers(const std::vector<KVActOffer>& offers);
