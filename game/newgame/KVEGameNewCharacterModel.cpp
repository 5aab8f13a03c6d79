#include "game/newgame/KVEGameNewCharacterModel.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <limits>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "models/KVEContactModel.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/RowModel.h"
#include "rules/CharacterNames.h"

namespace {

const char* const kIconBudget = "icon_ccfail_budget.png";
const char* const kIconPoints = "icon_ccfail_points.png";
const char* const kIconShip = "icon_ccfail_ship.png";
const char* const kIconLock = "icon_ccfail_lock.png";

// The lock id of a ship or contact that needs no unlock.
const int kNoUnlock = -1;
// Professions are the JobConfig rows of this group, at profession id + 100.
const int kProfessionGroup = 2;
const int kProfessionRowOffset = 100;

// What each priority buys, priority 1 first.
struct Allowance {
    int attributePoints, attributeBase, skillPoints, shipBudget, contactAllowance;
};
const Allowance kAllowances[] = {
    {52, 14, 23, 595000, 8}, {38, 14, 15, 375000, 6}, {30, 12, 8, 260000, 4},
    {28, 8, 4, 200000, 2},   {15, 8, 0, 160000, 1},
};
// A priority outside 1 to 5 still sets the attributes and the contacts (to
// these); skill points and ship budget then stay as they were.
const int kOutsideAttributePoints = 15;
const int kOutsideAttributeBase = 8;
const int kOutsideContactAllowance = 0;

int newCaptainPointsSum(std::initializer_list<long long> values) {
    long long sum = 0;
    for (long long value : values) {
        sum += value;
    }
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const Allowance* allowanceFor(int priority) {
    return priority >= 1 && priority <= 5 ? &kAllowances[priority - 1] : nullptr;
}

// The career package by Experience value 0 to 5; anything else takes the
// last row.
struct CareerPackage {
    int captainJobLevel, captainExperience, captainLevel, crewLevel, crewTalentCount, crewJobLevel, officerLevel,
        officerJobLevel, crewExperience, officerExperience;
};
const CareerPackage kCareerPackages[] = {
    {3, 801, 7, 3, 1, 2, 4, 1, 151, 276}, {3, 601, 6, 2, 1, 2, 3, 1, 51, 151}, {3, 276, 4, 2, 1, 2, 2, 1, 51, 51},
    {2, 151, 3, 1, 1, 1, 2, 1, 1, 51},    {2, 51, 2, 1, 1, 1, 2, 1, 1, 51},    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};
const int kLastCareerRow = 5;

bool unlockEarned(KVXCoreDb* coreDb, int lockId) {
    return coreDb->countUnlock2(lockId) != 0;
}

// A contact the player may start with: one that needs no unlock must be
// offered as a starting contact, any other needs its unlock earned.
bool contactLocked(KVEContactModel* contact, KVXCoreDb* coreDb) {
    if (contact->getUnlockId() == kNoUnlock) {
        return contact->getStartingContact() != 1;
    }
    return !unlockEarned(coreDb, contact->getUnlockId());
}

}  // namespace

KVEGameNewCharacterModel* KVEGameNewCharacterModel::create() {
    return createRow<KVEGameNewCharacterModel>();
}

bool KVEGameNewCharacterModel::init() {
#define KVE_ROW_FIELDS "game/newgame/KVEGameNewCharacterModelFields.h"
#include "models/RowFieldsReset.inc"
    char name[128];
    std::snprintf(name, sizeof name, "Captain %s", randomFamilyName(-1));
    setName(name);
    // Contacts is left out on purpose: its allowance stays 0 until a screen
    // or the template reader applies it.
    setPriority(KVNewGameCategoryAttributes, getPriorityAttributes());
    setPriority(KVNewGameCategorySkills, getPrioritySkills());
    setPriority(KVNewGameCategoryShip, getPriorityShip());
    setPriority(KVNewGameCategoryExperience, getPriorityProfession());
    setContacts(engine::CCArray::create());
    return true;
}

KVEGameNewCharacterModel::~KVEGameNewCharacterModel() {
    if (m_ship != nullptr) {
        m_ship->release();
    }
    if (m_contacts != nullptr) {
        m_contacts->release();
    }
}

void KVEGameNewCharacterModel::setShip(KVEShipTypeModel* ship) {
    if (ship == m_ship) {
        return;
    }
    if (ship != nullptr) {
        ship->retain();
    }
    if (m_ship != nullptr) {
        m_ship->release();
    }
    m_ship = ship;
}

void KVEGameNewCharacterModel::setContacts(engine::CCArray* contacts) {
    if (contacts == m_contacts) {
        return;
    }
    if (contacts != nullptr) {
        contacts->retain();
    }
    if (m_contacts != nullptr) {
        m_contacts->release();
    }
    m_contacts = contacts;
}

// Summed wide and pinned to the int range: values near the integer limits
// (a hand-edited template) must not wrap round to a sum that looks right.
int KVEGameNewCharacterModel::attributePointsSpent() {
    return newCaptainPointsSum({getAttQuickness(), getAttStrength(), getAttFortitude(), getAttWisdom(),
                                getAttCharisma(), getAttResilience(), -6LL * getAttributeBase()});
}

int KVEGameNewCharacterModel::skillPointsSpent() {
    return newCaptainPointsSum({getSkLightFirearms(), getSkHeavyFirearms(), getSkMelee(), getSkEvasion(),
                                getSkTactics(), getSkStealth(), getSkGunnery(), getSkPilot(), getSkShipOps(),
                                getSkRepair(), getSkElectronics(), getSkNavigation(), getSkDoctor(), getSkCommand(),
                                getSkNegotiate(), getSkIntimidate(), getSkExplorer()});
}

void KVEGameNewCharacterModel::setPriority(int category, int value) {
    switch (category) {
    case KVNewGameCategoryAttributes:
        setPriorityAttributes(value);
        applyAttributePriority();
        break;
    case KVNewGameCategorySkills:
        setPrioritySkills(value);
        applySkillPriority();
        break;
    case KVNewGameCategoryExperience:
        setPriorityProfession(value);
        applyCareerPackage(value);
        break;
    case KVNewGameCategoryShip:
        setPriorityShip(value);
        applyShipPriority();
        break;
    case KVNewGameCategoryContacts:
        setPriorityContacts(value);
        applyContactPriority();
        break;
    default:
        break;
    }
}

// Each allowance follows the priority as read back after storing it, so a
// subclass that adjusts the stored value is honoured.
void KVEGameNewCharacterModel::applyAttributePriority() {
    const Allowance* allowance = allowanceFor(getPriorityAttributes());
    setAttributePoints(allowance != nullptr ? allowance->attributePoints : kOutsideAttributePoints);
    setAttributeBase(allowance != nullptr ? allowance->attributeBase : kOutsideAttributeBase);
}

void KVEGameNewCharacterModel::applySkillPriority() {
    if (const Allowance* allowance = allowanceFor(getPrioritySkills())) {
        setSkillPoints(allowance->skillPoints);
    }
}

void KVEGameNewCharacterModel::applyShipPriority() {
    if (const Allowance* allowance = allowanceFor(getPriorityShip())) {
        setShipBudget(allowance->shipBudget);
    }
}

void KVEGameNewCharacterModel::applyContactPriority() {
    const Allowance* allowance = allowanceFor(getPriorityContacts());
    setContactAllowance(allowance != nullptr ? allowance->contactAllowance : kOutsideContactAllowance);
}

void KVEGameNewCharacterModel::applyCareerPackage(int value) {
    const CareerPackage& row = kCareerPackages[value >= 0 && value <= kLastCareerRow ? value : kLastCareerRow];
    setCaptainJobLevel(row.captainJobLevel);
    setCaptainExperience(row.captainExperience);
    setCaptainLevel(row.captainLevel);
    setCrewLevel(row.crewLevel);
    setCrewTalentCount(row.crewTalentCount);
    setCrewJobLevel(row.crewJobLevel);
    setOfficerLevel(row.officerLevel);
    setOfficerJobLevel(row.officerJobLevel);
    setCrewExperience(row.crewExperience);
    setOfficerExperience(row.officerExperience);
}

std::string KVEGameNewCharacterModel::failIcon(int category, KVXCoreDb* coreDb) {
    switch (category) {
    case KVNewGameCategoryAttributes: {
        const int spent = attributePointsSpent();
        return spent > getAttributePoints() ? kIconBudget : spent < getAttributePoints() ? kIconPoints : "";
    }
    case KVNewGameCategorySkills: {
        const int spent = skillPointsSpent();
        return spent > getSkillPoints() ? kIconBudget : spent < getSkillPoints() ? kIconPoints : "";
    }
    case KVNewGameCategoryShip:
        return shipFailIcon(coreDb);
    case KVNewGameCategoryContacts:
        return contactFailIcon(coreDb);
    default:
        return "";  // Experience is always complete
    }
}

std::string KVEGameNewCharacterModel::shipFailIcon(KVXCoreDb* coreDb) {
    KVEShipTypeModel* ship = getShip();
    if (ship == nullptr || ship->getId() == -1) {
        return kIconShip;
    }
    if (ship->getStartShipCost() > getShipBudget()) {
        return kIconBudget;
    }
    if (ship->getUnlockId() == kNoUnlock || unlockEarned(coreDb, ship->getUnlockId())) {
        return "";
    }
    return kIconLock;
}

// A locked contact is reported before any count, even a wrong one.
std::string KVEGameNewCharacterModel::contactFailIcon(KVXCoreDb* coreDb) {
    if (!contactsUnlocked(coreDb)) {
        return kIconLock;
    }
    const int chosen = getContacts() != nullptr ? static_cast<int>(getContacts()->count()) : 0;
    if (chosen > getContactAllowance()) {
        return kIconBudget;
    }
    return chosen < getContactAllowance() ? kIconPoints : "";
}

// Walks the chosen contacts in order up to the first empty slot; anything in
// the list that is not a contact row is passed over.
bool KVEGameNewCharacterModel::contactsUnlocked(KVXCoreDb* coreDb) {
    engine::CCArray* contacts = getContacts();
    const unsigned int count = contacts != nullptr ? contacts->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        engine::CCObject* element = contacts->objectAtIndex(i);
        if (element == nullptr) {
            break;
        }
        auto* contact = dynamic_cast<KVEContactModel*>(element);
        if (contact != nullptr && contactLocked(contact, coreDb)) {
            return false;
        }
    }
    return true;
}

// A template can name any profession; only an existing one whose unlock (if
// it needs one) has been earned may start a captain.
bool KVEGameNewCharacterModel::professionUnlocked(KVXCoreDb* coreDb, KWGDataDb* dataDb) {
    KVEJobConfigModel* job = dataDb->readJobConfig(getProfessionId() + kProfessionRowOffset);
    if (job->getId() == -1 || job->getGroupId() != kProfessionGroup) {
        return false;
    }
    return job->getOption5() == 0 || unlockEarned(coreDb, job->getOption5());
}

bool KVEGameNewCharacterModel::isValid(KVXCoreDb* coreDb, KWGDataDb* dataDb) {
    if (attributePointsSpent() != getAttributePoints() || skillPointsSpent() != getSkillPoints()) {
        return false;
    }
    KVEShipTypeModel* ship = getShip();
    if (ship == nullptr || ship->getId() == -1 || ship->getStartShipCost() > getShipBudget() ||
        ship->getStartingShip() != 1) {
        return false;
    }
    if (ship->getUnlockId() != kNoUnlock && !unlockEarned(coreDb, ship->getUnlockId())) {
        return false;
    }
    const int chosen = getContacts() != nullptr ? static_cast<int>(getContacts()->count()) : 0;
    if (chosen != getContactAllowance() || !contactsUnlocked(coreDb)) {
        return false;
    }
    return professionUnlocked(coreDb, dataDb);
}

void KVEGameNewCharacterModel::resetAttributes() {
    const int base = getAttributeBase();
    setAttQuickness(base);
    setAttStrength(base);
    setAttFortitude(base);
    setAttWisdom(base);
    setAttCharisma(base);
    setAttResilience(base);
}

int KVEGameNewCharacterModel::unspentShipBudget() {
    KVEShipTypeModel* ship = getShip();
    if (ship == nullptr || ship->getStartShipCost() >= getShipBudget()) {
        return 0;
    }
    return getShipBudget() - ship->getStartShipCost();
}
