// The GameScore row that the database classes create and the rest of the game
// passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEGameScoreModelBase.h"

class KVEGameScoreModel : public KVEGameScoreModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameScoreModel* create();
    ~KVEGameScoreModel() override;
};
