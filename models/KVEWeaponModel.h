// A personal weapon of the catalogue plus how many the stash holds, which the
// equipment lists set (1 otherwise). The crew screens show its texts; crew
// combat asks which hand it fits and which attribute aims it.
#pragma once

#include <string>

#include "models/KVEWeaponModelBase.h"

class KVEWeaponModel : public KVEWeaponModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEWeaponModel* create();
    ~KVEWeaponModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEWeaponModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // Texts of the equipment screens; empty for an empty row (id -1).
    virtual std::string summaryText() const;
    // The caller names the attribute of accuracyAttribute() in the player's words.
    virtual std::string initiativeText(const std::string& accuracyAttributeName) const;
    virtual std::string damageText() const;
    virtual std::string piercingText() const;
    virtual std::string parryText() const;
    virtual std::string accuracyText() const;

    // Queries: kind tests (hand 1 main, 2 second).
    virtual bool isFirearm() const;
    virtual bool fitsHand(int hand) const;
    virtual bool isPistol() const;
    // Attribute id (1 Strength, 2 Quickness) that decides the weapon's accuracy.
    int accuracyAttribute() const;

private:
    bool isEmptyRow() const {
        return getId() == -1;
    }
};
