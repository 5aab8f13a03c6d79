// The rules of one crew fight over the game's rows, apart from any screen:
// the fighters (their rows hold health, morale, initiative, slot, side,
// talents and effects) in their two lines of four slots and in turn order,
// the closing of a line's gaps, the hit roll and the damage of a hit
// (weapon, critical, piercing, soak, fire, plasma and radiation), morale
// damage, and whether the fight is won or lost. Each draw is made from the
// game's one generator in the order the fight's rules make them. The crew
// combat screen owns one and draws what it reports through its view; the
// rules tests and the crew combat benchmark run one alone.
#pragma once

#include <map>
#include <string>
#include <vector>

class KVCrewFightView;
class KVEEffectModel;
class KVEGameCharacterModel;
class KVETalentModel;
class KVEWeaponModel;
class KVXGameDataModel;
class KWGDataDb;
class KWGGameDb;

class KVCrewFight {
public:
    enum Outcome { Going, Won, Lost };
    // Slots a side; slot 0 is the front.
    static constexpr int kSlots = 4;

    KVCrewFight() = default;
    ~KVCrewFight();
    KVCrewFight(const KVCrewFight&) = delete;
    KVCrewFight& operator=(const KVCrewFight&) = delete;

    // ---- Set-up
    // The catalogue and save the rules read and write, and the game's
    // crew combat scale (null: 1).
    void useRows(KWGDataDb* dataDb, KWGGameDb* gameDb, KVXGameDataModel* gameData);
    // Who hears of each step; null nobody. Not retained.
    void setView(KVCrewFightView* view);
    // The fighter stands in its row's slot on its row's side, last in turn
    // order. Retained while it fights.
    void addFighter(KVEGameCharacterModel* fighter);

    // ---- The lines and the turn order
    // The fighter in a slot of a side (-1 ours, 1 the enemy's); null none.
    KVEGameCharacterModel* fighterAt(int side, int slot) const;
    int fighterCount(int side) const;
    bool onField(const KVEGameCharacterModel* fighter) const;
    const std::vector<KVEGameCharacterModel*>& turnOrder() const { return order; }
    // The higher initiative first, then the higher Resilience.
    static bool compareInitiative(const KVEGameCharacterModel* a, const KVEGameCharacterModel* b);
    void sortByInitiative();
    // Takes a fighter off its line and out of the turn order.
    void takeOff(KVEGameCharacterModel* fighter);
    // Each line's fighters step forward over the empty slots; answers those
    // that moved (their rows hold the new slots), ours first, front first.
    std::vector<KVEGameCharacterModel*> closeLines();
    // The mover ends in slot to and the partner (null: none) in the mover's
    // old slot, on the side's line.
    void swapSlots(int side, KVEGameCharacterModel* mover, KVEGameCharacterModel* partner, int to);
    // Won when the enemy's line is empty, lost when ours is.
    Outcome outcome() const;

    // ---- Talents' weapons and effects, read once a fight
    // The weapon a fighter uses with a talent (an empty row when none).
    KVEWeaponModel* weaponFor(KVEGameCharacterModel* attacker, KVETalentModel* talent);
    // The talent's effect plus its weapon's.
    KVEEffectModel* talentEffect(KVETalentModel* talent, KVEWeaponModel* weapon);
    // True when one of the fighter's effects carries that stealth bonus
    // (the marks of block, counter and Stealth Mode).
    static bool hasMark(const KVEGameCharacterModel* fighter, int stealthBonus);
    // Rebuilds the fighter's effect list and sum from its rows.
    void reloadEffects(KVEGameCharacterModel* fighter);

    // ---- Attacks
    // 1 hit, 0 tie, -1 miss or block.
    int rollHit(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* defender);
    // A hit on one target: morale damage of a morale attack, physical and
    // elemental damage, dealt; answers the damage dealt.
    int hitOnTarget(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target, bool& fell,
                    bool& pierced, bool& moraleDone);
    // The result line of a hit.
    void logHitResult(KVEGameCharacterModel* attacker, KVEGameCharacterModel* target, KVETalentModel* talent, int total,
                      bool pierced, bool fell);
    // True when the fighter's health fell below 1.
    bool dealDamage(KVEGameCharacterModel* fighter, int amount, bool pierced);
    // The spirit actually lost.
    int dealMoraleDamage(KVEGameCharacterModel* fighter, int amount);

private:
    int physicalDamage(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target,
                       bool& pierced);
    int elementDamage(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target);
    bool blocked(KVEGameCharacterModel* attacker, KVEGameCharacterModel* defender, KVEWeaponModel* weapon, int attack,
                 int defence);
    void floatOver(KVEGameCharacterModel* fighter, const std::string& text, int tone, float rise);
    void detail(const std::string& text);
    std::map<int, KVEGameCharacterModel*>* lineOf(int side);
    const std::map<int, KVEGameCharacterModel*>* lineOf(int side) const;

    KWGDataDb* dataDb = nullptr;                         // not retained
    KWGGameDb* gameDb = nullptr;                         // not retained
    KVXGameDataModel* gameData = nullptr;                // not retained; null: scale 1
    KVCrewFightView* view = nullptr;                     // not retained; null nobody
    std::vector<KVEGameCharacterModel*> order;           // retained; on the field, in turn order
    std::map<int, KVEGameCharacterModel*> ours;          // not retained (order holds them); by slot
    std::map<int, KVEGameCharacterModel*> theirs;        // not retained (order holds them); by slot
    std::map<KVETalentModel*, KVEWeaponModel*> weapons;  // retained values; by talent
    std::map<KVETalentModel*, KVEEffectModel*> effects;  // retained values; by talent
};
