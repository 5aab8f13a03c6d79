// One crew member of the running game (captain, officer, crewman, or a
// creature or machine in crew combat): the GameCharacter row joined with its
// Character row, plus the catalogue rows of its weapons, armor and gear, its
// kind and level rows, the summed bonuses of its jobs, its traits, combat
// talents, every effect on it and their sum. The crew queries fill the
// columns; the loaders then prepare the rest (catalogue rows, job bonus,
// effects, traits) in that order. Crew screens, crew combat and the voyage
// rules read its effective attributes and skills, limits, damage, morale and
// initiative, best combat position and automatic equipment from here.
#pragma once

#include <string>

#include "models/KVEGameCharacterModelBase.h"

namespace engine {
class CCArray;
class CCSprite;
}  // namespace engine
class KVEArmorModel;
class KVECharacterLevelModel;
class KVECharacterTypeModel;
class KVECrewDice;
class KVEEffectModel;
class KVEGameCharacterTraitModel;
class KVEGearModel;
class KVEJobModel;
class KVEMapPlanetModel;
class KVEMapZoneModel;
class KVERumorPlanetModel;
class KVERumorQuadrantModel;
class KVERumorZoneModel;
class KVETalentModel;
class KVEWeaponModel;
class KWGDataDb;

// The pictures of a crew portrait's layers ("characters/..." files; unused
// layers name the transparent picture) and whether the face is hidden.
struct KVEPortraitLayers {
    std::string face;
    std::string outfit;
    std::string overChest;
    std::string eyewear;
    std::string hat;
    std::string hatBehind;
    bool faceHidden = false;
};

class KVEGameCharacterModel : public KVEGameCharacterModelBase {
public:
    // Creation: an initialised, autoreleased member with an empty job bonus,
    // an empty effect sum and an empty trait list.
    static KVEGameCharacterModel* create();
    KVEGameCharacterModel();
    ~KVEGameCharacterModel() override;
    bool init() override;

    // Effective attributes: the stored value capped at 30 plus the effect
    // sum's bonus. The stored columns are what the update methods write.
    int getAttQuickness() const override;
    int getAttStrength() const override;
    int getAttFortitude() const override;
    int getAttWisdom() const override;
    int getAttCharisma() const override;
    int getAttResilience() const override;

#define KVE_ROW_FIELDS "models/columns/KVEGameCharacterModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // Effective attribute 1-6 (Strength, Quickness, Fortitude, Wisdom,
    // Charisma, Resilience) and skill 1-17 (stored + job bonus); 0 otherwise.
    virtual int getAttribute(int id) const;
    virtual int getSkill(int id) const;
    // The stored skill column 1-17, without the job bonus (0 for other ids);
    // the setter ignores other ids. Crew rolls write skills through these.
    int getStoredSkill(int id) const;
    void setStoredSkill(int id, int value);
    // The skill named by a "SKILLS_..." key; "SKILLS_GRENADES" is the best of
    // the three weapon skills, any other key 0.
    virtual int getSkillByKey(const std::string& key) const;

    // Related rows (retained; a setter releases the old one).
    KVEWeaponModel* getWeapon1() const {
        return m_weapon1;
    }
    void setWeapon1(KVEWeaponModel* weapon);
    KVEWeaponModel* getWeapon2() const {
        return m_weapon2;
    }
    void setWeapon2(KVEWeaponModel* weapon);
    KVEArmorModel* getArmor() const {
        return m_armor;
    }
    void setArmor(KVEArmorModel* armor);
    KVEGearModel* getGear1() const {
        return m_gear1;
    }
    void setGear1(KVEGearModel* gear);
    KVEGearModel* getGear2() const {
        return m_gear2;
    }
    void setGear2(KVEGearModel* gear);
    KVEGearModel* getGear3() const {
        return m_gear3;
    }
    void setGear3(KVEGearModel* gear);
    KVECharacterTypeModel* getCharacterType() const {
        return m_characterType;
    }
    void setCharacterType(KVECharacterTypeModel* type);
    KVEEffectModel* getEffectSum() const {
        return m_effectSum;
    }
    void setEffectSum(KVEEffectModel* sum);
    engine::CCArray* getTraits() const {
        return m_traits;
    }
    void setTraits(engine::CCArray* traits);
    KVECharacterLevelModel* getCurrentLevel() const {
        return m_currentLevel;
    }
    void setCurrentLevel(KVECharacterLevelModel* level);
    KVECharacterLevelModel* getNextLevel() const {
        return m_nextLevel;
    }
    void setNextLevel(KVECharacterLevelModel* level);
    engine::CCArray* getTalents() const {
        return m_talents;
    }
    void setTalents(engine::CCArray* talents);
    engine::CCArray* getEffects() const {
        return m_effects;
    }
    void setEffects(engine::CCArray* effects);
    KVEJobModel* getJobBonus() const {
        return m_jobBonus;
    }
    void setJobBonus(KVEJobModel* jobBonus);
    // Suitability count of combat position 0-3 (0 outside).
    int getSlotScore(int slot) const;

    // Loading: catalogue and level rows, then the sum of armor and gear effects.
    void loadDataModels(KWGDataDb& dataDb);
    void rebuildEffects(KWGDataDb& dataDb);
    // One more effect on the member (traits, temporary conditions).
    void addEffect(KVEEffectModel* effect);

    // Combat position and automatic equipment.
    int computeOptimalSlot();
    int equipDefaultGear(KWGDataDb& dataDb, engine::CCArray* talents, int groupId);
    // The weapon a talent attacks with, or null; a talent with a weapon of
    // its own reads it from the catalogue.
    KVEWeaponModel* weaponForTalent(const KVETalentModel* talent, KWGDataDb& dataDb) const;
    int attributeValueForWeapon(const KVEWeaponModel* weapon) const;
    int skillForTalent(const KVETalentModel* talent) const;
    // 21 to 40: how far a critical hit is scaled.
    int criticalRoll(KVECrewDice& dice) const;
    // The claws or jaws a xeno creature fights with; empty for other kinds.
    std::string naturalWeaponName() const;

    // Health and morale: limits, wounds, morale losses (by the effect sum's
    // morale code) and healing. takeDamage and loseSpirit answer the morale
    // lost; heal and restoreSpirit the limit.
    int getMaxHealth() const;
    int getMaxSpirit() const;
    int takeDamage(int amount, KVECrewDice& dice);
    int loseSpirit(int amount, KVECrewDice& dice);
    int heal(int amount);
    int restoreSpirit(int amount);

    // Initiative of crew combat.
    int getInitiativeMax() const;
    int getInitiativeMin() const;
    int getInitiativeBonus() const;
    void rollInitiative(KVECrewDice& dice);
    int spendInitiative(int cost);

    // Looks: the portrait built from layered pictures (mode 0, 1 or 2; mode 2
    // a cropped, shifted close-up, modes 0 and 2 mirrored). Without existing
    // answers a new portrait sprite; with one, re-skins it and answers null.
    virtual engine::CCSprite* buildPortrait(int mode, engine::CCSprite* existing);
    // The picture files of the portrait's layers, as buildPortrait uses them.
    KVEPortraitLayers portraitLayers() const;
    virtual bool isMale() const;
    // The line under the member's name: role, job and further jobs.
    std::string roleDescription(KWGDataDb& dataDb) const;
    // Skeletal animations crew combat plays for the member; the attack one
    // may draw from the shared generator.
    std::string standAnimationName() const;
    std::string attackAnimationName(const KVEWeaponModel* weapon) const;
    std::string buffAnimationName() const;
    std::string hitAnimationName() const;
    std::string missAnimationName() const;
    std::string deathAnimationName() const;

    // Remarks the member makes aloud: about one of its traits, the event in
    // the ship's quadrant, the planet it orbits or the zone it landed at. A
    // rumor row that is null or has id -1 counts as no rumor. The dice pick
    // the lines (the shared generator in play); the traits are picked with
    // CCArray::randomObject. Only traitChatter and zoneChatter can be empty.
    std::string traitChatter(KVECrewDice& dice) const;
    std::string quadrantChatter(const KVERumorQuadrantModel* quadrantRumor, KVECrewDice& dice) const;
    std::string orbitChatter(const KVEMapPlanetModel& planet, const KVERumorPlanetModel* planetRumor,
                             KVECrewDice& dice) const;
    std::string zoneChatter(const KVEMapZoneModel& zone, const KVERumorZoneModel* zoneRumor, KVECrewDice& dice) const;

    // Jobs and traits.
    bool hasJob(int jobType) const;
    // A further job the member holds takes the first free one of the second
    // and third job slots; the base job it is measured against takes none.
    void takeFurtherJob(int jobType, int baseJob);
    bool hasTrait(int traitId) const;
    KVEGameCharacterTraitModel* findTrait(int traitId) const;

private:
    int cappedPlusEffect(int stored, int effectBonus) const;
    // True when the member fights from the front positions (combat position).
    bool isFrontJob() const;

    KVEWeaponModel* m_weapon1 = nullptr;  // main weapon row; null until loaded
    KVEWeaponModel* m_weapon2 = nullptr;  // second weapon row; null until loaded
    KVEArmorModel* m_armor = nullptr;     // armor row; null until loaded
    KVEGearModel* m_gear1 = nullptr;      // gear rows; null until loaded
    KVEGearModel* m_gear2 = nullptr;
    KVEGearModel* m_gear3 = nullptr;
    KVECharacterTypeModel* m_characterType = nullptr;  // kind row; null until loaded
    KVEEffectModel* m_effectSum = nullptr;             // sum of every effect
    engine::CCArray* m_traits = nullptr;               // trait rows
    KVECharacterLevelModel* m_currentLevel = nullptr;  // level rows; null until loaded
    KVECharacterLevelModel* m_nextLevel = nullptr;
    engine::CCArray* m_talents = nullptr;    // combat talents; null when not in combat
    engine::CCArray* m_effects = nullptr;    // effect rows added; null until loaded
    KVEJobModel* m_jobBonus = nullptr;       // summed job skill bonuses
    int m_slotScores[4] = {-1, -1, -1, -1};  // per combat position; -1 before scoring
};
