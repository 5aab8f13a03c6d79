// The Backer row that the database classes create and the rest of the game
// passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEBackerModelBase.h"

class KVEBackerModel : public KVEBackerModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEBackerModel* create();
    ~KVEBackerModel() override;
};
