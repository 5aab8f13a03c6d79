/*
 * Builds the ship's log entries for traits, conflicts, news, awards, unlocks, talents and plain
 * events. Each factory starts from createBlank, which makes the row, stamps the turn and sets the
 * reference fields to -1, and then overwrites the fields its event uses. When no row can be made
 * the factories answer null, so callers must check. rollOperationText works on an existing entry
 * instead: it reads the stored kind and skill, rewrites the subtitle by outcome and draws a random
 * headline from the flavour table. Kind and skill therefore have to be set before it is called.
 */
#include "rules/KVEShipsLogModel.h"

#include "models/KVECharacterAwardModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEUnlock2Model.h"
#include "models/RowText.h"
#include "rules/AwardTexts.h"
#include "rules/GameLabels.h"
#include "models/GameRandom.h"
#include "rules/RumorTexts.h"

namespace {

// Event kinds the texts depend on.
const int kGoodTrait = 16;
const int kConflict = 36;
const int kNews = 18;
const int kTalentUsed = 8;
// Awards and unlocks are both stored under this kind, so the kind alone does not tell them apart.
const int kAchieved = 37;

// One list of flavour lines for a skill: the entry kinds it serves (none:
// every kind the skill's earlier lists do not name) and its lines, drawn
// from 1 to the number of lines.
const int kMaxLines = 8;
// Filled by aggregate initialization, so kinds and lines left out of a table entry become 0 and
// null. The functions below rely on that to find where the data ends.
struct FlavourList {
    int skill;
    // A first value of 0 makes the list a catch-all for its skill.
    int kinds[2];                  // 0 = unused
    // A list that uses all eight places has no closing null, as with the first list of skill 13.
    const char* lines[kMaxLines];  // null after the last line
    int lineCount() const {
        // Counts up to the first null or the array's end. The bound has to be tested before the
        // line is read, or a full list would be read past its last element.
        int n = 0;
        while (n < kMaxLines && lines[n] != nullptr) ++n;
        return n;
    }
    // The test of the second kind against 0 keeps an unused place from matching: without it, the
    // list for kind 27 alone would also serve an entry of kind 0.
    bool serves(int kind) const { return kinds[0] == 0 || kinds[0] == kind || (kinds[1] != 0 && kinds[1] == kind); }
};

// Order matters within a skill: the search takes the first list that serves the kind, so the
// catch-all must come last or it would hide the lists after it. A new special list goes before its
// skill's catch-all.
const FlavourList kFlavour[] = {
    {5,
     {22, 23},
     {"Operational drills corrected major risk", "Successful battle readiness drills",
      "Drilled crew avoided airlock accident", "Operational drills uncovered major training issue",
      "Well-trained crew avoided compartment fire", "Crew drills uncover training deficiencies"}},
    {5,
     {0, 0},
     {"Failed crew drills result in accident", "Combat readiness exercise ended in injuries",
      "Poorly planned crew drills caused a fire", "Improperly trained crew misused airlock",
      "Material safety failure caused spill", "Accident during crew shift change"}},
    {7,
     {25, 26},
     {"Smooth ride down to landing zone", "Avoided orbital debris", "Bypassed gravitational turbulence",
      "Routed around ionized atmo", "Avoided orbital meteoroid", "Dodged atmospheric disturbance"}},
    {7,
     {27},
     {"Rough turbulence shook crew and battered ship", "Ionized atmo rattled crew and battered ship",
      "Ship struck by micro-metorites", "Gravitational disturbance rattled ship", "Collision with orbital wreckage",
      "Orbital debris struck ship"}},
    {7,
     {22, 23},
     {"Dodged interstellar meteoroids", "Avoided icy debris", "Dodged interstellar debris", "Avoided comet coma debris",
      "Evaded stellar meteoroids", "Dodged rocky debris"}},
    {7,
     {0, 0},
     {"Ship clipped by icy debris", "Ship struck by rocky debris", "Ship collided with meteoroid",
      "Ionized particles battered ship", "Meteoroids strike ship", "Ship scorched by radiation"}},
    {8,
     {22, 23},
     {"Avoided airlock accident", "Extinguished fire in compartment", "Safe and efficient work shift",
      "Void Reactor containment field maintained", "Compartment seals repaired", "Reactor field refuel successful",
      "Sealed compartment leak"}},
    {8,
     {0, 0},
     {"Electrical fire during ship maintenance", "Airlock accident", "Accident with a power-loader",
      "Accident in Void Engine vent field", "Life support malfunction", "Dangerous ice build up damaged airlock",
      "Loss of artificial atmosphere"}},
    {10,
     {22, 23},
     {"Uncovered and fixed faulty component", "Averted explosion by repairing component",
      "Void Engine maintenance successful", "Hyperwarp Drive fault repaired", "Detected and addressed faulty airlock",
      "Successful retrofit prevents fault"}},
    {10,
     {0, 0},
     {"Overloaded component exploded", "Poorly maintained component detonated", "Bulkhead failure vents compartment",
      "Dangerous airlock failure", "Static discharge triggers explosion", "Incorrectly connected component exploded"}},
    {11,
     {30},
     {"Ship shield held up through radiation storm", "Dodged deadly radiation wave",
      "Early detection of radiation wave prevented damage", "Skillful shielding protected ship",
      "Skillful sensory work protected ship", "Avoided worst ravages of radiation storm"}},
    {11,
     {32},
     {"Waves of radiation brutalize ship", "Merciless radiation ravages ship", "Radiation scourges ship compartments",
      "Radiation storm decimates ship", "Radiation waves overwhelm shielding",
      "Radiation storm overpowers ship shielding"}},
    {11,
     {22, 23},
     {"Prevented short-circuit and ship damage", "Emergency power reroute averted explosion",
      "Engine containment prevents radiation leak", "Ice cleared from reactor field generator",
      "Ice cleared from engine field vent", "Circuit isolation avoided danger"}},
    {11,
     {0, 0},
     {"Short-circuit caused fire", "Void Engine containment failed", "Power overload caused compartment fire",
      "Ice build up caused explosion", "Void Engine protection circuits overloaded",
      "Overloaded array caused explosion"}},
    {12,
     {22, 23},
     {"Avoided asteroids in deep space", "Avoided asteroid belt in deep space", "Avoided comet swarm in deep space",
      "Plotted course past asteroid swarm", "Navigated around radiation cloud",
      "Avoided radiation cloud in deep space"}},
    {12,
     {0, 0},
     {"Navigated through asteroid belt", "Navigated into comet swarm", "Course too close to radiation wave",
      "Plotted course into asteroid belt", "Course too close to swarm of meteoroids",
      "Navigated into radiation cloud"}},
    {13,
     {22, 23},
     {"Medication and spice averted illness", "Discovered and purged space parasite", "Treated crew for fuel poisoning",
      "Treated crew for radiation sickness", "Treated bacterial infection among crew",
      "Treated crew injured in airlock accident", "Treated crew injured in explosion",
      "Early treatment purges viral agent"}},
    {13,
     {0, 0},
     {"Space parasite ravaged crew before caught", "Mysterious illness sickened crew",
      "Failed to treat flesh-eating viral agent", "Crew infected with a parasitic space worm",
      "Failed to treat crew injured in accident", "Unable to treat crew injured in airlock",
      "Mysterious illness sickened crew"}},
    {14,
     {22, 23},
     {"Officers prevented fight in the mess", "Officers prevented dangerous crew dispute",
      "Officers prevented airlock accident", "Bridge Officers detected crew mistake",
      "Bridge Officers corrected crew mistake", "Crew discipline maintained"}},
    {14,
     {0, 0},
     {"Lax safety protocols cause airlock accident", "Mysterious crew injuries",
      "Unexplained string of thefts ended in fight", "Poorly supervised crew cause explosion",
      "Unexplained chemical leak", "Mysterious fuel poisoning among crew", "Violence during crew shift change"}},
    {16,
     {22, 23},
     {"Avoided fight during gambling dispute", "Prevented trouble during a shift change",
      "Stopped theft among jealous crew", "Stopped violence among angry crew", "Avoided violence among angry crew",
      "Crew discipline maintained"}},
    {16,
     {0, 0},
     {"Crew discipline fails during fuel transfer", "Compartment damaged during a fight",
      "Unexplained compartment damage", "Sudden violence during shift change", "Unexpected violence among crew",
      "Gambling argument ended in fight"}},
};

// The list a test of that skill and kind draws from; null for a skill
// without flavour lines.
const FlavourList* flavourFor(int skill, int kind) {
    // For skill 7, kind 27 passes over the list for 25 and 26 and takes the next one; kind 24
    // matches none of the three special lists and ends at the catch-all. The result points into
    // the static table, so the caller must not free it.
    for (const FlavourList& list : kFlavour) {
        if (list.skill == skill && list.serves(kind)) return &list;
    }
    return nullptr;
}

}  // namespace

KVEShipsLogModel::~KVEShipsLogModel() = default;

// Common start of all the factories. The -1 values stand until a factory replaces them; a skill of
// -1, for instance, matches no flavour list, so such an entry keeps its headline in
// rollOperationText.
KVEShipsLogModel* KVEShipsLogModel::createBlank(int turn) {
    KVEShipsLogModel* entry = createRow<KVEShipsLogModel>();
    if (entry == nullptr) return nullptr;
    entry->setGameTurn(turn);
    entry->setDisplayTag(-1);
    entry->setSkillId(-1);
    entry->setCharacterId(-1);
    entry->setSavingTalents(-1);
    entry->setRefScope(-1);
    return entry;
}

// The trait is read without a null test, so it must exist. Its name and score are copied into the
// entry, which keeps no pointer to it.
KVEShipsLogModel* KVEShipsLogModel::createTraitEntry(int turn, const std::string& headline,
                                                     KVEGameCharacterTraitModel* trait, int kind) {
    KVEShipsLogModel* entry = createBlank(turn);
    if (entry == nullptr) return nullptr;
    entry->setLogEntry(headline);
    entry->setEntryTypeId(kind);
    // Any kind other than kGoodTrait gets the bad-trait icon, so a caller passing some other event
    // kind gets that picture too.
    entry->setIconName(kind == kGoodTrait ? "icon_event_trait.png" : "icon_event_trait_bad.png");
    entry->setSubtitle(rowFormat("Trait: %s", trait->getTraitName().c_str()));
    // The meaning of the reference type depends on the entry's kind: here it is the trait's score,
    // in a talent entry the action type, and in a news entry the caller's type.
    entry->setRefType(trait->getTraitScore());
    return entry;
}

// Words the entry as a beginning or an ending, depending on the conflict's last turn compared with
// the given one. The faction ahead on score is named first in both cases.
KVEShipsLogModel* KVEShipsLogModel::createConflictEntry(int turn, KVEGameConflictModel* conflict) {
    KVEShipsLogModel* entry = createBlank(turn);
    if (entry == nullptr) return nullptr;
    // A tie goes to the second faction.
    const bool firstLeads = conflict->getFactionScore() > conflict->getFactionScore2();
    // Ids and scores are swapped by the same flag, so each score stays with its faction. With
    // scores 40 and 55 the second faction becomes leader with 55 and the first becomes trailer
    // with 40.
    const int leader = firstLeads ? conflict->getFactionId() : conflict->getFactionId2();
    const int leaderScore = firstLeads ? conflict->getFactionScore() : conflict->getFactionScore2();
    const int trailer = firstLeads ? conflict->getFactionId2() : conflict->getFactionId();
    const int trailerScore = firstLeads ? conflict->getFactionScore2() : conflict->getFactionScore();
    const int type = conflict->getConflictType();
    const bool beneficial = type == 5 || type == 6;  // alliance, trade alliance
    const int ending = conflict->getTurnEnding();
    // An ending of -1 means no end is set. The ending turn itself already counts as over: at turn
    // 100, an ending of 101 is still running and one of 100 has ended.
    if (ending == -1 || ending > turn) {
        // Both formats take exactly one name, so the choice between them can sit inside the call;
        // a changed wording must keep that single placeholder.
        entry->setLogEntry(rowFormat(beneficial ? "A beneficial %s has been formed" : "A %s Conflict has begun",
                                     conflictTypeName(type)));
        entry->setSubtitle(rowFormat("%s and %s", factionShortName(leader), factionShortName(trailer)));
    } else {
        entry->setLogEntry(rowFormat("%s Conflict has ended", conflictTypeName(type)));
        // Here both formats expect the leader first and the trailer second.
        entry->setSubtitle(rowFormat(beneficial ? "%s emerged stronger than %s" : "%s defeated %s",
                                     factionShortName(leader), factionShortName(trailer)));
        // Scores are given only once the conflict is over; a running one gets no detail line from
        // this method.
        entry->setDetail(rowFormat("%s scored %d versus %s's %d", factionShortName(leader), leaderScore,
                                   factionShortName(trailer), trailerScore));
    }
    entry->setEntryTypeId(kConflict);
    entry->setIconName(conflictTypeIcon(type));
    return entry;
}

// The texts are stored as they come, not used as formats, so a percent sign in them does no harm.
// No icon is set here, and a caller that wants one has to add it to the returned entry.
KVEShipsLogModel* KVEShipsLogModel::createNewsEntry(int turn, const std::string& title, const std::string& text,
                                                    const std::string& detail, int scope, int type) {
    KVEShipsLogModel* entry = createBlank(turn);
    if (entry == nullptr) return nullptr;
    entry->setLogEntry(title);
    entry->setSubtitle(text);
    entry->setDetail(detail);
    entry->setEntryTypeId(kNews);
    entry->setRefScope(scope);
    entry->setRefType(type);
    return entry;
}

// Everything shown is derived from the award's type id and stored as text. Neither the character
// id nor the references are filled in, so they stay at -1 and the entry does not lead back to the
// award row.
KVEShipsLogModel* KVEShipsLogModel::createAwardEntry(int turn, KVECharacterAwardModel* award) {
    KVEShipsLogModel* entry = createBlank(turn);
    if (entry == nullptr) return nullptr;
    const int awardId = award->getAward_type_id();
    entry->setLogEntry(awardName(awardId));
    entry->setEntryTypeId(kAchieved);
    entry->setSubtitle("Award Achieved");
    entry->setIconName("icon_event_award.png");
    entry->setDetail(awardRequirementText(awardId, true));
    return entry;
}

// Works like the award entry, but the lock id also picks the icon, and the name appears in both
// headline and subtitle.
KVEShipsLogModel* KVEShipsLogModel::createUnlockEntry(int turn, KVEUnlock2Model* unlock) {
    KVEShipsLogModel* entry = createBlank(turn);
    if (entry == nullptr) return nullptr;
    const int lockId = unlock->getLockId();
    entry->setLogEntry(rowFormat("Achieved %s", unlockName(lockId)));
    entry->setEntryTypeId(kAchieved);
    entry->setSubtitle(rowFormat("UNLOCKED %s", unlockName(lockId)));
    entry->setIconName(unlockIcon(lockId));
    entry->setDetail(rowFormat("%s on %s", unlockRequirementText(lockId), unlockDifficultyText(lockId)));
    return entry;
}

// The caller's prefix goes in front of the word Talent, so a prefix of "Saving" gives "Saving
// Talent: " and the name. An empty prefix leaves a leading space.
KVEShipsLogModel* KVEShipsLogModel::createTalentEntry(int turn, const std::string& headline, KVETalentModel* talent,
                                                      const std::string& prefix) {
    KVEShipsLogModel* entry = createBlank(turn);
    if (entry == nullptr) return nullptr;
    entry->setLogEntry(headline);
    entry->setEntryTypeId(kTalentUsed);
    // The format takes C strings, hence the c_str calls; the name returned by the talent lives
    // until the end of this statement, long enough for the formatting.
    entry->setSubtitle(rowFormat("%s Talent: %s", prefix.c_str(), talent->getTalentName().c_str()));
    // Replaces the blank's -1, tying the entry to the crew member who holds the talent.
    entry->setCharacterId(talent->getGameCharacterId());
    entry->setIconName(talent->iconPath());
    entry->setRefType(talent->getActionType());
    return entry;
}

// The general form, for events that need no more than a headline, a kind and a subheading. The
// skill is still -1 afterwards, so it must be set before rollOperationText can find a flavour
// line.
KVEShipsLogModel* KVEShipsLogModel::createEntry(int turn, const std::string& headline, int kind,
                                                const std::string& subheading) {
    KVEShipsLogModel* entry = createBlank(turn);
    if (entry == nullptr) return nullptr;
    entry->setLogEntry(headline);
    entry->setEntryTypeId(kind);
    entry->setSubtitle(subheading);
    return entry;
}

// Changes the given entry in place and expects it to be non-null. An entry of skill 7 and kind 27
// gets a failed-test subtitle and one of six rough-landing headlines. One of skill 8 and kind 23
// keeps its subtitle but still gets one of the seven lines listed for 22 and 23.
void KVEShipsLogModel::rollOperationText(KVEShipsLogModel* entry) {
    const int kind = entry->getEntryTypeId();
    const int skill = entry->getSkillId();
    // Subheading by outcome; a talent save keeps the line its producer wrote.
    if (kind == 24 || kind == 27 || kind == 32) {
        entry->setSubtitle(rowFormat("Failed %s Test", skillName(skill)));
    } else if (kind == 22 || kind == 25 || kind == 30) {
        entry->setSubtitle(rowFormat("%s Success", skillName(skill)));
    }
    // Headline by skill, independent of the subheading.
    const FlavourList* list = flavourFor(skill, kind);
    // The subtitle may already have been rewritten at this point; only the headline stays as it
    // was.
    if (list == nullptr) return;
    // The roll counts from 1, hence the minus 1 on the index below. Drawing from the counted lines
    // rather than kMaxLines keeps null places out of reach, and every list needs at least one line
    // for the roll to have a range.
    const int roll = randomFrom1(list->lineCount());
    entry->setLogEntry(list->lines[roll - 1]);
}
