// The captain being built in the new-game wizard, held only in memory: the
// priority of each of the five categories, the allowance each priority buys
// (attribute and skill points, ship budget, starting contacts, the career
// package of levels and experience) and the choices spent on them. The start
// screen makes it or fills it from a captain template, the category screens
// write the choices, the priority list shows the failure icons, and the
// launch checks it with isValid and turns it into the new game.
#pragma once

#include <string>

#include "engine/CCObject.h"

namespace engine {
class CCArray;
}
class KVEShipTypeModel;
class KVXCoreDb;
class KWGDataDb;

// The five categories the player ranks; Experience's priority is kept as the
// profession priority.
enum KVNewGameCategory {
    KVNewGameCategoryAttributes = 1,
    KVNewGameCategorySkills = 2,
    KVNewGameCategoryExperience = 3,
    KVNewGameCategoryShip = 4,
    KVNewGameCategoryContacts = 5,
};

class KVEGameNewCharacterModel : public engine::CCObject {
public:
    // Creation: a fresh record with a new random name and the default
    // priorities applied (all but Contacts, whose allowance stays 0).
    static KVEGameNewCharacterModel* create();
    virtual bool init();
    ~KVEGameNewCharacterModel() override;

#define KVE_ROW_FIELDS "game/newgame/KVEGameNewCharacterModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // The chosen ship type (null = none) and the chosen contacts, an array
    // of KVEContactModel in the order chosen; both retained.
    virtual KVEShipTypeModel* getShip() const {
        return m_ship;
    }
    virtual void setShip(KVEShipTypeModel* ship);
    virtual engine::CCArray* getContacts() const {
        return m_contacts;
    }
    virtual void setContacts(engine::CCArray* contacts);

    // Points spent: attributes above their base, and all skill values.
    virtual int attributePointsSpent();
    virtual int skillPointsSpent();

    // Stores the category's priority and sets what that priority buys; an
    // unknown category changes nothing. Experience takes 0 (one better than
    // the top priority, the launch's starter pack) to 5.
    virtual void setPriority(int category, int value);

    // The category's failure icon for the priority list: the image name, or
    // empty when the category is complete. Unlocks are asked of the core
    // database.
    virtual std::string failIcon(int category, KVXCoreDb* coreDb);

    // Whether the captain may be launched: every allowance spent exactly, a
    // startable ship within budget, and every choice (ship, contacts and
    // profession) one the player has unlocked.
    bool isValid(KVXCoreDb* coreDb, KWGDataDb* dataDb);
    // Sets all six attributes to the attribute base.
    void resetAttributes();
    // Ship money left over (0 without a ship or when the ship uses it all).
    int unspentShipBudget();

private:
    void applyAttributePriority();
    void applySkillPriority();
    void applyShipPriority();
    void applyContactPriority();
    void applyCareerPackage(int value);
    std::string shipFailIcon(KVXCoreDb* coreDb);
    std::string contactFailIcon(KVXCoreDb* coreDb);
    bool contactsUnlocked(KVXCoreDb* coreDb);
    bool professionUnlocked(KVXCoreDb* coreDb, KWGDataDb* dataDb);

    KVEShipTypeModel* m_ship = nullptr;     // retained; null = no ship chosen
    engine::CCArray* m_contacts = nullptr;  // retained; null only before init
};
