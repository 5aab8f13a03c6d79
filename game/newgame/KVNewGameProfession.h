// The Experience sub-screen of the template editor: the captain's possible
// starting professions (in their listed order) with the earned-unlock locks,
// and for the selected one its build, its two traits and the starting
// levels the Experience priority grants. Save makes it the new-captain
// record's profession. Rows are KVNewGameProfessionCell objects.
#pragma once

#include "game/newgame/KVNewGameListScreen.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVEGenericTableItem;

class KVNewGameProfession : public KVNewGameListScreen {
public:
    // Creation with the wizard's record holder; null when the layer fails.
    static KVNewGameProfession* create(KVNewGameDelegate* delegate);
    virtual bool initWithDelegate(KVNewGameDelegate* delegate);
    ~KVNewGameProfession() override;

    // Queries: the entries (KVEGenericTableItem: id = profession id, title =
    // name, extra texts 1 and 2 = motto and build, values 1 and 2 = traits,
    // 3 = unlock id or -1, 4 = locked 1 or -1) and one of them.
    engine::CCArray* getEntries() { return m_entries; }
    int getEntryCount() const { return m_entryCount; }
    KVEGenericTableItem* entryAt(int index);

    void buildDetailPane() override;
    void onSave(engine::CCObject* sender) override;
    void onCellTouched(int index) override;

    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;

protected:
    KVNewGameProfession() = default;

private:
    void readEntries();

    engine::CCArray* m_entries = nullptr;  // retained entries in listed order
    int m_entryCount = 0;                  // entries listed
};
