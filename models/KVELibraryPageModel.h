// The LibraryPage row that the database classes create and the rest of the
// game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVELibraryPageModelBase.h"

class KVELibraryPageModel : public KVELibraryPageModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVELibraryPageModel* create();
    ~KVELibraryPageModel() override;
};
