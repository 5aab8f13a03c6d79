// The popup that describes one fighter of a crew combat: name and level,
// faction and job, role and initiative, health and morale bars, and the
// effects and traits acting on it. It keeps no fighter: it holds the combat
// screen's sprite dictionary of one side and its fighter's key, and rebuilds
// its whole box from the live fighter every time it is shown. Crew combat
// makes one per target-selection button and one on demand for a fighter.
#pragma once

#include <map>
#include <string>

#include "db/KVDataActivity.h"
#include "ui/hovers/KVHover.h"

namespace engine {
class CCDictionary;
class CCNode;
}  // namespace engine

class KVEEffectModel;
class KVEGameCharacterModel;
class KVELinearLayerColumns;

// Tags of the rows the box holds.
constexpr int kKVHoverCrewHealthTag = 20000;
constexpr int kKVHoverCrewMoraleTag = 21000;
constexpr int kKVHoverCrewEffectsHeadingTag = 900;

class KVHoverCrew : public KVHover, public KVDataActivity {
public:
    // Creation: hidden, anchored at its upper left; null when it cannot be
    // made. keyNames maps hotkey ids to the labels of their keys.
    static KVHoverCrew* create(engine::CCDictionary* sprites, int spriteKey,
                               const std::map<int, std::string>& keyNames);
    virtual bool init(engine::CCDictionary* sprites, int spriteKey, const std::map<int, std::string>& keyNames);

    // The side's sprite dictionary (not retained) and the fighter's key.
    virtual engine::CCDictionary* getSpriteDictionary() { return m_sprites; }
    virtual void setSpriteDictionary(engine::CCDictionary* sprites) { m_sprites = sprites; }
    virtual int getSpriteKey() { return m_spriteKey; }
    virtual void setSpriteKey(int key) { m_spriteKey = key; }

    // Showing rebuilds the box from the fighter; a fighter gone from the
    // dictionary leaves the hover hidden.
    void setVisible(bool visible) override;

    // "Targeting Hotkey %s" with the label of the fighter's targeting key.
    std::string hotkeyLine(const KVEGameCharacterModel& fighter) const;
    // Whether the effect is listed for the fighter (undiscovered traits and
    // the other side's traits are not).
    static bool showsEffect(KVEGameCharacterModel& fighter, const KVEEffectModel& effect);

protected:
    KVHoverCrew() = default;

private:
    void buildContent(KVEGameCharacterModel& fighter);
    // Moves the box, anchored where the hover stands, whole into the window.
    void keepInWindow(engine::CCNode* box);
    engine::CCNode* buildHeader(KVEGameCharacterModel& fighter);
    void addEffectRows(KVELinearLayerColumns* layout, KVEGameCharacterModel& fighter);

    engine::CCDictionary* m_sprites = nullptr;  // not retained; the combat screen's
    int m_spriteKey = 0;                        // the fighter's key in m_sprites
    std::map<int, std::string> m_keyNames;      // hotkey id -> label of its key
};
