/*
 * Turns the numbers of an effect row into one readable line, for ship effects and for character
 * effects. The two description functions deal with special ids first, then pass an EffectLine
 * through the add functions; these append pieces for the values that are set, and finish cuts the
 * last separator and hands the text over. The order of those calls is the order of the words on
 * screen, and it matters most for duration, which attaches to whatever was added before it. The
 * small public tests share their codes and digits with the descriptions, so both must change
 * together.
 */
#include "rules/EffectDescriptions.h"

#include "models/KVEEffectModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/RowText.h"
#include "rules/RulesText.h"

#include <climits>
#include <string>

namespace {

// Special-ability codes carried in an Effect row's stealthBonus.
constexpr int kCounterAttackCode = 1;
constexpr int kStealthCode = 10;
constexpr int kAutoBlockCode = 99;
// Unlike the codes above, this one is compared with the row's moraleCode.
constexpr int kMoraleNoXpChanceCode = 108;
// Gear at or above this break chance names it in its description.
constexpr int kShownBreakChance = 10;
// This effect is the initiative debt of an overspent turn, not a modifier set.
constexpr int kInitiativePenaltyEffect = 189;

// Builds one effect line piece by piece. Every piece is a printf format
// (so "%%" prints one "%") that ends in ", "; the separator left after the
// last piece is cut when the line is read.
class EffectLine {
public:
    // A piece of one value; pieces that print no number pass 0, which their
    // format ignores.
    void piece(const char* format, int value = 0) { m_text += rowFormat(format, value); }

    // positive for v >= 1, negative for v < 0 (with -v when magnitude is
    // set, the wording carrying the direction), nothing for 0; a null format
    // shows nothing for that sign.
    void signedPiece(int v, const char* positive, const char* negative, bool magnitude = false) {
        if (v >= 1) {
            piece(positive, v);
        } else if (v < 0 && negative != nullptr) {
            // With magnitude set, -20 under "Reduces Hyperwarp Jump time by %d%%" prints 20%, so
            // the direction is not stated twice.
            piece(negative, magnitude ? magnitudeOf(v) : v);
        }
    }

    // A timed effect: the turns are joined to the pieces before them.
    void duration(int activeTurns) {
        if (activeTurns < 1) {
            return;
        }
        // Without this cut the turns would follow a comma. "+5% Armor, " becomes "+5% Armor for 2
        // Turns, ", whose new separator lets more pieces follow.
        cutSeparator();
        piece(activeTurns == 1 ? " for %d Turn, " : " for %d Turns, ", activeTurns);
    }

    // To be called once, as the last step: it shortens m_text, so a second call would cut two
    // characters of the text itself. The pointer comes from frameText because m_text ends with the
    // line object.
    const char* finish() {
        cutSeparator();
        return frameText(m_text);
    }

private:
    void cutSeparator() {
        // Two characters go without a look at what they are, so a piece has to end in a comma and
        // a space. The size test keeps an effect without pieces empty, where the unsigned size() -
        // 2 would wrap to a huge length.
        if (m_text.size() >= 2) {
            m_text.resize(m_text.size() - 2);
        }
    }

    // Negating INT_MIN overflows int, which is undefined, so that one value is returned unchanged
    // and still negative.
    static int magnitudeOf(int v) { return v == INT_MIN ? v : -v; }

    std::string m_text;  // the pieces so far
};

bool isCraftEffectType(int effectType) {
    return effectType == 4 || effectType == 5 || effectType == 6;
}

// Effect type 5 is an effect the ship inflicts on itself.
const char* dotPositive(int effectType, const char* selfInflicted, const char* inflicted) {
    return effectType == 5 ? selfInflicted : inflicted;
}

// The rule packs independent flags into decimal digits: units equal to 1, tens not 0, and anything
// from 100 up. So 111 adds all three pieces, 10 only the launch one, and 100 only the last, since
// 100 % 100 is 0. A negative rule adds none, because its remainders are not positive.
void addTargetRules(EffectLine& line, int targetRule) {
    if (targetRule % 10 == 1) {
        line.piece("Protection from Damage to Engine component, ");
    }
    if (targetRule % 100 > 9) {
        line.piece("Inability to Launch Craft, ");
    }
    if (targetRule > 99) {
        line.piece("GAT Defenses can shoot down 1 Missile or Torpedo, ");
    }
}

// Positive values are damage per turn, negative ones a protection in percent. The widest merge is
// tested first, since three negative values with equal morale and crew would also pass the second
// test.
void addDamagePerTurn(EffectLine& line, const KVEShipEffectModel& effect) {
    int component = effect.getDotComponent();
    int morale = effect.getDotMorale();
    int crew = effect.getDotCrew();
    if (component < 0 && morale < 0 && crew < 0) {
        line.signedPiece(component, nullptr, "%d%% Protection against Crew, Morale and Component Dmg/Turn, ", true);
        return;
    }
    // Morale and crew both at -10 read as one "10% Protection against Crew and Morale Dmg/Turn";
    // -10 and -20 go on to separate pieces.
    if (morale < 0 && crew < 0 && morale == crew) {
        line.signedPiece(crew, nullptr, "%d%% Protection against Crew and Morale Dmg/Turn, ", true);
        return;
    }
    int type = effect.getEffectType();
    line.signedPiece(component, dotPositive(type, "Self-inflicts +%d Component Dmg/Turn, ", "+%d Component Dmg/Turn, "),
                     "%d%% Protection against Component Dmg, ", true);
    line.signedPiece(morale, dotPositive(type, "Self-inflicts +%d Morale Dmg/Turn, ", "+%d Morale Dmg/Turn, "),
                     "%d%% Protection against Morale Dmg, ", true);
    line.signedPiece(crew, dotPositive(type, "Self-inflicts +%d Crew Dmg/Turn, ", "+%d Crew Dmg/Turn, "),
                     "%d%% Protection against Crew Dmg, ", true);
}

void addShipModifiers(EffectLine& line, const KVEShipEffectModel& e) {
    int type = e.getEffectType();
    line.signedPiece(e.getReactorBonus(), "+%d Reactor Pts, ", "%d Reactor Pts, ");
    line.signedPiece(e.getEngineSafety(), "+%d Engine Safety (+6 bonus max), ", "%d Engine Safety, ", true);
    // The limits in these texts, such as 50% max, are wording only; the value is printed without
    // being clamped.
    line.signedPiece(e.getJumpTime(), "Increases Hyperwarp Jump time by %d%% (50%% max), ",
                     "Reduces Hyperwarp Jump time by %d%% (50%% max), ", true);
    line.signedPiece(e.getCraftMoveStatus(), "+%d%% to all Launched Craft (Dmg, Hit %%, Boarding), ",
                     "%d%% to all Launched Craft (Dmg, Hit %%, Boarding), ", true);
    line.signedPiece(e.getInitBonus(), "+%d Initiative, ", "%d Initiative, ");
    // The sign turns round in the wording: a cloak bonus of 15 reduces encounters by 15%, and -15
    // increases them by +15%.
    line.signedPiece(e.getCloakBonus(), "Reduces Ship Encounters by %d%% (60%% max), ",
                     "Increases Ship Encounters by +%d%% (60%% max), ", true);
    line.signedPiece(e.getBoardingBonus(), "+%d Boarding, ", "%d Boarding, ");
    line.signedPiece(e.getRangedAttackBonus(), "+%d%% Accuracy, ", "%d%% Accuracy, ");
    if (isCraftEffectType(type)) {
        line.signedPiece(e.getCraftAttackBonus(), "+%d%% to Hit Craft, ", "%d%% to Hit Craft, ");
    } else {
        line.signedPiece(e.getCraftAttackBonus(), "+%d%% Hit Chance, ", "%d%% Hit Chance, ");
    }
    line.signedPiece(e.getDamageBonus(), "+%d%% Standard Dmg, ", "%d%% Standard Dmg, ");
    line.signedPiece(e.getRadBonus(), "+%d%% Radiation Dmg, ", "%d%% Radiation Dmg, ");
    line.signedPiece(e.getVoidBonus(), "+%d%% Void Dmg, ", "%d%% Void Dmg, ");
    line.signedPiece(e.getCraftDamageBonus(), "+%d%% Dmg to Craft, ", "%d%% Dmg to Craft, ");
    line.signedPiece(e.getCritBonus(), "+%d%% Critical, ", "+%d%% Crit Vulnerability, ", true);
    line.signedPiece(e.getDefensiveBonus(), "+%d%% Defense, ", "%d%% Defense, ");
    if (type == 4) {
        line.signedPiece(e.getCraftDefenseBonus(), "+%d%% to Evade Craft Attacks, ", "%d%% to Dodge Craft Attacks, ");
    } else {
        line.signedPiece(e.getCraftDefenseBonus(), "+%d%% Craft Evasion, ", "%d%% Craft Evasion, ");
    }
    line.signedPiece(e.getDeflectionBonus(), "+%d%% Shield, ", "%d%% Shield, ");
    line.signedPiece(e.getArmorBonus(), "+%d%% Armor, ", "%d%% Armor, ");
    line.signedPiece(e.getMoveBonus(), "+%d Range Change, ", "%d Range Change, ");
    line.signedPiece(e.getEscapeBonus(), "+%d Escape, ", "%d Escape, ");
    line.signedPiece(e.getRadDamage(), "+%d Radiation Dmg, ", nullptr);
    line.signedPiece(e.getVoidDamage(), "+%d Void Dmg, ", nullptr);
    line.signedPiece(e.getRadRes(), "+%d Radiation Resist, ", "%d Radiation Resist, ");
    line.signedPiece(e.getVoidRes(), "+%d Void Resist, ", "%d Void Resist, ");
}

void addAttributes(EffectLine& line, const KVEEffectModel& e) {
    line.signedPiece(e.getAttQuickness(), "+%d Quickness, ", "%d Quickness, ");
    line.signedPiece(e.getAttFortitude(), "+%d Fortitude, ", "%d Fortitude, ");
    line.signedPiece(e.getAttStrength(), "+%d Strength, ", "%d Strength, ");
    line.signedPiece(e.getAttWisdom(), "+%d Wisdom, ", "%d Wisdom, ");
    line.signedPiece(e.getAttCharisma(), "+%d Charisma, ", "%d Charisma, ");
    line.signedPiece(e.getAttResilience(), "+%d Resilience, ", "%d Resilience, ");
}

// Melee and ranged figures that agree read as one "All" piece.
void addAccuracyAndDamage(EffectLine& line, const KVEEffectModel& e) {
    // Two zeros also count as equal and take this branch, where signedPiece prints nothing. Melee
    // 10 and ranged 10 give "+10% All Accuracy"; 10 and 5 give two pieces.
    if (e.getAttackBonus() == e.getRangedAttackBonus()) {
        line.signedPiece(e.getAttackBonus(), "+%d%% All Accuracy, ", "%d%% All Accuracy, ");
    } else {
        line.signedPiece(e.getAttackBonus(), "+%d%% Melee Accuracy, ", "%d%% Melee Accuracy, ");
        line.signedPiece(e.getRangedAttackBonus(), "+%d%% Ranged Accuracy, ", "%d%% Ranged Accuracy, ");
    }
    if (e.getDamageBonus() == e.getDamageMelee() && e.getDamageBonus() != 0) {
        line.signedPiece(e.getDamageBonus(), "+%d%% All Damage, ", "%d%% All Damage, ");
    } else {
        line.signedPiece(e.getDamageBonus(), "+%d%% Ranged Damage, ", "%d%% Ranged Damage, ");
        line.signedPiece(e.getDamageMelee(), "+%d%% Melee Damage, ", "%d%% Melee Damage, ");
    }
}

void addDamageAndDefense(EffectLine& line, const KVEEffectModel& e) {
    line.signedPiece(e.getFire(), "+%d Fire Damage, ", nullptr);
    line.signedPiece(e.getPlasma(), "+%d Plasma Damage, ", nullptr);
    line.signedPiece(e.getRad(), "+%d Radiation Damage, ", nullptr);
    line.signedPiece(e.getPoison(), "+%d Bio-Poison Damage, ", nullptr);
    line.signedPiece(e.getBleed(), "+%d Bleeding, ", nullptr);
    line.signedPiece(e.getPenBonus(), "+%d%% Armor Piercing, ", "%d%% Armor Piercing, ");
    line.signedPiece(e.getHardBonus(), "+%d%% Deflection, ", "%d%% Deflection, ");
    line.signedPiece(e.getCritBonus(), "+%d%% Critical, ", "%d%% Critical Chance, ");
    line.signedPiece(e.getDefensiveBonus(), "+%d%% Melee Defense, ", "%d%% Melee Defense, ");
    line.signedPiece(e.getDodgeBonus(), "+%d%% Ranged Defense, ", "%d%% Ranged Defense, ");
    line.signedPiece(e.getArmorBonus(), "+%d%% Armor, ", "%d%% Armor, ");
    line.signedPiece(e.getFireRes(), "+%d Fire Resist, ", nullptr);
    line.signedPiece(e.getPlasmaRes(), "+%d Energy (Plas/Rad) Resist, ", "%d Energy (Plas/Rad) Resist, ");
    line.signedPiece(e.getPoisonRes(), "+%d Bio-Poison Resist, ", "%d Bio-Poison Resist, ");
    line.signedPiece(e.getBleedRes(), "+%d Bleed Resist, ", "%d Bleed Resist, ");
    line.signedPiece(e.getPurgeChance(), "+%d%% To Resist Debuffs, ", nullptr);
}

bool hasAutoBlock(const KVEEffectModel& e) {
    return e.getCanBlock() || e.getStealthBonus() == kAutoBlockCode;
}

// stealthBonus holds one code at a time, so a row shows at most one of the abilities read from it,
// though the canBlock flag and the morale and pin pieces can add theirs beside it.
void addSpecialAbilities(EffectLine& line, const KVEEffectModel& e) {
    if (e.getMoraleCode() == kMoraleNoXpChanceCode) {
        line.piece("25%% chance of not gaining XP, ");
    }
    // Pinned has two meanings by sign: below 0 it is a resistance shown here, above 0 it pins the
    // target and is shown by characterEffectDescription.
    if (e.getPinned() < 0) {
        line.piece("Resists Pinned and Forced Movement, ");
    }
    if (hasCounterAttack(e)) {
        line.piece("Counter-attacks enemy attacker in front 2 rows, 50%% chance to end after each counter, ");
    }
    if (hasAutoBlock(e)) {
        line.piece("Auto-Blocks 75%% of all attacks, 50%% chance to end after each block, ");
    }
    if (isInStealth(e)) {
        line.piece("Engages Stealth Mode, +(10%% + Stealth) Critical, ");
    }
    int code = e.getStealthBonus();
    // For gear codes the effect type is the break chance in percent.
    bool showsBreakChance = e.getEffectType() >= kShownBreakChance;
    if (code >= 1000 && code <= 1999) {
        line.piece(showsBreakChance ? "Guaranteed to pass Death Save, %d chance to break after each use, "
                                    : "Guaranteed to pass Death Save, ",
                   e.getEffectType());
    }
    // Code 120 with effect type 25 ends in "25% chance to break after each use"; with effect type
    // 5 the shorter format is chosen, which prints no number and ignores the argument.
    if (code >= 100 && code <= 199) {
        line.piece(showsBreakChance
                       ? "When in first slot Auto-blocks 50%% of all attacks, %d%% chance to break after each use, "
                       : "When in first slot Auto-blocks 50%% of all attacks, ",
                   e.getEffectType());
    }
}

void addCraftModifiers(EffectLine& line, const KVEEffectModel& e) {
    line.signedPiece(e.getCraftAttackBonus(), "+%d%% Craft Hit Chance, ", "%d%% Craft Hit Chance, ");
    line.signedPiece(e.getCraftDefenseBonus(), "+%d%% Craft Evasion, ", "%d%% Craft Evasion, ");
    line.signedPiece(e.getMaintPointAvoid(), "+%d%% to Prevent Craft Maintenance Points, ",
                     "%d%% to Prevent Craft Maintenance Points, ");
}

}  // namespace

const char* shipEffectOwnerLabel(const KVEShipEffectModel& effect) {
    std::string name = effect.getEffectName();
    switch (effect.getEffectType()) {
    case 1:
        return frameTextFormat("%s (Crew)", name.c_str());
    case 2:
        return frameTextFormat("%s (Ship)", name.c_str());
    default:
        return frameText(name);
    }
}

const char* shipEffectDescription(const KVEShipEffectModel& effect) {
    if (effect.getId() == -1) {
        return "";
    }
    EffectLine line;
    addTargetRules(line, effect.getTargetRule());
    addShipModifiers(line, effect);
    addDamagePerTurn(line, effect);
    // Comes last, so that the turns join the final piece whichever function added it.
    line.duration(effect.getActiveTurns());
    return line.finish();
}

// Must stay the same test as in addTargetRules, or the text and this answer would disagree. The
// tens digit decides: 110 blocks the launch, 101 does not.
bool effectBlocksCraftLaunch(const KVEShipEffectModel& effect) {
    return effect.getTargetRule() % 100 > 9;
}

// omitPinAndStun drops only the pieces for a target that is pinned or stunned; the resistance to
// pinning still comes from addSpecialAbilities.
const char* characterEffectDescription(const KVEEffectModel& effect, bool omitPinAndStun) {
    if (effect.getId() == kInitiativePenaltyEffect) {
        return "Suffer Initiative Penalty next Turn (due to -10 spend)";
    }
    if (effect.getId() == -1) {
        return "";
    }
    EffectLine line;
    if (!omitPinAndStun) {
        // The pin runs on into the stun piece (or whatever follows).
        line.signedPiece(effect.getPinned(), "Pins Target and causes ", nullptr);
        // Pinned 1 and stunned 30 read "Pins Target and causes 30% Stun"; the pinned value itself
        // is not printed.
        line.signedPiece(effect.getStunned(), "%d%% Stun, ", nullptr);
    }
    addAttributes(line, effect);
    line.signedPiece(effect.getInitBonus(), "+%d Initiative, ", "%d Initiative, ");
    addAccuracyAndDamage(line, effect);
    addDamageAndDefense(line, effect);
    addSpecialAbilities(line, effect);
    // Placed before the craft modifiers, so the turns attach to the pieces above and the craft
    // pieces follow after a comma, as in "+5% Armor for 2 Turns, +10% Craft Evasion".
    line.duration(effect.getActiveTurns());
    addCraftModifiers(line, effect);
    return line.finish();
}

// A member's sum keeps only the block mark of the special abilities, so
// stealth and the counter-attack are read from the row's own code.
bool isInStealth(const KVEEffectModel& effect) {
    // An exact match, so a gear code such as 110 does not count as stealth.
    return effect.getStealthBonus() == kStealthCode;
}

bool hasCounterAttack(const KVEEffectModel& effect) {
    return effect.getStealthBonus() == kCounterAttackCode;
}
