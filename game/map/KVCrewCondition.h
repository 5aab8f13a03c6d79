// The crew's health, spirit and experience as the running game changes them:
// single members hurt, healed, cheered or discouraged, random members hit by
// a voyage's mishaps, the most wounded healed first, experience handed out
// (with the morale quirks of each member), the survival chance of a member
// at death's door and the special gear a dead member leaves behind. Each
// change updates the member in memory first, writes it to the save at once
// and keeps the ship sprite's condition counters in step. The region map
// scene forwards its crew operations here.
#pragma once

class KVEGameCharacterModel;
class KVEGameCharacterTraitModel;
class KVEShipsLogModel;
class KVMapShipSprite;
class KVRegionMap;

class KVCrewCondition {
public:
    explicit KVCrewCondition(KVRegionMap& map) : map(map) {}

    // Single members (the member must be aboard, but for raiseCrewSpirit and
    // giveCrewXp, which do nothing for a missing one).
    void loseCrewSpirit(int characterId, int amount);
    void raiseCrewSpirit(int characterId, int amount, bool shared);
    void damageCrewHealth(int characterId, int amount);
    void healCrew(int characterId, int amount);
    // Experience, changed by the member's morale code; the amount given.
    int awardExperience(KVEGameCharacterModel* member, int amount);
    int giveCrewXp(int characterId, int amount);

    // Random members of the crew (none with an empty crew). loseSpiritRandomCrew
    // answers the Morale lost in all, as the members' spirit fell.
    void woundRandomCrew(int count, int amount, bool randomize);
    int healMostWounded(int count, int amount, bool mostWoundedFirst);
    int loseSpiritRandomCrew(int amount, int count);
    int raiseLowestSpirit(int amount, int count, bool lowestFirst);
    int giveXpToRandomCrew(int amount, int picks);

    // A dead member's special weapons, armor and gear go to the ship's store;
    // answers the items moved.
    int recoverCrewGear(int characterId);
    // The survival chance in percent of a member at 0 health, met now: late
    // in a career it may use up the member's luck (trait 140).
    int crewTraitBonus(int characterId);
    // The same chance only looked at: no draw, nothing changed.
    int deathSaveChance(int characterId);

    // Spreads the experience of an award over the crew, then hands the entry
    // to the HUD's event list.
    void postLogEvent(KVEShipsLogModel* entry, bool now);

    // Counter upkeep after a member's spirit or health changed.
    static void spiritChanged(KVMapShipSprite* ship, int before, int after);
    static void healthChanged(KVMapShipSprite* ship, int before, int after);

private:
    KVMapShipSprite* ship();
    KVEGameCharacterModel* member(int characterId);
    KVEGameCharacterModel* randomMember();
    // A member knocked out instead of killed: back on its feet, stored.
    void reviveKnockedOut(KVEGameCharacterModel* member);
    int recoverItem(int itemId, int kind);
    int survivalChance(int characterId, bool mayUseUpLuck);
    void useUpLuck(KVEGameCharacterModel* target, KVEGameCharacterTraitModel* trait);

    KVRegionMap& map;
};
