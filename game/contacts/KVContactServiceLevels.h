// The levels of a contact's services as the captain stands now: each level's
// four figures (credits, the Personal Rep it burns, the Effective Rep and
// the contact's influence it needs) scaled by the contact's factors, whether
// it can be bought and why not, the level the captain holds, and the words
// the level track and the offer sheets show. The contact details screen
// makes one whenever it asks; it reads the rows it is given and changes
// nothing.
#pragma once

#include <string>

class KVEGameContactModel;
class KVECharacterRankModel;
class KVEMapZoneModel;

struct KVContactStanding {
    KVEGameContactModel* contact = nullptr;  // the contact; never null
    KVECharacterRankModel* rank = nullptr;   // the captain's row of the contact's faction; null none
    KVEMapZoneModel* zone = nullptr;         // the landed zone; null none
    int money = 0;                           // the game's credits
    int effectiveRep = 0;                    // the captain's Effective Rep with the contact
};

class KVContactServiceLevels {
public:
    explicit KVContactServiceLevels(const KVContactStanding& standing) : m_standing(standing) {}

    // ---- Figures of level L of kind k (0 outside the kind's levels)
    static int maxLevel(int kind);
    int creditCost(int kind, int level) const;
    int personalRepCost(int kind, int level) const;
    int requiredEffectiveRep(int kind, int level) const;
    int requiredInfluence(int kind, int level) const;

    // A price or cost less a discount in percent, in single precision as
    // the game charges it; more than 100 percent charges nothing.
    static int discounted(int amount, int percent);

    // ---- States
    int levelState(int kind, int level) const;
    // The grade held for edicts, ranks and permits; for the other kinds the
    // number of levels from 1 up that can be bought before the first that
    // cannot.
    int currentLevel(int kind) const;
    // The level a purchase of the kind would buy now: one grade above the one
    // held for edicts, ranks and permits, else the current level; at least 1.
    int purchaseLevel(int kind) const;

    // ---- Words
    std::string levelStateText(int kind, int level, int state) const;
    // The same reason as a sentence a player reads ("" for a level that can
    // be bought).
    std::string levelStateSentence(int kind, int level, int state) const;
    std::string levelName(int kind, int level) const;

private:
    int zoneMilitary() const;
    int zoneEconomy() const;
    int limitState(int kind, int level) const;

    KVContactStanding m_standing;
};
