#include "rules/StandingTexts.h"

#include "rules/RulesText.h"
#include "rules/TextTable.h"

namespace {

constexpr IdText kRelationWords[] = {
    {-100, "extremely hostile"},
    {-5, "extremely hostile"},
    {-4, "completely hostile"},
    {-3, "very hostile"},
    {-2, "hostile"},
    {-1, "suspicious"},
    {0, "cautious"},
    {1, "neutral"},
    {2, "friendly"},
    {3, "very friendly"},
    {4, "completely friendly"},
    {5, "extremely friendly"},
};

struct ReputationBand {
    int highest;  // the band holds every reputation up to this one
    const char* title;
};

// Tested in order; anything above the last band is a Hyperion Zore Hero.
constexpr ReputationBand kReputationBands[] = {
    {-102, "Legendary Crime Lord"},
    {-81, "Crime Lord"},
    {-71, "Criminal Mastermind"},
    {-61, "Marauder"},
    {-51, "Notorious Outlaw"},
    {-31, "Infamous Outlaw"},
    {-21, "Wanted Criminal"},
    {-16, "Criminal"},
    {-11, "Minor Criminal"},
    {-10, "Deviant"},
    {-5, "Agitator"},
    {-4, "Suspect"},
    {-3, "Troublemaker"},
    {0, "Neutral"},
    {1, "Guest"},
    {2, "Honored Guest"},
    {3, "Collaborator"},
    {4, "Friend"},
    {5, "Convert"},
    {9, "Novice"},
    {14, "Acolyte"},
    {19, "Senior Acolyte"},
    {29, "High Acolyte"},
    {39, "Dedicant"},
    {49, "High Dedicant"},
    {59, "Curator"},
    {69, "Senior Curator"},
    {79, "Consul"},
    {89, "High Consul"},
    {99, "Hero"},
    {119, "Hero Elite"},
    {149, "Zore Hero"},
    {199, "Legendary Hero"},
    {299, "Immortal Hero"},
    {399, "Exemplar"},
    {499, "Zore Hero Acolyte"},
    {799, "Zore Hero Dedicant"},
    {1099, "Zore Hero Curator"},
    {1399, "Zore Hero Consul"},
    {1699, "Zore Hero Princep"},
    {1999, "Zore Hero Centurion"},
    {2099, "Zore Hero Exemplar"},
    {2500, "Legendary Zore Hero"},
};

constexpr const char* kPermitNames[] = {nullptr, "Spice Trader", "Free Trader", "Full Trader", "Principal Trader"};

// Edicts 1 to 8; edict 9 is titled by the faction.
constexpr const char* kEdictTitles[] = {
    nullptr,        "Hunter",         "Bounty Hunter",  "Full Hunter",     "Senior Hunter",
    "Elite Hunter", "Archial Hunter", "Archnex Hunter", "Galactic Hunter",
};
constexpr int kHighestEdict = 9;

constexpr IdText kHighestEdictTitles[] = {
    {1, "Sword of Justice"}, {2, "Silverwasp"},   {3, "Crimson Seal"},
    {4, "Death Rose"},       {5, "Diamondspear"}, {6, "Bloodbadge"},
    {7, "Predator Seal"},    {8, "Primehawk"},    {9, "Archival Executioner"},
};

constexpr const char* kMilitaryRanks[] = {
    "Civilian",
    "Private",
    "Trooper",
    "Sergeant",
    "Legionnaire",
    "Legionnaire Major",
    "Commander",
    "Commander Major",
    "Executioner",
    "Royal Executioner",
    "Titan",
    "Titan Commander",
    "Exalted Titan Commander",
    "Elite Titan",
    "Elite Titan Commander",
    "Immortal Titan Trooper",
    "Immortal Titan Sergeant",
    "Immortal Titan Legionnaire",
    "Holy Executioner",
    "Holy Titan",
    "Exalted Holy Titan",
    "Principal Titan",
};

constexpr const char* kWarriorRanks[] = {
    "None",
    "Recruit",
    "Adept",
    "Zealot",
    "Warrior",
    "Dragoon",
    "Reaver",
    "Warrior Adept",
    "Clan Warrior",
    "Exalted Warrior",
    "Elite Warrior",
    "Dragoon Warrior",
    "Exalted Dragoon",
    "Elite Dragoon Adept",
    "Exalted Dragoon Warrior",
    "Immortal Dragoon Zealot",
    "Immortal Dragoon Warrior",
    "Immortal Dragoon Reaver",
    "Exemplar Dragoon",
    "Exemplar Dragoon Reaver",
    "Exemplar Dragoon Prince",
    "Exemplar Dragoon Lord",
};

constexpr int kWarriorStyle = 0;

}  // namespace

const char* relationWord(int disposition) {
    return textFor(kRelationWords, disposition, "ERROR");
}

const char* signedNumberText(int v) {
    return v > 0 ? frameTextFormat("+%d", v) : frameTextFormat("%d", v);
}

const char* reputationTitle(int reputation) {
    for (const ReputationBand& band : kReputationBands) {
        if (reputation <= band.highest) {
            return band.title;
        }
    }
    return "Hyperion Zore Hero";
}

const char* permitName(int permit) {
    const char* name = textAt(kPermitNames, permit, nullptr);
    return name != nullptr ? name : "None";
}

const char* hunterRankName(int edict, int factionId) {
    if (edict == kHighestEdict) {
        return textFor(kHighestEdictTitles, factionId, "Prime Hunter");
    }
    const char* title = textAt(kEdictTitles, edict, nullptr);
    return title != nullptr ? title : "None";
}

int rankTitleStyle(int factionId) {
    if (factionId == 0) {
        return -1;
    }
    return factionId >= 4 && factionId <= 11 ? kWarriorStyle : 1;
}

const char* factionRankTitle(int rank, int style) {
    return style == kWarriorStyle ? textAt(kWarriorRanks, rank, "None") : textAt(kMilitaryRanks, rank, "None");
}
