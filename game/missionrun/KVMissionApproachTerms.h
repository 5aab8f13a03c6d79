// The words and standing an approach builder reads off the mission run: our
// Rep with the zone's faction, the zone's spice hall, palace and exchange,
// the names of the segment's goods or person, of the mission's item and
// contact, the fees of bribes and whether we can pay them, and the zone's
// best-placed contact whose influence some rows offer. Every approach kind
// of a step (deliveries, pickups and hand-offs, passengers, prisoners,
// negotiations) builds its rows through it.
#pragma once

#include <string>

class KVZoneMissionRun;

// The skills and captain's attributes an approach row tests.
namespace KVApproachTest {
enum Skill {
    Tactics = 5,
    Stealth = 6,
    Repair = 10,
    Electronics = 11,
    Navigation = 12,
    Doctor = 13,
    Command = 14,
    Negotiate = 15,
    Intimidate = 16
};
enum Attribute { Strength = 1, Quickness = 2, Fortitude = 3, Wisdom = 4, Charisma = 5, Resilience = 6 };
}  // namespace KVApproachTest

// The pictures of plain approach rows.
namespace KVApproachIcon {
constexpr const char* SpiceGood = "clist_result_spice_good.png";
constexpr const char* SpiceWarn = "clist_result_spice_warn.png";
constexpr const char* RepGain = "clist_result_repgain.png";
constexpr const char* RepMixed = "clist_result_repmixed.png";
constexpr const char* RepLoss = "clist_result_reploss.png";
constexpr const char* Wait = "clist_result_wait.png";
constexpr const char* CrewCombat = "clist_result_crewcombat.png";
}  // namespace KVApproachIcon

// The words of a fight in the void, shared by every ship-battle row.
namespace KVApproachText {
constexpr const char* VoidBattle =
    "This battle will be won and lost in the void, where my skill as a commander, my ship, and my crew will be "
    "pitted against our enemy.";
}  // namespace KVApproachText

class KVMissionApproachTerms {
public:
    explicit KVMissionApproachTerms(KVZoneMissionRun& run);

    // ---- The zone and our standing there
    int rep() const;
    // Rep 26 and above: the zone's faction treats us as friends.
    bool wellKnown() const;
    bool spiceHall() const;
    bool palace() const;
    bool exchange() const;
    const char* zoneFaction() const;

    // ---- Names the rows use
    // The segment's words: its goods, passenger, prisoner or target.
    std::string segmentDesc() const;
    // The mission's item; empty when the mission has none.
    std::string itemName() const;
    std::string contactName() const;
    std::string contactTitle() const;

    // ---- Money: a fee is a share of the step's payment due, in single
    // precision; a bribe is offered only when our money is above it.
    std::string fee(float share) const;
    bool canPay(float share) const;

    // ---- The local contact: finds it, keeps it on the screen and answers
    // whether the zone has one.
    bool findLocalContact();
    // Its name and title, and the influence row that visits it.
    std::string localName() const;
    std::string localTitle() const;
    void addInfluenceRow(const char* title, const std::string& text, int optionId);

    // ---- The palace row of a handover under the law (at a zone with a
    // palace only): a political insult (option given) while the zone's
    // faction does not know us, a safer visit (option 59) once it does.
    void addPalaceHandoverRow(const char* insultTitle, int insultOption, const std::string& insultText,
                              const char* knownTitle, const std::string& knownText);

    // ---- The screen, for the rows themselves
    KVZoneMissionRun& screen() const { return run; }

private:
    KVZoneMissionRun& run;  // the screen whose rows are built
};
