// The GameExplorerPending row that the database classes create and the rest of
// the game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEGameExplorerPendingModelBase.h"

class KVEGameExplorerPendingModel : public KVEGameExplorerPendingModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameExplorerPendingModel* create();
    ~KVEGameExplorerPendingModel() override;
};
