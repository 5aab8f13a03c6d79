// A crew member's portrait layers and the animation names crew combat
// plays, against tables of cases.
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "RowTestSupport.h"
#include "engine/CCFileUtils.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEWeaponModel.h"
#include "models/GameRandom.h"

namespace modelstest {
namespace {

using CrewLooksTest = RowTest;

const char* const kEmpty = "characters/crew_outfit_overchest_empty.png";

KVEGameCharacterModel* person(int faceId, int crewSkinId, int skinAccessoryId) {
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    member->setFaceId(faceId);
    member->setCrewSkinId(crewSkinId);
    member->setSkinAccessoryId(skinAccessoryId);
    return member;
}

KVEWeaponModel* weapon(int id, int kind, const char* png = "") {
    KVEWeaponModel* row = KVEWeaponModel::create();
    row->setId(id);
    row->setWeaponType(kind);
    row->setPngPath(png);
    return row;
}

TEST_F(CrewLooksTest, PortraitLayersFromThePackedCodes) {
    struct Case {
        int face;
        int skin;
        int accessories;
        const char* faceFile;
        const char* outfit;
        const char* overChest;
        const char* hat;
        const char* hatBehind;
        const char* eyewear;
        bool faceHidden;
    };
    // Faces 4 and 104 have a cut for under a hat in the package; face 20 has
    // none and falls back to the plain face.
    const Case cases[] = {
        // hat 12, eyewear 7; a woman with face 104 wears the _alt cut
        {104, 3, 7012345, "characters/crew_fem_face_104_hat.png", "characters/crew_outfit_3.png", kEmpty,
         "characters/crew_fem_acc_12_hat.png", "characters/crew_fem_acc_12_hat_under.png",
         "characters/crew_fem_acc_7_eyewear_alt.png", false},
        // the same codes on a man: never _alt
        {4, 3, 7012345, "characters/crew_face4_hat.png", "characters/crew_outfit_3.png", kEmpty,
         "characters/crew_acc_12_hat.png", "characters/crew_acc_12_hat_under.png",
         "characters/crew_male_acc_7_eyewear.png", false},
        // hat 14 allows eyewear 1 and 2 only
        {4, 3, 5014000, "characters/crew_face4_hat.png", "characters/crew_outfit_3.png", kEmpty,
         "characters/crew_acc_14_hat.png", "characters/crew_acc_14_hat_under.png", kEmpty, false},
        {4, 3, 2014000, "characters/crew_face4_hat.png", "characters/crew_outfit_3.png", kEmpty,
         "characters/crew_acc_14_hat.png", "characters/crew_acc_14_hat_under.png",
         "characters/crew_male_acc_2_eyewear.png", false},
        // hat 3 hides face and eyewear
        {4, 3, 5003000, kEmpty, "characters/crew_outfit_3.png", kEmpty, "characters/crew_acc_3_hat.png", kEmpty, kEmpty,
         false},
        // hat 7 keeps the plain face and eyewear up to 2
        {120, 3, 1007000, "characters/crew_fem_face_120.png", "characters/crew_outfit_3.png", kEmpty,
         "characters/crew_fem_acc_7_hat.png", kEmpty, "characters/crew_fem_acc_1_eyewear_alt.png", false},
        // outfit 2009 is outfit 9 with its over-chest piece
        {4, 2009, 0, "characters/crew_face4.png", "characters/crew_outfit_9.png",
         "characters/crew_outfit_overchest_9.png", kEmpty, kEmpty, kEmpty, false},
        // 9036 is used whole and hides a man's face, not a woman's
        {4, 9036, 0, "characters/crew_face4.png", "characters/crew_outfit_9036.png", kEmpty, kEmpty, kEmpty, kEmpty,
         true},
        {110, 9036, 0, "characters/crew_fem_face_110.png", "characters/crew_outfit_9036.png", kEmpty, kEmpty, kEmpty,
         kEmpty, false},
        {110, 106, 0, "characters/crew_fem_face_110.png", "characters/crew_outfit_106.png",
         "characters/crew_outfit_overchest_106.png", kEmpty, kEmpty, kEmpty, false},
        // hats above 15 keep the eyewear and have no part behind the head
        {4, 1, 3020000, "characters/crew_face4_hat.png", "characters/crew_outfit_1.png", kEmpty,
         "characters/crew_acc_20_hat.png", kEmpty, "characters/crew_male_acc_3_eyewear.png", false},
        // no cut for under a hat: the plain face
        {20, 1, 3020000, "characters/crew_face20.png", "characters/crew_outfit_1.png", kEmpty,
         "characters/crew_acc_20_hat.png", kEmpty, "characters/crew_male_acc_3_eyewear.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.face) + " " + std::to_string(c.skin) + " " + std::to_string(c.accessories));
        const KVEPortraitLayers layers = person(c.face, c.skin, c.accessories)->portraitLayers();
        EXPECT_EQ(layers.face, c.faceFile);
        EXPECT_EQ(layers.outfit, c.outfit);
        EXPECT_EQ(layers.overChest, c.overChest);
        EXPECT_EQ(layers.hat, c.hat);
        EXPECT_EQ(layers.hatBehind, c.hatBehind);
        EXPECT_EQ(layers.eyewear, c.eyewear);
        EXPECT_EQ(layers.faceHidden, c.faceHidden);
    }
    EXPECT_TRUE(person(100, 1, 0)->isMale());
    EXPECT_FALSE(person(101, 1, 0)->isMale());
}

// The outfits the enemy crews of the crew fights are dressed in (the tables
// of crew types 1, 2 and 5, beside the drawn ones of the others) show a body
// on the portrait that stands in for a fighter's figure: one the package has
// no picture for is worn as the first outfit of its cut.
TEST_F(CrewLooksTest, EveryEnemyCrewOutfitShowsABody) {
    const int men[] = {3, 4, 6, 7, 8, 9, 10, 11, 13, 15, 16};
    const int women[] = {104, 105, 107, 108, 109, 110, 111, 112, 113, 114, 117};
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    for (const int* outfits : {men, women}) {
        for (size_t i = 0; i < std::size(men); ++i) {
            const int outfit = outfits[i];
            const KVEPortraitLayers layers = person(outfit > 100 ? 102 : 2, outfit, 0)->portraitLayers();
            EXPECT_TRUE(files->isFileExist(files->fullPathForFilename(layers.outfit.c_str())))
                << "outfit " << outfit << " shows " << layers.outfit;
        }
    }
    // Drawn outfits are worn as they are; the missing ones keep their cut.
    EXPECT_EQ(person(2, 9, 0)->portraitLayers().overChest, "characters/crew_outfit_overchest_9.png");
    EXPECT_EQ(person(2, 13, 0)->portraitLayers().outfit, "characters/crew_outfit_1.png");
    EXPECT_EQ(person(102, 113, 0)->portraitLayers().outfit, "characters/crew_outfit_101.png");
}

TEST_F(CrewLooksTest, ReactionsByKindAndMainWeapon) {
    struct Case {
        int kind;
        int weaponKind;  // 0: no main weapon
        const char* stand;
        const char* buff;
        const char* hit;
        const char* miss;
    };
    const Case cases[] = {
        {3, 2, "Stand", "Roar", "Hit", "Roar"},
        {6, 0, "Stand", "Roar", "Hit Slug", "Roar"},
        {4, 0, "Stand", "Miss", "Hit", "Miss"},
        {5, 0, "Stand", "Roar", "Hit", "Roar"},
        {7, 3, "Stand", "Buff", "Hit", "Miss"},
        {1, 2, "Stand weapon_lmg", "Buff Generic 2H", "Hit Generic 2H", "Miss Generic 2H"},
        {1, 3, "Stand weapon_pistol", "Buff Generic 1H", "Hit Generic 1H", "Miss Generic 1H"},
        {2, 4, "Stand weapon_sniper", "Buff Generic 2H", "Hit Generic 2H", "Miss Generic 2H"},
        {1, 5, "Stand weapon_snubber", "Buff Generic 2H", "Hit Generic 2H", "Miss Generic 2H"},
        {1, 1, "Stand weapon_blade_sabre", "Buff Generic 1H", "Hit Generic 1H", "Miss Generic 1H"},
        {1, 0, "Stand weapon_blade_sabre", "Buff Generic 1H", "Hit Generic 1H", "Miss Generic 1H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.weaponKind));
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->setCharacterId(c.kind);
        if (c.weaponKind != 0) member->setWeapon1(weapon(5, c.weaponKind, "weapon_lmg"));
        EXPECT_EQ(member->standAnimationName(), c.stand);
        EXPECT_EQ(member->buffAnimationName(), c.buff);
        EXPECT_EQ(member->hitAnimationName(), c.hit);
        EXPECT_EQ(member->missAnimationName(), c.miss);
        EXPECT_EQ(member->deathAnimationName(), "Death Stance2");
    }
}

TEST_F(CrewLooksTest, AttacksByKindWeaponAndOffHand) {
    setRandomSeed(3);
    struct Case {
        int kind;
        int jobType;
        int main;     // kind of the main weapon
        int offHand;  // kind of the second weapon, 0 none
        int attack;   // kind of the weapon the attack uses
        const char* name;
    };
    const Case fixedCases[] = {
        {1, 0, 1, 6, 1, "Attack Blade 3"},
        {1, 0, 3, 6, 3, "Attack Pistol2"},
        {1, 0, 3, 0, 3, "Attack Pistol"},
        {1, 0, 2, 0, 2, "Attack weapon_lmg"},
        {1, 0, 4, 0, 4, "Attack Sniper"},
        {1, 0, 5, 0, 5, "Attack Snubber"},
        {1, 0, 3, 0, 6, "Attack Blade 3"},
        {1, 0, 1, 0, 7, "Attack Grenade weapon_sabre"},
        {1, 0, 3, 0, 7, "Attack Grenade weapon_pistol"},
        {1, 0, 2, 0, 7, "Attack Grenade weapon_lmg"},
        {1, 0, 3, 0, 9, "Attack Pistol"},
        {5, 0, 0, 0, 0, "Attack1"},
        {6, 2008, 0, 0, 0, "Attack Spike"},
        {6, 2014, 0, 0, 0, "Attack Kiss"},
        {6, 2020, 0, 0, 0, ""},
        {7, 0, 0, 0, 3, "Attack Pistol"},
        {7, 0, 0, 0, 2, ""},
    };
    for (const Case& c : fixedCases) {
        SCOPED_TRACE(c.name);
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->setCharacterId(c.kind);
        member->setJobType(c.jobType);
        if (c.main != 0) member->setWeapon1(weapon(5, c.main, "weapon_lmg"));
        if (c.offHand != 0) member->setWeapon2(weapon(6, c.offHand));
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(member->attackAnimationName(c.attack == 0 ? nullptr : weapon(7, c.attack)), c.name);
        }
    }
    // A placeholder off-hand row (id -1) is no off-hand: the blade attack varies.
    KVEGameCharacterModel* swordsman = KVEGameCharacterModel::create();
    swordsman->setCharacterId(1);
    swordsman->setWeapon2(weapon(-1, 6));
    std::string seen;
    for (int i = 0; i < 40; ++i) {
        const std::string name = swordsman->attackAnimationName(weapon(7, 1));
        if (seen.find(name) == std::string::npos) seen += name + ";";
    }
    EXPECT_NE(seen.find("Attack Blade 1"), std::string::npos);
    EXPECT_NE(seen.find("Attack Blade 3"), std::string::npos);
}

}  // namespace
}  // namespace modelstest
