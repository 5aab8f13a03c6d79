// One fighter standing on the crew combat screen: the crew member it stands
// for (our live crew member, or the enemy's row), its skeleton figure (the
// member's portrait where no skeleton could be built) standing on the
// node's origin, a stat box under its feet with name, health and morale
// bars, initiative, deflection and piercing, and what the effects display
// shows of it. The crew combat screen makes one per fighter, keeps them in its
// side dictionaries and its initiative list, and refreshes the stat box
// after every change of the member.
#pragma once

#include <string>

#include "engine/CCNode.h"
#include "game/advice/KVHoverCrewFighter.h"

namespace engine {
namespace extension {
class CCScale9Sprite;
}
class CCLabelBMFont;
class CCSprite;
class CCPoint;
class CCSize;
}  // namespace engine

class KVEGameCharacterModel;
class KVETalentModel;
class KVXHoverLayer;

namespace spine {
class SkeletonAnimation;
}

// Tags of the stat box's numbers.
constexpr int kFigureInitiativeTag = 1002;
constexpr int kFigureDeflectionTag = 1003;
constexpr int kFigurePiercingTag = 1004;
constexpr int kFigureInitiativeIconTag = 1006;
// Points the stat box hangs under a fighter's feet.
constexpr float kFigureStatBoxDrop = 9;

class KVCombatCharacterSprite : public engine::CCNode, public KVHoverCrewFighter {
public:
    // ---- Creation: the figure of a member in one fighter's place, drawn
    // at the screen's figure scale; figure is its skeleton (null: the
    // portrait stands in).
    // statHeight is the room of the stat box under the feet.
    static KVCombatCharacterSprite* create(KVEGameCharacterModel* member, const engine::CCSize& cellSize,
                                           float figureScale, float statHeight, spine::SkeletonAnimation* figure);
    bool initWithMember(KVEGameCharacterModel* member, const engine::CCSize& cellSize, float figureScale,
                        float statHeight, spine::SkeletonAnimation* figure);
    ~KVCombatCharacterSprite() override;

    // ---- Queries
    KVEGameCharacterModel* getMember() const { return member; }
    KVEGameCharacterModel* getCharacter() override { return member; }
    // The skeleton; null when the portrait stands in.
    spine::SkeletonAnimation* getFigure() const { return figure; }
    // The skeleton's own scale by the member's kind and skin.
    static float baseScaleOf(const KVEGameCharacterModel* member);
    // -1 ours, 1 the enemy's.
    int getSide() const;
    int getSlot() const;
    // Where words and numbers float over the fighter.
    engine::CCPoint overHead();
    // The top of the stat box under the feet (the name's row), in world
    // points; the feet when there is no box.
    float statBoxTop();
    // True when one of the member's active effects is that effect.
    bool hasEffect(int effectId) const;
    // "Blades", "MG" or "Pistol" by the first weapon's type; empty for others.
    std::string weaponClassText() const;
    // The talent the fighter is about to use; null none. Not retained: the
    // screen's talent lists keep it.
    KVETalentModel* getSelectedTalent() const { return selectedTalent; }
    void setSelectedTalent(KVETalentModel* talent) { selectedTalent = talent; }
    // Set while the player picks where the fighter moves.
    bool isMoveMode() const { return moveMode; }
    void setMoveMode(bool on) { moveMode = on; }

    // ---- What the effects display shows of the fighter
    int getEffectIconsShown() const { return effectIconsShown; }
    void setEffectIconsShown(int count) { effectIconsShown = count; }
    bool isPinnedShown() const { return pinnedShown; }
    void setPinnedShown(bool on) { pinnedShown = on; }
    bool isBleedShown() const { return bleedShown; }
    void setBleedShown(bool on) { bleedShown = on; }
    bool isStealthShown() const { return stealthShown; }
    void setStealthShown(bool on) { stealthShown = on; }
    bool isPoisonShown() const { return poisonShown; }
    void setPoisonShown(bool on) { poisonShown = on; }
    int getStunLevelShown() const { return stunLevelShown; }
    void setStunLevelShown(int level) { stunLevelShown = level; }

    // ---- Changes
    // Redraws the stat box from the member; deflection and piercing are
    // the armour's and first weapon's values plus the effect bonuses.
    void refreshStats();
    // Hangs what the initiative, deflection and piercing mean on their icons
    // in the stat box, in the hover group of the member's id (so that they
    // go with the fighter).
    void attachStatHovers(KVXHoverLayer* hoverLayer);
    // Starts or ends the looping pinned, poison, bleed, stealth and stun
    // animations by the member's effect totals.
    void playEffectLoops(bool stealthed);
    // Runs again the looping effect animations shown, after the figure's
    // tracks were set afresh.
    void replayEffectLoops();

private:
    void addPortrait(const engine::CCSize& cellSize);
    void addSkeleton(float figureScale);
    void addStatBox(const engine::CCSize& cellSize, float figureScale, float statHeight);
    // One looping effect: on (Run, looping) or off (End, once) when it changes.
    void loopEffect(bool& shown, bool active, int track, const char* name);
    void playStun(int stunned);
    void animate(int track, const std::string& name, bool loop);
    void fitRow(engine::CCLabelBMFont* row);
    void moveBar(engine::extension::CCScale9Sprite* bar, int kind, int& shown, int value, int maximum);

    KVEGameCharacterModel* member = nullptr;                 // retained; the fighter
    engine::extension::CCScale9Sprite* healthBar = nullptr;  // child of the stat box, tag 1000
    engine::extension::CCScale9Sprite* moraleBar = nullptr;  // child of the stat box, tag 1001
    int barLength = 0;                                       // the bars' length: 0.7 of the cell's width
    int shownHealth = 0;                                     // what the health bar shows
    int shownSpirit = 0;                                     // what the morale bar shows
    engine::CCLabelBMFont* initiativeLabel = nullptr;        // child; the initiative or "Penalty!"
    engine::CCLabelBMFont* deflectionLabel = nullptr;        // child; "%d%%"
    engine::CCLabelBMFont* piercingLabel = nullptr;          // child; "%d%%"
    engine::CCSprite* initiativeIcon = nullptr;              // child
    engine::CCSprite* deflectionIcon = nullptr;              // child
    engine::CCSprite* piercingIcon = nullptr;                // child
    spine::SkeletonAnimation* figure = nullptr;              // child; null when the portrait stands in
    float rowWidth = 0;                                      // room of a stat row
    float rowHeight = 0;                                     // height of a stat row
    KVETalentModel* selectedTalent = nullptr;                // not retained; null none
    bool moveMode = false;                                   // the player is choosing a move
    int effectIconsShown = 0;                                // active-effect icons on the screen
    bool pinnedShown = false;                                // looping effect animations running
    bool bleedShown = false;
    bool stealthShown = false;
    bool poisonShown = false;
    int stunLevelShown = 0;  // 0, 25, 50, 75 or 100: the stun last played
};
