// An armor row plus how many the stash holds, which the equipment lists set (1
// otherwise).
#pragma once

#include <string>

#include "models/KVEArmorModelBase.h"

class KVEArmorModel : public KVEArmorModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEArmorModel* create();
    ~KVEArmorModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEArmorModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // Texts of the equipment screens; empty for an empty row (id -1).
    virtual std::string nameText() const;
    virtual std::string deflectionText() const;
    virtual std::string dodgeText() const;
    virtual std::string ballisticSoakText() const;
    virtual std::string meleeSoakText() const;
};
