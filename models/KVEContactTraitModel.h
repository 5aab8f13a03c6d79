// The ContactTrait row that the database classes create and the contact
// screens and new-game launch pass around; it adds nothing to its columns.
#pragma once

#include "models/KVEContactTraitModelBase.h"

class KVEContactTraitModel : public KVEContactTraitModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEContactTraitModel* create();
    ~KVEContactTraitModel() override;
};
