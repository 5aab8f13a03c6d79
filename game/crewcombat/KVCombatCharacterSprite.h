// One fighter standing on the crew combat screen: the crew member it stands
// for (our live crew member, or the enemy's row) and its figure, drawn with
// the member's portrait art over a stat box with its name, health, morale
// and initiative. The crew combat screen makes one per fighter, keeps them
// in its side dictionaries and its initiative list, and refreshes the stat
// box after every change of the member.
#pragma once

#include "engine/CCNode.h"

namespace engine {
class CCLabelBMFont;
class CCPoint;
class CCSize;
}  // namespace engine

class KVEGameCharacterModel;

class KVCombatCharacterSprite : public engine::CCNode {
public:
    // ---- Creation: the figure of a member, fitted to one fighter's place.
    static KVCombatCharacterSprite* create(KVEGameCharacterModel* member, const engine::CCSize& cellSize);
    bool initWithMember(KVEGameCharacterModel* member, const engine::CCSize& cellSize);
    ~KVCombatCharacterSprite() override;

    // ---- Queries
    KVEGameCharacterModel* getMember() const { return member; }
    // -1 ours, 1 the enemy's.
    int getSide() const;
    int getSlot() const;
    // Where words and numbers float over the fighter.
    engine::CCPoint overHead();

    // ---- Changes
    // Redraws the stat box from the member.
    void refreshStats();

private:
    void addPortrait(const engine::CCSize& cellSize);
    void addStatBox(const engine::CCSize& cellSize);
    void fitRow(engine::CCLabelBMFont* row);

    KVEGameCharacterModel* member = nullptr;           // retained; the fighter
    engine::CCLabelBMFont* healthLabel = nullptr;      // child; "HP %d/%d"
    engine::CCLabelBMFont* moraleLabel = nullptr;      // child; "Morale %d/%d"
    engine::CCLabelBMFont* initiativeLabel = nullptr;  // child; the initiative or "Penalty!"
    float rowWidth = 0;                                // room of a stat row
    float rowHeight = 0;                               // height of a stat row
};
