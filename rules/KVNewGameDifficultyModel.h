// One difficulty as the new-game wizard carries it: the preset id, the scale
// factors and death rules that the launch writes into the new save's GameData
// and GameConfig rows, and the whole-percent copies the custom editor works on.
// Made by difficultyPreset (DifficultyPresets.h) or empty by create.
#pragma once

#include "engine/CCObject.h"

class KVNewGameDifficultyModel : public engine::CCObject {
public:
    // Creation: every field 0; autoreleased.
    static KVNewGameDifficultyModel* create();
    virtual bool init();

    // Fields, in the record's order.
    int getPreset() const { return m_preset; }
    void setPreset(int value) { m_preset = value; }
    double getGoldScale() const { return m_goldScale; }
    void setGoldScale(double value) { m_goldScale = value; }
    double getXpScale() const { return m_xpScale; }
    void setXpScale(double value) { m_xpScale = value; }
    double getLvlScale() const { return m_lvlScale; }
    void setLvlScale(double value) { m_lvlScale = value; }
    double getHostileIndex() const { return m_hostileIndex; }
    void setHostileIndex(double value) { m_hostileIndex = value; }
    double getCombatScale() const { return m_combatScale; }
    void setCombatScale(double value) { m_combatScale = value; }
    double getCrewCombatScale() const { return m_crewCombatScale; }
    void setCrewCombatScale(double value) { m_crewCombatScale = value; }
    int getBaseDeathChance() const { return m_baseDeathChance; }
    void setBaseDeathChance(int value) { m_baseDeathChance = value; }
    int getDefeatMode() const { return m_defeatMode; }
    void setDefeatMode(int value) { m_defeatMode = value; }

    // Whole-percent copies of the six factors for the custom editor.
    int getGoldScalePercent() const { return m_goldScalePercent; }
    void setGoldScalePercent(int value) { m_goldScalePercent = value; }
    int getXpScalePercent() const { return m_xpScalePercent; }
    void setXpScalePercent(int value) { m_xpScalePercent = value; }
    int getLvlScalePercent() const { return m_lvlScalePercent; }
    void setLvlScalePercent(int value) { m_lvlScalePercent = value; }
    int getHostileIndexPercent() const { return m_hostileIndexPercent; }
    void setHostileIndexPercent(int value) { m_hostileIndexPercent = value; }
    int getCombatScalePercent() const { return m_combatScalePercent; }
    void setCombatScalePercent(int value) { m_combatScalePercent = value; }
    int getCrewCombatScalePercent() const { return m_crewCombatScalePercent; }
    void setCrewCombatScalePercent(int value) { m_crewCombatScalePercent = value; }

    // The custom editor's conversions: factors to whole percent (truncated
    // toward zero) and back (percent / 100).
    void scalesToPercent();
    void percentToScales();
    // Brings every setting but the preset id to the range the editor keeps.
    void clampSettings();

protected:
    KVNewGameDifficultyModel() = default;

private:
    int m_preset = 0;              // 0 custom, 1 basic .. 7 impossible
    double m_goldScale = 0;        // factor on credit rewards
    double m_xpScale = 0;          // factor on experience rewards
    double m_lvlScale = 0;         // factor on enemy levels
    double m_hostileIndex = 0;     // factor on risks
    double m_combatScale = 0;      // player's dice in ship combat
    double m_crewCombatScale = 0;  // player's dice in crew combat
    int m_baseDeathChance = 0;     // death save in percent
    int m_defeatMode = 0;          // 0 crew, 1 officer, 2 captain permadeath
    int m_goldScalePercent = 0;    // the factors in whole percent; 0 until
    int m_xpScalePercent = 0;      // scalesToPercent
    int m_lvlScalePercent = 0;
    int m_hostileIndexPercent = 0;
    int m_combatScalePercent = 0;
    int m_crewCombatScalePercent = 0;
};
