// What meeting a xeno ship does to the crew, once per encounter, as the
// encounter's preamble opens: the xenophobic lose morale and the fascinated
// gain it; then the crew's arrival talents may steady the others, teach them
// or record what is seen, and the crew as a whole loses morale unless a talent
// steadied it. Its draws come in the order the encounter always made them; it
// writes the save's rows (morale, experience, a record, the talents' turns,
// the fight's row marked as met) and reports each result row. No engine node
// and no UI header: it runs on a game without a stage.
#pragma once

#include <string>

#include "game/combat/KVShipOutcomeSetup.h"

class KVEGameCharacterModel;
class KVETalentModel;

class KVXenoArrival {
public:
    explicit KVXenoArrival(const KVShipOutcomeSetup& setup) : setup(setup) {}

    // Whether the fight's row is a xeno encounter the crew has not met yet.
    bool isDue() const;
    // The arrival's effects when due, the fight's row then marked as met;
    // true when it ran.
    bool applyOnce();

private:
    // The traits' share; its note for the result rows.
    std::string applyTraits();
    // A talent's result row text; empty when the talent does nothing here.
    std::string talentResult(KVETalentModel* talent, KVEGameCharacterModel* member, const std::string& note);
    void recordIntel(int intel);

    KVShipOutcomeSetup setup;
    int loss = 0;
    int affected = 0;
    bool moraleHandled = false;
    bool taught = false;
    bool recorded = false;
};
