// The band across the top of the fight screens: the header picture and, on
// the ship fight, the shade along the top edge and both captains' health in
// stat bars under the header, ours on the left in green, the enemy's
// mirrored on the right in red.
#pragma once

namespace engine {
class CCLabelBMFont;
class CCNode;
class CCSprite;
class CCSize;
namespace extension {
class CCScale9Sprite;
}  // namespace extension
}  // namespace engine
class KVEGameCharacterModel;
class KWGInterfaceBuilder;

class KVCombatHeader {
public:
    // The header picture with its top centre at (x, top), added to parent.
    static engine::CCSprite* addPicture(engine::CCNode* parent, float x, float top);
    // The shade: the screen's width, the picture's own height, hung from the
    // top right corner.
    static void addShadow(engine::CCNode* parent, const engine::CCSize& size);

    // The ship fight's header over both captains' stat bars; a side without
    // a captain shows 0 of 100.
    void build(KWGInterfaceBuilder& builder, engine::CCNode* parent, const engine::CCSize& size,
               KVEGameCharacterModel* ourCaptain, KVEGameCharacterModel* enemyCaptain);
    // Brings the bars and labels to the captains' health when it changed
    // since they were last drawn.
    void refresh(KWGInterfaceBuilder& builder, KVEGameCharacterModel* ourCaptain, KVEGameCharacterModel* enemyCaptain);

    int getStatBarWidth() const { return statBarWidth; }
    engine::CCSprite* getHeader() const { return header; }
    engine::extension::CCScale9Sprite* getOurCaptainBar() const { return ours.bar; }
    engine::extension::CCScale9Sprite* getEnemyCaptainBar() const { return enemy.bar; }
    engine::CCLabelBMFont* getOurCaptainHpLabel() const { return ours.label; }
    engine::CCLabelBMFont* getEnemyCaptainHpLabel() const { return enemy.label; }

private:
    struct Side {
        engine::extension::CCScale9Sprite* bar = nullptr;
        engine::CCLabelBMFont* label = nullptr;
        int kind = 4;
        int health = -1;
        int maxHealth = -1;
    };
    void addSide(KWGInterfaceBuilder& builder, engine::CCNode* parent, const engine::CCSize& size, bool enemySide,
                 KVEGameCharacterModel* captain);
    void refreshSide(KWGInterfaceBuilder& builder, Side& side, KVEGameCharacterModel* captain);

    int statBarWidth = 0;
    engine::CCSprite* header = nullptr;
    Side ours;
    Side enemy;
};
