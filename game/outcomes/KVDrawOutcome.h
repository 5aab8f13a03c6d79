// The rules of a ship encounter that ended without a winner, apart from the
// draw screen: the crew talents that ended it (the smuggler's nod, a skip
// off the void), reputation by the encountered captain's hostility and kind
// (and with her allies or conflicts), experience, the draw counters, and the
// crew's morale (or experience against the xeno). Each step makes its draws
// in the order it always did, writes the save and reports its rows through
// KVOutcomeReports; what it asks of the running game goes through
// KVRunningGame, a rumor through KVOutcomeRumors. It includes no engine node
// and no UI header, so it runs on a launched game without a stage.
#pragma once

#include <string>

#include "game/combat/KVShipOutcomeSetup.h"

class KVECharacterRankModel;
class KVEGameCombatPendingModel;
class KVOutcomeReports;
class KVOutcomeRumors;
class KVRunningGame;
class KVXGameDataModel;
class KWGGameDb;

// How a draw counts against us, by the encountered captain's hostility.
enum class KVDrawKind { None, Hostile, Wary, Neutral, Friendly };

// What the draw works on; none of it is owned.
struct KVDrawSetup : KVShipOutcomeSetup {
    KVOutcomeRumors* rumors = nullptr;  // asked only when the smuggler's nod ended the encounter
};

class KVDrawOutcome {
public:
    explicit KVDrawOutcome(const KVDrawSetup& setup) : setup(setup) {}

    // The outcome of a hostility and captain kind; ownFactionShip tells an
    // encountered ship of our ship's faction whose rep with us is -9 or more.
    static KVDrawKind outcomeFor(int hostility, int aiType, bool ownFactionShip);

    // Everything the parting costs or earns, as the screen opens; true when
    // a crew talent ended the encounter.
    bool applyConsequences();
    // The turn's rumors move on once as the parting is first shown, after its
    // block is held.
    void stepRumors();

private:
    void endBySmugglersNod();
    void endByVoidSkip();
    // Steps 1 to 5 of the hostile and wary outcomes; true when anything ran.
    bool applyIdentityLoss(bool alliesToo, bool cooldownAlways);
    void applyHostileOutcome();
    void applyWaryOutcome();
    void applyNeutralOutcome();
    void applyFriendlyOutcome();
    void loseFactionReputation(KVECharacterRankModel* rank, int amount, bool report);
    void gainFactionReputation(KVECharacterRankModel* rank, int amount);
    void applyScores();
    void applyMoraleOrXenoExperience();
    void countScore(int scoreType);
    void addResult(const std::string& title, const std::string& text, const std::string& icon);

    KVDrawSetup setup;
    bool endedByTalent = false;  // a crew talent ended the encounter
};
