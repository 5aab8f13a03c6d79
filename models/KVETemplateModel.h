// The Template row that the database classes create and the rest of the game
// passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVETemplateModelBase.h"

class KVETemplateModel : public KVETemplateModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVETemplateModel* create();
    ~KVETemplateModel() override;
};
