// The Ship sub-screen of the template editor: the ship types a captain may
// start with (by price, then mass), each with its component summary and
// whether its unlock is earned, and for the selected one the budget verdict
// of the Ship priority, its slots and statistics. Any listed ship may be
// chosen, locked or too dear; Save makes it the new-captain record's ship
// and the priority list reports the verdict. Rows are KVNewGameShipListCell.
// The screen is titled over its frame, and Back on its bar (left of Save once
// a ship is chosen), like the back key, leaves it with the ship unchanged.
#pragma once

#include "game/newgame/KVNewGameListScreen.h"

// The menu of the screen's Back button.
constexpr int kKVShipListBackMenuTag = 1003;

namespace engine {
class CCArray;
}  // namespace engine

class KVELinearLayer;
class KVEShipTypeModel;

class KVNewGameShipList : public KVNewGameListScreen {
public:
    // Creation with the wizard's record holder; null when the layer fails.
    static KVNewGameShipList* create(KVNewGameDelegate* delegate);
    virtual bool initWithDelegate(KVNewGameDelegate* delegate);
    ~KVNewGameShipList() override;

    // Queries: the ship types and their component summaries (same index).
    engine::CCArray* getShipTypes() { return m_shipTypes; }
    engine::CCArray* getSummaries() { return m_summaries; }
    int getShipTypeCount() const { return m_shipTypeCount; }
    KVEShipTypeModel* shipTypeAt(int index);

    void buildDetailPane() override;
    void onSave(engine::CCObject* sender) override;
    void onCellTouched(int index) override;
    // Back: closes the screen without saving, as the back key does.
    void onBack(engine::CCObject* sender);

    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;

protected:
    KVNewGameShipList() = default;

private:
    void readShipTypes();
    void addTitle();
    void addBackButton();
    void addStatistics(KVELinearLayer* layout, int index);

    engine::CCArray* m_shipTypes = nullptr;  // retained KVEShipTypeModel rows
    engine::CCArray* m_summaries = nullptr;  // retained KVEShipComponentModel, one per ship type
    int m_shipTypeCount = 0;                 // ship types listed
};
