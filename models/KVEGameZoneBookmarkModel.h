// The GameZoneBookmark row that the database classes create and the rest of
// the game passes around; it adds nothing to the columns of its base class.
#pragma once

#include "models/KVEGameZoneBookmarkModelBase.h"

class KVEGameZoneBookmarkModel : public KVEGameZoneBookmarkModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameZoneBookmarkModel* create();
    ~KVEGameZoneBookmarkModel() override;
};
