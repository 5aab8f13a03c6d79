// The GameContactLink row that the contact queries and the region map's
// linking pass around; it adds nothing to its columns.
#pragma once

#include "models/KVEGameContactLinkModelBase.h"

class KVEGameContactLinkModel : public KVEGameContactLinkModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEGameContactLinkModel* create();
    ~KVEGameContactLinkModel() override;
};
