// The new-captain record: what each priority buys, the failure icons of the
// priority list and whether a record may be launched, on ships and contacts
// made in memory and on the packaged professions.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/galaxy/GalaxyFixture.h"
#include "engine/CCArray.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "models/KVEContactModel.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEUnlock2Model.h"

namespace {

// These are the exact file names failIcon is expected to return. Budget means more is spent than
// allowed, points means something is still left to choose, ship means no usable ship, and lock
// means an unlock has not been earned; an empty string means nothing to report.
const char* const kBudget = "icon_ccfail_budget.png";
const char* const kPoints = "icon_ccfail_points.png";
const char* const kShip = "icon_ccfail_ship.png";
const char* const kLock = "icon_ccfail_lock.png";

// An unlockId of -1 means the ship needs no unlock. In these tests a startingShip of 1 can be
// launched with and 2 cannot, and an id of -1 counts as having no ship at all.
KVEShipTypeModel* makeShip(int id, int cost, int startingShip, int unlockId) {
    KVEShipTypeModel* ship = KVEShipTypeModel::create();
    ship->setId(id);
    ship->setStartShipCost(cost);
    ship->setStartingShip(startingShip);
    ship->setUnlockId(unlockId);
    return ship;
}

// The two gates work together: with unlockId -1 the contact passes only if startingContact is 1,
// an unlock that is not earned blocks even a starting contact, and an earned one lets in a contact
// whose startingContact is 0.
KVEContactModel* makeContact(int id, int startingContact, int unlockId) {
    KVEContactModel* contact = KVEContactModel::create();
    contact->setId(id);
    contact->setStartingContact(startingContact);
    contact->setUnlockId(unlockId);
    return contact;
}

// Values go in the order quickness, strength, fortitude, wisdom, charisma, resilience. All six
// must be given, since the indexing is unchecked.
void setAttributes(KVEGameNewCharacterModel* record, std::vector<int> values) {
    record->setAttQuickness(values[0]);
    record->setAttStrength(values[1]);
    record->setAttFortitude(values[2]);
    record->setAttWisdom(values[3]);
    record->setAttCharisma(values[4]);
    record->setAttResilience(values[5]);
}

}  // namespace

// The record needs the core database for unlocks and the game data for
// professions; the galaxy fixture's fresh home gives both.
class NewCaptainRecordTest : public GalaxyTest {
protected:
    // Puts the unlock row straight into the core database, where failIcon and isValid look it up
    // through the core pointer they are given. The lockId is what a ship's or contact's unlockId
    // is matched against.
    void earnUnlock(int lockId) {
        KVEUnlock2Model* unlock = KVEUnlock2Model::create();
        unlock->setLockId(lockId);
        unlock->setUnlockTypeId(1);
        core.insertUnlock2(unlock);
    }

    // A launchable captain: Attributes 4 (28 points over 8), Skills 3 (8
    // points), Contacts 4 (2 contacts), Ship 5 (160000), Experience 1,
    // profession 3, every allowance spent exactly.
    KVEGameNewCharacterModel* completeRecord() {
        // A new record has a contact allowance of 0 until a Contacts priority is set, so the two
        // contacts below would count as too many without the loop that follows.
        KVEGameNewCharacterModel* record = KVEGameNewCharacterModel::create();
        const int levels[][2] = {{KVNewGameCategoryAttributes, 4},
                                 {KVNewGameCategorySkills, 3},
                                 {KVNewGameCategoryContacts, 4},
                                 {KVNewGameCategoryShip, 5},
                                 {KVNewGameCategoryExperience, 1}};
        for (const auto& level : levels) {
            record->setPriority(level[0], level[1]);
        }
        // Spending is counted above the base: four 13s and two 12s sum to 76, less six times 8 is
        // 48, which leaves exactly the 28 points of priority 4.
        setAttributes(record, {13, 13, 13, 13, 12, 12});
        record->setSkPilot(5);
        record->setSkExplorer(3);
        // A ship only has to fit its budget, not use it up: 150000 against 160000 passes. Points
        // and contacts must match their allowances exactly.
        record->setShip(makeShip(7, 150000, 1, -1));
        // getContacts hands out the record's own array, so adding to it or removing from it
        // changes the record directly. The table test below depends on this.
        record->getContacts()->addObject(makeContact(1, 1, -1));
        record->getContacts()->addObject(makeContact(4, 1, -1));
        return record;
    }
};

TEST_F(NewCaptainRecordTest, FreshRecordStartsFromTheDefaultPriorities) {
    KVEGameNewCharacterModel* record = KVEGameNewCharacterModel::create();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getPriorityAttributes(), 4);
    EXPECT_EQ(record->getPrioritySkills(), 5);
    EXPECT_EQ(record->getPriorityContacts(), 3);
    EXPECT_EQ(record->getPriorityShip(), 2);
    EXPECT_EQ(record->getPriorityProfession(), 1);
    // Searching with rfind from position 0 can only match at the very start, so this is a prefix
    // test; the next check makes sure that some name follows the prefix.
    EXPECT_EQ(record->getName().rfind("Captain ", 0), 0u) << record->getName();
    EXPECT_GT(record->getName().size(), std::string("Captain ").size());
    EXPECT_EQ(record->getProfessionId(), 3);
    EXPECT_EQ(record->getAttributePoints(), 28);
    EXPECT_EQ(record->getAttributeBase(), 8);
    // Skills start at priority 5, which buys nothing, so a captain with no skills has already
    // spent the allowance and the Skills icon below is empty.
    EXPECT_EQ(record->getSkillPoints(), 0);
    EXPECT_EQ(record->getShipBudget(), 375000);
    // Contacts is not applied at creation.
    EXPECT_EQ(record->getContactAllowance(), 0);
    EXPECT_EQ(record->getAttCharisma(), 8);
    // Level 6 and experience 601 come from the career package for value 1, the default Experience
    // priority.
    EXPECT_EQ(record->getCaptainLevel(), 6);
    EXPECT_EQ(record->getCaptainExperience(), 601);
    ASSERT_NE(record->getContacts(), nullptr);
    EXPECT_EQ(record->getContacts()->count(), 0u);
    EXPECT_EQ(record->getShip(), nullptr);

    // All six attributes stand at the base of 8, so nothing is spent and all 28 points are still
    // open, which is why the icon asks for points.
    EXPECT_EQ(record->attributePointsSpent(), 0);
    EXPECT_EQ(record->failIcon(KVNewGameCategoryAttributes, &core), kPoints);
    EXPECT_EQ(record->failIcon(KVNewGameCategorySkills, &core), "");
    EXPECT_EQ(record->failIcon(KVNewGameCategoryExperience, &core), "");
    EXPECT_EQ(record->failIcon(KVNewGameCategoryShip, &core), kShip);
    // No contacts chosen matches the allowance of 0, so nothing is reported although the Contacts
    // priority already reads 3.
    EXPECT_EQ(record->failIcon(KVNewGameCategoryContacts, &core), "");
    // A category that does not exist gives an empty icon, not a failure.
    EXPECT_EQ(record->failIcon(9, &core), "");
    EXPECT_FALSE(record->isValid(&core, &data));
}

// What every priority buys. Skill points and the ship budget stay as they
// were for a priority outside 1 to 5; attributes and contacts do not.
TEST_F(NewCaptainRecordTest, EachPriorityBuysItsAllowance) {
    struct Case {
        int priority;
        int attributePoints, attributeBase, skillPoints, shipBudget, contactAllowance;
    };
    // Marker values that no priority buys. If one is read back, the setter left the field alone;
    // if not, it was overwritten.
    const int keptSkills = 77;
    const int keptBudget = 123456;
    // Outside 1 to 5 the attributes drop to 15 points over base 8, the same as priority 5, and the
    // contact allowance becomes 0.
    const Case cases[] = {
        {1, 52, 14, 23, 595000, 8},
        {2, 38, 14, 15, 375000, 6},
        {3, 30, 12, 8, 260000, 4},
        {4, 28, 8, 4, 200000, 2},
        {5, 15, 8, 0, 160000, 1},
        {0, 15, 8, keptSkills, keptBudget, 0},
        {6, 15, 8, keptSkills, keptBudget, 0},
        {9, 15, 8, keptSkills, keptBudget, 0},
        {-1, 15, 8, keptSkills, keptBudget, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("priority " + std::to_string(c.priority));
        KVEGameNewCharacterModel* record = KVEGameNewCharacterModel::create();
        record->setSkillPoints(keptSkills);
        record->setShipBudget(keptBudget);
        // The 99 must be replaced in every row, including those out of range, where 0 is expected.
        record->setContactAllowance(99);
        record->setPriority(KVNewGameCategoryAttributes, c.priority);
        record->setPriority(KVNewGameCategorySkills, c.priority);
        record->setPriority(KVNewGameCategoryShip, c.priority);
        record->setPriority(KVNewGameCategoryContacts, c.priority);
        // The priority itself is stored as given, even when it is out of range and buys nothing.
        EXPECT_EQ(record->getPriorityAttributes(), c.priority);
        EXPECT_EQ(record->getPrioritySkills(), c.priority);
        EXPECT_EQ(record->getPriorityShip(), c.priority);
        EXPECT_EQ(record->getPriorityContacts(), c.priority);
        EXPECT_EQ(record->getAttributePoints(), c.attributePoints);
        EXPECT_EQ(record->getAttributeBase(), c.attributeBase);
        EXPECT_EQ(record->getSkillPoints(), c.skillPoints);
        EXPECT_EQ(record->getShipBudget(), c.shipBudget);
        EXPECT_EQ(record->getContactAllowance(), c.contactAllowance);
    }
}

TEST_F(NewCaptainRecordTest, UnknownCategoryChangesNothing) {
    KVEGameNewCharacterModel* record = KVEGameNewCharacterModel::create();
    // Priority 1 is used because it would show: a category wrongly accepted would turn 28
    // attribute points into 52, 0 skill points into 23, the budget into 595000 or the contact
    // allowance into 8.
    for (int category : {0, 6, -1}) {
        record->setPriority(category, 1);
    }
    EXPECT_EQ(record->getAttributePoints(), 28);
    EXPECT_EQ(record->getSkillPoints(), 0);
    EXPECT_EQ(record->getShipBudget(), 375000);
    EXPECT_EQ(record->getContactAllowance(), 0);
    EXPECT_EQ(record->getCaptainLevel(), 6);
    EXPECT_EQ(record->getPriorityAttributes(), 4);
}

// Experience picks its career package row by value; 0 is the starter pack.
TEST_F(NewCaptainRecordTest, ExperienceValueSetsTheCareerPackage) {
    struct Case {
        int value;
        std::vector<int> package;  // captain job level ... officer experience
    };
    // Round brackets make ten elements of value 1; braces would make a vector holding 10 and 1.
    // Values outside 0 to 4 get this package.
    const std::vector<int> lowest(10, 1);
    const Case cases[] = {
        {0, {3, 801, 7, 3, 1, 2, 4, 1, 151, 276}},
        {1, {3, 601, 6, 2, 1, 2, 3, 1, 51, 151}},
        {2, {3, 276, 4, 2, 1, 2, 2, 1, 51, 51}},
        {3, {2, 151, 3, 1, 1, 1, 2, 1, 1, 51}},
        {4, {2, 51, 2, 1, 1, 1, 2, 1, 1, 51}},
        {5, lowest},
        {6, lowest},
        {-1, lowest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value));
        KVEGameNewCharacterModel* record = KVEGameNewCharacterModel::create();
        record->setPriority(KVNewGameCategoryExperience, c.value);
        EXPECT_EQ(record->getPriorityProfession(), c.value);
        // The order here must stay that of the table rows. For value 0 that reads as captain job
        // level 3, experience 801, level 7, then crew level 3, one talent, crew job level 2,
        // officer level 4, officer job level 1 and the two experience figures 151 and 276.
        const std::vector<int> package = {record->getCaptainJobLevel(), record->getCaptainExperience(),
                                          record->getCaptainLevel(),    record->getCrewLevel(),
                                          record->getCrewTalentCount(), record->getCrewJobLevel(),
                                          record->getOfficerLevel(),    record->getOfficerJobLevel(),
                                          record->getCrewExperience(),  record->getOfficerExperience()};
        EXPECT_EQ(package, c.package);
    }
}

TEST_F(NewCaptainRecordTest, AttributePriorityLeavesValuesUntilReset) {
    KVEGameNewCharacterModel* record = KVEGameNewCharacterModel::create();
    // Raising the priority moves the base from 8 to 14 but leaves the attributes at 8.
    record->setPriority(KVNewGameCategoryAttributes, 1);
    EXPECT_EQ(record->getAttStrength(), 8);
    // Six attributes, each 6 below the new base, give -36. A negative amount counts as points
    // left, not as an overspend.
    EXPECT_EQ(record->attributePointsSpent(), -36);
    EXPECT_EQ(record->failIcon(KVNewGameCategoryAttributes, &core), kPoints);

    // The reset brings each attribute up to the current base, so it has to come after the priority
    // change to have any effect here.
    record->resetAttributes();
    EXPECT_EQ(record->getAttQuickness(), 14);
    EXPECT_EQ(record->getAttResilience(), 14);
    EXPECT_EQ(record->attributePointsSpent(), 0);
    // All 52 points may go into one attribute: 66 passes, because only the total is compared with
    // the allowance. One more point in strength makes 53 and turns the icon to budget.
    setAttributes(record, {14 + 52, 14, 14, 14, 14, 14});
    EXPECT_EQ(record->failIcon(KVNewGameCategoryAttributes, &core), "");
    record->setAttStrength(15);
    EXPECT_EQ(record->failIcon(KVNewGameCategoryAttributes, &core), kBudget);
}

TEST_F(NewCaptainRecordTest, SkillIconsFollowThePointsSpent) {
    KVEGameNewCharacterModel* record = KVEGameNewCharacterModel::create();
    record->setSkMelee(1);
    EXPECT_EQ(record->failIcon(KVNewGameCategorySkills, &core), kBudget);  // priority 5 gives no points

    record->setPriority(KVNewGameCategorySkills, 4);
    // Priority 4 buys 4 points and melee has used one, so three are left to spend.
    EXPECT_EQ(record->failIcon(KVNewGameCategorySkills, &core), kPoints);
    // Skills count from zero with no base: melee 1, doctor 2 and navigation 1 make the 4 points.
    record->setSkDoctor(2);
    record->setSkNavigation(1);
    EXPECT_EQ(record->skillPointsSpent(), 4);
    EXPECT_EQ(record->failIcon(KVNewGameCategorySkills, &core), "");
}

TEST_F(NewCaptainRecordTest, UnspentShipBudget) {
    KVEGameNewCharacterModel* record = KVEGameNewCharacterModel::create();
    // Without a ship the result is 0, not the whole budget of 375000.
    EXPECT_EQ(record->unspentShipBudget(), 0);
    record->setShip(makeShip(7, 150000, 1, -1));
    // The default Ship priority 2 gives 375000, less 150000 leaves 225000.
    EXPECT_EQ(record->unspentShipBudget(), 225000);
    record->setShip(makeShip(3, 375000, 1, -1));
    EXPECT_EQ(record->unspentShipBudget(), 0);
    record->setShip(makeShip(9, 600000, 1, -1));
    // A ship dearer than the budget gives 0, where a plain subtraction would give -225000.
    EXPECT_EQ(record->unspentShipBudget(), 0);
}

// Every way a record can fall short, each a change to a complete record,
// with the verdict and the two icons that can report it.
TEST_F(NewCaptainRecordTest, ValidityAgainstATableOfRecords) {
    struct Case {
        const char* name;
        std::function<void(KVEGameNewCharacterModel*)> change;
        bool valid;
        std::string shipIcon, contactIcon;
    };
    // Several rows fix the order of the checks. A ship both locked and over budget shows the
    // budget icon, so price comes before the lock; for contacts it is the other way round, and a
    // contact that may not be chosen shows the lock even when the count is wrong too. A ship that
    // is not startable fails the verdict while its icon stays empty.
    const Case cases[] = {
        {"complete", [](KVEGameNewCharacterModel*) {}, true, "", ""},
        {"attribute point left", [](KVEGameNewCharacterModel* r) { r->setAttCharisma(11); }, false, "", ""},
        {"skill point too many", [](KVEGameNewCharacterModel* r) { r->setSkMelee(1); }, false, "", ""},
        {"no ship", [](KVEGameNewCharacterModel* r) { r->setShip(nullptr); }, false, kShip, ""},
        {"ship row missing", [](KVEGameNewCharacterModel* r) { r->setShip(makeShip(-1, 0, 1, -1)); }, false, kShip, ""},
        {"ship over budget", [](KVEGameNewCharacterModel* r) { r->setShip(makeShip(8, 160001, 1, -1)); }, false,
         kBudget, ""},
        {"ship at budget", [](KVEGameNewCharacterModel* r) { r->setShip(makeShip(8, 160000, 1, -1)); }, true, "", ""},
        {"ship not startable", [](KVEGameNewCharacterModel* r) { r->setShip(makeShip(9, 100000, 2, -1)); }, false, "",
         ""},
        {"ship locked", [](KVEGameNewCharacterModel* r) { r->setShip(makeShip(12, 100000, 1, 30)); }, false, kLock, ""},
        {"ship unlocked", [](KVEGameNewCharacterModel* r) { r->setShip(makeShip(12, 100000, 1, 31)); }, true, "", ""},
        {"ship locked over budget", [](KVEGameNewCharacterModel* r) { r->setShip(makeShip(12, 200000, 1, 30)); }, false,
         kBudget, ""},
        {"contact missing", [](KVEGameNewCharacterModel* r) { r->getContacts()->removeLastObject(); }, false, "",
         kPoints},
        {"contact too many", [](KVEGameNewCharacterModel* r) { r->getContacts()->addObject(makeContact(6, 1, -1)); },
         false, "", kBudget},
        {"no contacts allowed, none chosen",
         [](KVEGameNewCharacterModel* r) {
             // Priority 9 gives an allowance of 0, so the array must be emptied as well; the two
             // contacts already in it would exceed it.
             r->setPriority(KVNewGameCategoryContacts, 9);
             r->getContacts()->removeAllObjects();
         },
         true, "", ""},
        {"contact not a starting one, count wrong too",
         [](KVEGameNewCharacterModel* r) { r->getContacts()->addObject(makeContact(3, 0, -1)); }, false, "", kLock},
        {"contact locked",
         [](KVEGameNewCharacterModel* r) {
             // One contact is taken out first to keep the count at two, so that the icon can only
             // come from the lock.
             r->getContacts()->removeLastObject();
             r->getContacts()->addObject(makeContact(47, 1, 30));
         },
         false, "", kLock},
        {"contact unlocked",
         [](KVEGameNewCharacterModel* r) {
             // This contact's startingContact is 0, so it is the earned unlock 31 alone that lets
             // it in.
             r->getContacts()->removeLastObject();
             r->getContacts()->addObject(makeContact(47, 0, 31));
         },
         true, "", ""},
        {"profession unknown", [](KVEGameNewCharacterModel* r) { r->setProfessionId(99); }, false, "", ""},
        {"profession locked", [](KVEGameNewCharacterModel* r) { r->setProfessionId(6); }, false, "", ""},
        {"profession unlocked", [](KVEGameNewCharacterModel* r) { r->setProfessionId(2); }, true, "", ""},
        {"crew job as profession", [](KVEGameNewCharacterModel* r) { r->setProfessionId(-99); }, false, "", ""},
    };
    // Only 31 is earned. Rows of the table that use unlock 30 are therefore locked and those with
    // 31 are open.
    earnUnlock(31);
    // Professions 6 and 2 are configured in rows 106 and 102, an offset of 100. By that offset
    // profession -99 leads to row 1, the crew job that the last row of the table expects to be
    // refused. The edits must be made before the loop, as isValid reads these rows.
    data.readJobConfig(106)->setOption5(30);  // Explorer needs unlock 30, not earned
    data.readJobConfig(102)->setOption5(31);  // Smuggler needs unlock 31, earned
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes a newly built record, so no change carries over into the next row.
        KVEGameNewCharacterModel* record = completeRecord();
        c.change(record);
        EXPECT_EQ(record->isValid(&core, &data), c.valid);
        EXPECT_EQ(record->failIcon(KVNewGameCategoryShip, &core), c.shipIcon);
        EXPECT_EQ(record->failIcon(KVNewGameCategoryContacts, &core), c.contactIcon);
        // The Experience category shows no icon even when the profession is unknown or locked;
        // isValid alone reports that.
        EXPECT_EQ(record->failIcon(KVNewGameCategoryExperience, &core), "");
    }
}

// Values near the integer limits (a record a hand-edited file could once
// give) must not wrap round to a sum that matches the allowance: 52 points
// over base 14 is an attribute sum of 136, and so is INT_MAX + INT_MAX + 138
// wrapped round 32 bits.
TEST_F(NewCaptainRecordTest, PointSumsDoNotWrapAtTheIntegerLimits) {
    KVEGameNewCharacterModel* record = KVEGameNewCharacterModel::create();
    record->setPriority(KVNewGameCategoryAttributes, 1);
    ASSERT_EQ(record->getAttributePoints(), 52);
    ASSERT_EQ(record->getAttributeBase(), 14);
    // The two limits and 138 add up to 4294967432, and taking off 2 to the power 32 leaves 136.
    // Less the base of six times 14, which is 84, a wrapped sum would come out as exactly the 52
    // points allowed.
    record->setAttQuickness(2147483647);
    record->setAttStrength(2147483647);
    record->setAttFortitude(100);
    record->setAttWisdom(38);
    record->setAttCharisma(0);
    record->setAttResilience(0);
    // The true total does not fit an int, so the result is held at the largest int, far above the
    // allowance.
    EXPECT_EQ(record->attributePointsSpent(), 2147483647);
    // Two limits added in 32 bits would wrap to -2 and look like points left; the result must stay
    // at the top instead.
    record->setSkTactics(2147483647);
    record->setSkCommand(2147483647);
    EXPECT_EQ(record->skillPointsSpent(), 2147483647);
}
