// Automatic equipment, effect sums and talent weapons of a crew member,
// worked out against a catalogue with one equipment group of every kind.
#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "db/KVEDbKeys.h"
#include "db/KWGDataBaseDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "models/KVEArmorModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGearModel.h"
#include "models/KVEJobModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"

namespace {

// The group the tests equip from. Weapon 204 and armor 102 are in group 0 instead, so a machine
// that receives them did not get them through this group.
constexpr int kGroup = 9;

class CrewEquipmentTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        // Group 9 holds exactly one weapon of each type from 1 to 6, so the id a test reads back
        // tells which type was chosen.
        runSql(KWGDataBaseDb::workingCopyPath(), KVEDbKeys::data(),
               "INSERT INTO Weapon (_id, weaponType, groupId, initScore, weaponName) VALUES"
               " (91, 3, 9, 3, 'pistol'), (92, 6, 9, 2, 'off-hand'), (93, 1, 9, 2, 'blade'),"
               " (94, 2, 9, 4, 'rifle'), (95, 4, 9, 6, 'sniper'), (96, 5, 9, 3, 'snub'), (204, 2, 0, 4, 'machine');"
               "INSERT INTO Armor (_id, armorType, groupId, dodge, effectId, armorName) VALUES"
               " (81, 1, 9, 2, 6, 'basic'), (82, 2, 9, 0, 0, 'heavy'), (84, 4, 9, 4, 0, 'stealth'), (102, 1, 0, 0, 0, "
               "'plate');"
               "INSERT INTO Gear (_id, level, gearType, effectId, groupId, gearName) VALUES (71, 1, 1, 5, 9, 'a'), "
               "(72, 1, 1, 5, 9, 'b');"
               "INSERT INTO Talent (_id, talentType, talentLevel, targetType, skillType, jobType, cooldown, "
               "talentName) VALUES"
               " (18, 18, 1, 'ENEMY_CREW', 'SKILLS_MELEE', 0, 1, 'Slash'), (19, 19, 1, 'ENEMY_CREW', "
               "'SKILLS_LIGHT_FIREARMS', 0, 1, 'Shoot'),"
               " (20, 20, 1, 'ENEMY_CREW', 'SKILLS_HEAVY_FIREARMS', 0, 1, 'Fire'), (308, 308, 1, 'ENEMY_CREW', "
               "'SKILLS_HEAVY_FIREARMS', 0, 1, 'Blast'),"
               " (309, 309, 1, 'ENEMY_CREW', 'SKILLS_HEAVY_FIREARMS', 0, 1, 'Snipe');");
        // Opened only after the rows are written to the working copy, and closed before the base
        // fixture tears down.
        data.open(false);
    }
    void TearDown() override {
        data.close();
        KWGGameDbFixture::TearDown();
    }

    // Builds a member with no weapon or armor chosen, leaving those slots to automatic equipment.
    // The skills and job bonus are set before the models are loaded.
    KVEGameCharacterModel* member(int light, int melee, int heavy, int lightJobBonus) {
        KVEGameCharacterModel* m = KVEGameCharacterModel::create();
        m->setCharacterId(2);
        m->setSkLightFirearms(light);
        m->setSkMelee(melee);
        m->setSkHeavyFirearms(heavy);
        m->getJobBonus()->setSkLightFirearms(lightJobBonus);
        m->loadDataModels(data);
        return m;
    }
    // Gives 0 for an empty list, an id that none of the talents inserted above has.
    static int firstTalent(engine::CCArray* talents) {
        return talents->count() == 0 ? 0 : static_cast<KVETalentModel*>(talents->objectAtIndex(0))->getId();
    }

    KWGDataDb data;
};

TEST_F(CrewEquipmentTest, AutomaticWeaponsArmorAndBasicAttack) {
    // A weapon id of -1 stands for an empty slot. The two heavy rows differ only in optimalSlot: 0
    // gives weapon 96 with talent 308, 3 gives weapon 94 with talent 20. Basic armor's dodge of 2
    // gives 0.75 x 2 = 1.5, which is below Stealth 3 but not below 0, so only the last row wears
    // armor 84.
    struct Case {
        int light, melee, heavy, jobBonus, stealth, optimalSlot;
        int weapon1, weapon2, armor, talent;
    } cases[] = {
        {5, 0, 0, 1, 0, -1, 91, -1, 82, 19},  // pistol; a combat job that outclasses its evasion wears heavy armor
        {5, 0, 0, 0, 0, -1, 91, -1, 81, 19},  // no combat job keeps the basic armor
        {3, 3, 3, 1, 0, -1, 91, -1, 82, 19},  // equal skills start the light family
        {0, 6, 2, 1, 0, -1, 93, -1, 82, 18},
        {1, 0, 6, 1, 0, 0, 96, -1, 82, 308},  // heavy at the front takes the snub gun
        {1, 0, 6, 1, 0, 3, 94, -1, 82, 20},
        {5, 0, 0, 1, 3, -1, 91, -1, 84, 19},  // 0.75 x dodge 2 below Stealth 3: stealth armor
    };
    for (const Case& c : cases) {
        KVEGameCharacterModel* m = member(c.light, c.melee, c.heavy, c.jobBonus);
        // Stealth and slot are set after the models were loaded, so equipDefaultGear has to read
        // them at the time of its call.
        m->setSkStealth(c.stealth);
        m->setOptimalSlot(c.optimalSlot);
        engine::CCArray* talents = engine::CCArray::create();
        EXPECT_EQ(m->equipDefaultGear(data, talents, kGroup), 0);
        EXPECT_EQ(m->getWeapon1()->getId(), c.weapon1) << c.light << c.melee << c.heavy;
        EXPECT_EQ(m->getWeapon2()->getId(), c.weapon2) << c.light << c.melee << c.heavy;
        EXPECT_EQ(m->getArmor()->getId(), c.armor) << c.light << c.melee << c.heavy << c.stealth;
        EXPECT_EQ(firstTalent(talents), c.talent);
    }
}

TEST_F(CrewEquipmentTest, MeleeTalentsAddAnOffHandAndItsAttack) {
    KVEGameCharacterModel* m = member(5, 0, 0, 1);
    engine::CCArray* talents = engine::CCArray::create();
    KVETalentModel* cut = KVETalentModel::create();
    cut->setActionType(-1);
    cut->setJobType(3);
    // The member's melee skill is 0; this talent alone brings in the off-hand weapon.
    cut->setSkillType("SKILLS_MELEE");
    talents->addObject(cut);
    m->equipDefaultGear(data, talents, kGroup);
    EXPECT_EQ(m->getWeapon1()->getId(), 91);
    EXPECT_EQ(m->getWeapon2()->getId(), 92);
    // The talent added above plus one basic attack for each weapon. The off-hand's attack, 18,
    // comes ahead of the pistol's, 19.
    ASSERT_EQ(talents->count(), 3u);
    EXPECT_EQ(firstTalent(talents), 18);
    EXPECT_EQ(static_cast<KVETalentModel*>(talents->objectAtIndex(1))->getId(), 19);
}

TEST_F(CrewEquipmentTest, ChosenWeaponsStayButGetTheirAttackAndMachinesGetTheirKit) {
    KVEGameCharacterModel* chosen = KVEGameCharacterModel::create();
    // The ids are set before loadDataModels, which turns them into the models that
    // equipDefaultGear then finds in place.
    chosen->setWeapon1Id(95);
    chosen->setArmorId(81);
    chosen->loadDataModels(data);
    engine::CCArray* talents = engine::CCArray::create();
    chosen->equipDefaultGear(data, talents, kGroup);
    EXPECT_EQ(chosen->getWeapon1()->getId(), 95);
    EXPECT_EQ(chosen->getArmor()->getId(), 81);
    // The sniper rifle was not picked automatically, yet its own attack is still added to the
    // list.
    EXPECT_EQ(firstTalent(talents), 309);

    KVEGameCharacterModel* machine = member(9, 0, 0, 1);
    // Replaces the character id that member() set. With Light 9 and a job bonus an ordinary member
    // would get pistol 91 and armor 82; this id leads to the machine's weapon and armor, and no
    // basic attack is added.
    machine->setCharacterId(5);
    engine::CCArray* none = engine::CCArray::create();
    machine->equipDefaultGear(data, none, kGroup);
    EXPECT_EQ(machine->getWeapon1()->getId(), 204);
    EXPECT_EQ(machine->getWeapon2()->getId(), -1);
    EXPECT_EQ(machine->getArmor()->getId(), 102);
    EXPECT_EQ(none->count(), 0u);
}

TEST_F(CrewEquipmentTest, SharedItemEffectsCountOnceAndRebuildDropsAddedOnes) {
    KVEGameCharacterModel* m = KVEGameCharacterModel::create();
    m->setArmorId(81);
    m->setMove1Id(71);
    m->setMove2Id(72);
    m->loadDataModels(data);
    KVEEffectModel* extra = KVEEffectModel::create();
    // This effect is attached directly and belongs to no item, so a rebuild from the equipped
    // items must lose it. Were it kept, its 10 would show up in the Stunned sum checked below.
    extra->setStunned(10);
    m->addEffect(extra);
    m->rebuildEffects(data);
    // Counting effect 5 once for each gear item would make this 3.
    EXPECT_EQ(m->getEffects()->count(), 2u);  // effects 5 (both gear items) and 6 (armor)
    EXPECT_EQ(m->getEffectSum()->getStunned(), 1);
    EXPECT_EQ(m->getEffectSum()->getFire(), 3);
}

TEST_F(CrewEquipmentTest, WeaponForTalent) {
    KVEGameCharacterModel* m = KVEGameCharacterModel::create();
    m->setWeapon1Id(95);
    m->setWeapon2Id(92);
    m->loadDataModels(data);
    KVETalentModel* volley = KVETalentModel::create();
    volley->setSkillType("SKILLS_HEAVY_FIREARMS");
    // A heavy talent with two targets gets no weapon, although a heavy one is in the first slot;
    // with one target it gets that weapon.
    volley->setTargets(2);
    EXPECT_EQ(m->weaponForTalent(volley, data), nullptr);
    volley->setTargets(1);
    EXPECT_EQ(m->weaponForTalent(volley, data), m->getWeapon1());
    KVETalentModel* stab = KVETalentModel::create();
    stab->setSkillType("SKILLS_MELEE");
    // The first slot holds a sniper rifle, so the melee talent passes over it and takes the
    // off-hand weapon in the second.
    EXPECT_EQ(m->weaponForTalent(stab, data), m->getWeapon2());
    stab->setSkillType("SKILLS_LIGHT_FIREARMS");
    // Neither slot holds a light firearm, and no other weapon is offered in its place.
    EXPECT_EQ(m->weaponForTalent(stab, data), nullptr);
    // A weapon id on the talent itself is looked up in the catalogue: 93 is in neither slot but is
    // still returned. An id that cannot be found gives nullptr, so callers have to check the
    // result.
    stab->setWeapon(93);
    ASSERT_NE(m->weaponForTalent(stab, data), nullptr);
    EXPECT_EQ(m->weaponForTalent(stab, data)->getId(), 93);
    stab->setWeapon(999);
    EXPECT_EQ(m->weaponForTalent(stab, data), nullptr);
}

}  // namespace
