// What the crew combat hover reads of a fighter on the battlefield: the crew
// member it stands for. Crew combat's fighter sprites implement it beside
// their node base, so the hover finds them in the side's sprite dictionary.
#pragma once

class KVEGameCharacterModel;

class KVHoverCrewFighter {
public:
    virtual ~KVHoverCrewFighter() = default;

    // The fighter's crew member, held by the sprite; null when none.
    virtual KVEGameCharacterModel* getCharacter() = 0;
};
