// A card of a dealt five-card hand as the card screens show it (exploration,
// black-market access, orbital operations): code, title, slot and grade
// plus its pictures and texts. Built by the card catalogues with createCard;
// a stored hand keeps only the codes.
#pragma once

#include <string>

#include "models/KVEExplorerResultModelBase.h"

class KVEExplorerResultModel : public KVEExplorerResultModelBase {
public:
    // Creation: an empty card (slot -1), or a card holding the nine values
    // a catalogue gives, in this order.
    static KVEExplorerResultModel* create();
    static KVEExplorerResultModel* createCard(int code, const std::string& title, const std::string& picture,
                                              const std::string& summary, const std::string& modifierNote, int slot,
                                              int grade, const std::string& flavourText, const std::string& icon);
    ~KVEExplorerResultModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEExplorerResultModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
