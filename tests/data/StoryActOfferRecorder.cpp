/*
 * Runs an offer's guards once per way of answering the port's questions, and records what those
 * ways need beside the act, button and guard words.
 */
#include "StoryActOfferRecorder.h"

StoryActOffer StoryActOfferRecorder::record(const KVActOffer& offer) {
    StoryActOffer recorded;
    recorded.act = offer.act;
    recorded.button = offer.button;
    for (const KVActGuard& guard : offer.guards) recorded.guards.push_back(guard.holds);
    recorded.offer = storyPreCodeOf(waysOf([this, &offer](KVStoryConditionPort&) {
        // Answers hold for one way only; kept longer, they would fix the next way's choices.
        answers_.clear();
        return KVStoryActOffers::failing(offer, *this) == nullptr;
    }));
    return recorded;
}

int StoryActOfferRecorder::once(Question question, int highest) {
    auto known = answers_.find(question);
    if (known != answers_.end()) return known->second;
    // Stored so that a guard asking twice gets the same answer.
    const int answer = choose(highest + 1);
    answers_[question] = answer;
    return answer;
}

int StoryActOfferRecorder::crewAboard() {
    return once(kCrew, kStoryCrewHighest);
}

int StoryActOfferRecorder::crewInLowSpirit() {
    // With 3 aboard in this way, the answer runs from 0 to 3.
    return once(kLowSpirit, crewAboard());
}

std::vector<StoryActOffer> recordActOffers(const std::vector<KVActOffer>& offers) {
    StoryActOfferRecorder recorder;
    std::vector<StoryActOffer> recorded;
    for (const KVActOffer& offer : offers) recorded.push_back(recorder.record(offer));
    return recorded;
}
