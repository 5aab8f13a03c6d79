// The shipboard job tests of a voyage step: the pilot, ship operations,
// electronics and navigation crews against what the installed components
// demand, the officers in tactics, repair, command, medicine and
// intimidation against the step's danger, and the radiation storm. Each is
// an opposed roll of dice pools; a failure may be averted by a ready talent
// of the crew and otherwise fills the step's registers with hull damage,
// wounds, spirit loss and extra fuel and turns.
#pragma once

#include <string>

struct KVVoyageStep;
class KVEShipsLogModel;
class KVETalentModel;
class KVRegionMap;

class KVShipOperationTests {
public:
    explicit KVShipOperationTests(KVRegionMap& map) : map(map) {}

    // Runs the test of travel event 2 to 13 or 15; other events do nothing.
    void run(int event, KVVoyageStep& step);

private:
    struct Dice {
        int ourStrong;
        int ourStandard;
        int theirStrong;
        int theirStandard;
    };

    void staffingTest(int event, KVVoyageStep& step);
    void staffingFailure(int event, bool understaffed, const Dice& dice, KVVoyageStep& step);
    void officersTest(int event, KVVoyageStep& step);
    void officersFailure(int event, const Dice& dice, KVVoyageStep& step);
    void storm(KVVoyageStep& step);
    bool stormShielded();
    void stormTest(KVVoyageStep& step);
    // A ready talent of that action type averts the failure; true when one did.
    bool talentSaves(int talentType, KVVoyageStep& step);
    void postStormTalent(const std::string& headline, KVETalentModel* talent);
    static void writeDiceLine(KVEShipsLogModel* entry, int skill, const Dice& dice, bool medical);
    static void wound(KVVoyageStep& step, int count, int amount);
    static void discourage(KVVoyageStep& step, int count, int amount);
    int turn();
    int shipId();

    KVRegionMap& map;
};
