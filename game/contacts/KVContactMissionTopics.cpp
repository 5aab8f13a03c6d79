/*
 * Picks what a contact can talk about and how many missions it takes on at once, using small
 * constant tables scanned from the top. choose reads four lists from the game database, drops the
 * conflicts and rumors that do not suit the contact, and indexes each list by the turn, so the
 * same turn and the same rows give the same cards without a pick being stored. The limit functions
 * share one table, so the limit and the threshold shown beside it agree. Only giveEraGoal changes
 * a row, the contact's, and it does not save it.
 */
#include "game/contacts/KVContactMissionTopics.h"

#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVStoryGoals.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"

namespace {

// Turns a rumor must still have left. At turn 500 a rumor ending at 740 stays and one ending at
// 739 is dropped.
constexpr int kTopicsRumorMinTurns = 240;
constexpr int kTopicsRumorContact = 15;

struct TopicsLimit {
    int below;  // effectiveRep below this
    int limit;
};
// Rows must stay in rising order of below, because both lookups stop at the first row that
// matches. A rep of 20 is not below 20, so it takes the second row and gets 2; a negative rep gets
// 1.
const TopicsLimit kTopicsLimits[] = {{20, 1}, {50, 2}, {100, 3}, {250, 4}};

// The conflict types each offerMission kind leaves out (0 ends a list).
struct TopicsExclusion {
    int offerMission;
    int types[4];
};
// A kind without a row, such as 2 or 10, leaves nothing out. Kind 14 fills all four slots and has
// no closing 0, so a scan must also stop at the array's end.
const TopicsExclusion kTopicsExclusions[] = {
    {1, {4, 5, 6, 0}},  {3, {4, 7, 0, 0}},  {4, {1, 5, 6, 0}},  {5, {1, 2, 6, 0}},  {6, {5, 6, 0, 0}},
    {7, {1, 0, 0, 0}},  {8, {4, 7, 0, 0}},  {9, {5, 6, 0, 0}},  {11, {4, 7, 0, 0}}, {12, {4, 7, 0, 0}},
    {13, {5, 6, 0, 0}}, {14, {1, 2, 5, 6}}, {15, {4, 7, 0, 0}}, {16, {4, 7, 0, 0}},
};

struct TopicsGoalText {
    int goalId;
    const char* title;
    const char* text;  // may hold one %s: the contact faction's kin word
};
const char* const kTopicsCrowningText =
    "\"Patience. Every crown in the underworld was won one quiet favour at a time. Help me rise, Kelvari, and "
    "you will rise with me.\"";
// Each goalId should appear once, since the lookup returns the first match and a later duplicate
// would never be shown.
const TopicsGoalText kTopicsGoals[] = {
    {2081, "Crowning Plan", kTopicsCrowningText},
    {2311, "The Fleet of the Pretender", kTopicsCrowningText},
    {2312, "Unite Against the Pretender", kTopicsCrowningText},
    {5010, "Political Crusade",
     "\"My %s people need loyal Kelvari to press our rival princess and to keep my daughter, my heir, from harm.\""},
    {5011, "Blood Feud",
     "\"Her blades came for us, so ours answer in kind. The death court of the Duel of Assassins issues the "
     "warrants, and it needs Kelvari who carry an Edict of the %s.\""},
    {5012, "Proving Your Charter",
     "\"Your new charter is a staunch ally of my %s dynasty. Escorting the Arbiter comes first, but I can offer a "
     "few simple missions on the side.\""},
    {5013, "To the Death", "\"My heir's blood was spilled by the rival princess. We will repay her in kind.\""},
    {5014, "Unforgiven Blood",
     "\"My heir survived every attempt on her life, but I will not forgive. We will repay the rival in kind.\""},
    {6022, "Coalition Foundation",
     "\"The United Coalition is newly ratified. We must build it quickly, on a foundation that involves every "
     "faction.\""},
    {8014, "Seeking a Cure",
     "\"I lead the Chaesin Doctors against the crimson pox. We need Kelvari to move our research, our patients and "
     "our specimens.\""},
    {8015, "Researching the Pox",
     "\"Our whole order fights the crimson pox. We need Kelvari to move research, patients and specimens.\""},
    {8026, "Medical Relief",
     "\"The United Coalition coordinates the response to the crimson pox. We need captains to land medicine on "
     "the plagued holdings of every faction.\""},
    {9028, "Stemming the Brood",
     "\"The roviru brood is waking in and around this quadrant. Kill it now, before it grows into a swarm like the "
     "one of two centuries ago.\""},
    {9029, "Stemming the Brood",
     "\"The roviru brood is waking in and around this quadrant. Kill it now, before it grows into a swarm like the "
     "one of two centuries ago.\""},
    {10020, "Fleet and Force",
     "\"The United Coalition gathers a United Defense Force. We need Kelvari to carry our negotiators and our new "
     "commanders.\""},
};

const TopicsGoalText* topicsGoal(int goalId) {
    for (const TopicsGoalText& goal : kTopicsGoals) {
        if (goal.goalId == goalId) return &goal;
    }
    return nullptr;
}

// Both fields must be 0. A contact with only one of them set counts as having a goal, which keeps
// the rumor goal from replacing it.
bool topicsNoGoal(const KVEGameContactModel* contact) {
    return contact->getMissionGoalId() == 0 && contact->getMissionGoalType() == 0;
}

// The item at index (turn / period) mod n; null for an empty list.
engine::CCObject* topicsPick(const std::vector<engine::CCObject*>& items, int turn, int period) {
    // Besides giving the null topic, this keeps the modulo below from dividing by zero.
    if (items.empty()) return nullptr;
    const int n = static_cast<int>(items.size());
    // With turn 250, period 120 and 3 items, 250 / 120 is 2 and item 2 is picked; at turn 360 the
    // quotient is 3 and the pick wraps to item 0.
    return items[static_cast<std::size_t>((turn / period) % n)];
}

// Copies the pointers only, so callers can drop entries without touching the database's array. A
// null array gives an empty list.
std::vector<engine::CCObject*> topicsList(engine::CCArray* array) {
    std::vector<engine::CCObject*> items;
    for (unsigned int i = 0; array != nullptr && i < array->count(); ++i) items.push_back(array->objectAtIndex(i));
    return items;
}

// Removing an item moves the list's last item into its place.
void topicsRemoveAt(std::vector<engine::CCObject*>& items, std::size_t index) {
    items[index] = items.back();
    items.pop_back();
}

}  // namespace

// The four periods differ (80, 120, 120 and 100 turns), so the cards do not all change together. A
// pick can also move earlier when rows are added to or removed from its list.
KVContactMissionTopics::Topics KVContactMissionTopics::choose(KWGGameDb* gameDb, KVEGameContactModel* contact,
                                                              int turn) {
    Topics topics;
    // A negative turn could make the remainder negative, which would turn into a huge index once
    // cast to size_t.
    const int safeTurn = turn < 0 ? 0 : turn;
    topics.trait = static_cast<KVEGameContactTraitModel*>(
        topicsPick(topicsList(gameDb->readGameContactTraits(contact->getId(), 0)), safeTurn, 80));

    std::vector<engine::CCObject*> conflicts = topicsList(gameDb->readGameConflictsByFaction(contact->getFactionId()));
    // Walking down from the end matters: the item that topicsRemoveAt moves into slot i comes from
    // a higher slot and has already passed the test. Walking up would skip it.
    for (std::size_t i = conflicts.size(); i-- > 0;) {
        auto* conflict = static_cast<KVEGameConflictModel*>(conflicts[i]);
        if (excludesConflictType(contact->getOfferMission(), conflict->getConflictType())) topicsRemoveAt(conflicts, i);
    }
    topics.conflict = static_cast<KVEGameConflictModel*>(topicsPick(conflicts, safeTurn, 120));

    std::vector<engine::CCObject*> rumors = topicsList(gameDb->readRumorPlanetsKnown());
    for (std::size_t i = rumors.size(); i-- > 0;) {
        auto* rumor = static_cast<KVERumorPlanetModel*>(rumors[i]);
        // Only a contact of kind 15 gets rumors, and only of types 8 to 12. For other kinds the
        // list ends up empty and planetRumor is null.
        const bool wanted = contact->getOfferMission() == kTopicsRumorContact && rumor->getRumorType() >= 8 &&
                            rumor->getRumorType() <= 12;
        if (rumor->getTurnEnding() < turn + kTopicsRumorMinTurns || !wanted) topicsRemoveAt(rumors, i);
    }
    topics.planetRumor = static_cast<KVERumorPlanetModel*>(topicsPick(rumors, safeTurn, 120));

    // The range starts at -100, so links with negative scores are asked for too.
    topics.linkedContact = static_cast<KVEGameContactModel*>(
        topicsPick(topicsList(gameDb->readGameContactsByLinkScore(contact->getId(), -100, 100)), safeTurn, 100));
    return topics;
}

bool KVContactMissionTopics::excludesConflictType(int offerMission, int conflictType) {
    for (const TopicsExclusion& exclusion : kTopicsExclusions) {
        if (exclusion.offerMission != offerMission) continue;
        for (int type : exclusion.types) {
            if (type != 0 && type == conflictType) return true;
        }
    }
    return false;
}

int KVContactMissionTopics::missionLimit(int effectiveRep) {
    for (const TopicsLimit& step : kTopicsLimits) {
        if (effectiveRep < step.below) return step.limit;
    }
    return 5;
}

// Uses the same strict comparison as missionLimit: a rep of 60 has limit 3 and gives 100, the
// first rep with limit 4.
int KVContactMissionTopics::nextThreshold(int effectiveRep) {
    for (const TopicsLimit& step : kTopicsLimits) {
        if (effectiveRep < step.below) return step.below;
    }
    return 0;
}

std::string KVContactMissionTopics::currentMissionsText(int committed, int effectiveRep) {
    const int limit = missionLimit(effectiveRep);
    // At limit 5 nextThreshold returns 0, so the second text would promise more missions at 0 rep.
    if (limit >= 5) return rowFormat("%d/%d (Max Concurrent Missions per Contact)", committed, limit);
    return rowFormat("%d/%d (Achieving %d Effective Rep will allow for more concurrent Missions)", committed, limit,
                     nextThreshold(effectiveRep));
}

// The era's goal comes first. The rumor goal is a fallback for a contact with no goal of its own,
// so one that already has a goal gets 0 here when the era gives none.
int KVContactMissionTopics::eraGoal(const KVEGameContactModel* contact, int era, int quadrantRumorType) {
    const int goal =
        KVStoryGoals::eraGoal(era, contact->getContactId(), contact->getStoryContactId(), !topicsNoGoal(contact));
    if (goal == 0 && topicsNoGoal(contact)) return KVStoryGoals::rumorGoal(quadrantRumorType);
    return goal;
}

void KVContactMissionTopics::giveEraGoal(KVEGameContactModel* contact, int era, int quadrantRumorType) {
    const int goal = eraGoal(contact, era, quadrantRumorType);
    // A result of 0 leaves the contact's present goal in place instead of clearing it.
    if (goal != 0) {
        contact->setMissionGoalId(goal);
        contact->setMissionGoalType(KVStoryGoals::kStoryGoalType);
    }
}

std::string KVContactMissionTopics::storyGoalTitle(int goalId) {
    const TopicsGoalText* goal = topicsGoal(goalId);
    return goal != nullptr ? goal->title : "";
}

std::string KVContactMissionTopics::storyGoalText(int goalId, int factionId) {
    const TopicsGoalText* goal = topicsGoal(goalId);
    if (goal == nullptr) return "";
    std::string text = goal->text;
    // Only the first %s is replaced, so a text must not hold a second one. Texts without it come
    // back unchanged, whatever the faction.
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, kinWord(factionId));
    return text;
}
