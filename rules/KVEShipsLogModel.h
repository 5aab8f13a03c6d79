// One event of the running game as the player sees it in the event list of
// the region map, orbit and zone screens: headline, subheading, picture, up
// to two further lines, and what the event did to crew and ship (hits,
// morale, components, fuel, experience, saving talents in reserve). Feature
// code builds an entry with a factory, may adjust it through the setters
// and hands it to the region map, which numbers and posts it. Entries live
// in memory only and are lost when the game closes.
#pragma once

#include <string>

#include "models/KVEShipsLogModelBase.h"

class KVECharacterAwardModel;
class KVEGameCharacterTraitModel;
class KVEGameConflictModel;
class KVETalentModel;
class KVEUnlock2Model;

class KVEShipsLogModel : public KVEShipsLogModelBase {
public:
    ~KVEShipsLogModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEShipsLogModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // Creation. Every factory stores the turn, -1 in displayTag, skillId,
    // characterId, savingTalents and refScope, and answers an autoreleased
    // entry.
    // A trait that showed itself; kind 16 is a good trait, others bad.
    static KVEShipsLogModel* createTraitEntry(int turn, const std::string& headline, KVEGameCharacterTraitModel* trait,
                                              int kind);
    // A faction conflict that began or ended by this turn.
    static KVEShipsLogModel* createConflictEntry(int turn, KVEGameConflictModel* conflict);
    // News and rumors from a table row: title, text and corner text become
    // headline, subheading and detail; item id the scope, ref id the type.
    // A template so that this layer needs nothing of the list widgets'.
    template <class TableItem>
    static KVEShipsLogModel* createFromTableItem(int turn, TableItem* item) {
        return createNewsEntry(turn, item->getTitle(), item->getText(), item->getCornerText(), item->getItemId(),
                               item->getRefId());
    }
    static KVEShipsLogModel* createAwardEntry(int turn, KVECharacterAwardModel* award);
    static KVEShipsLogModel* createUnlockEntry(int turn, KVEUnlock2Model* unlock);
    // A talent that fired; prefix names the talent's job.
    static KVEShipsLogModel* createTalentEntry(int turn, const std::string& headline, KVETalentModel* talent,
                                               const std::string& prefix);
    static KVEShipsLogModel* createEntry(int turn, const std::string& headline, int kind,
                                         const std::string& subheading);

    // Changes: the subheading and headline of a finished skill test of a
    // ship-operations check or a landing, by its kind and skill. Draws one
    // number from the shared generator when the skill has flavour lines.
    static void rollOperationText(KVEShipsLogModel* entry);

private:
    // A new entry with the turn and the values every factory stores.
    static KVEShipsLogModel* createBlank(int turn);
    static KVEShipsLogModel* createNewsEntry(int turn, const std::string& title, const std::string& text,
                                             const std::string& detail, int scope, int type);
};
