// The Contacts sub-screen of the template editor: the contacts a captain may
// start with (locked ones marked), each touch adding an unlocked contact to
// the end of the new-captain record's ordered contact list or taking it out
// again, and a pane that counts the choice against the Contacts allowance
// and sums up the services the chosen contacts bring. Rows are
// KVNewGameContactsCell objects.
#pragma once

#include <string>

#include "game/newgame/KVNewGameListScreen.h"

namespace engine {
class CCArray;
class CCNode;
}  // namespace engine

class KVEContactModel;

class KVNewGameContacts : public KVNewGameListScreen {
public:
    // Creation with the wizard's record holder; null when the layer fails.
    static KVNewGameContacts* create(KVNewGameDelegate* delegate);
    virtual bool initWithDelegate(KVNewGameDelegate* delegate);
    ~KVNewGameContacts() override;

    // Queries: the listed contacts, and the texts of a row.
    engine::CCArray* getContacts() { return m_contacts; }
    int getContactCount() const { return m_contactCount; }
    KVEContactModel* contactAt(int index);
    static std::string orderText(int order);
    std::string offersText(KVEContactModel* contact);

    // The pane: built at creation and after every touch.
    void buildDetailPane() override;
    void rebuildDetailPane();
    void onSave(engine::CCObject* sender) override;
    void onCellTouched(int index) override;

    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;

protected:
    KVNewGameContacts() = default;

private:
    void stackRowTexts(engine::CCNode* cell);
    void readContacts();
    // Marks the entries chosen in the record with their order.
    void markChosen();

    engine::CCArray* m_contacts = nullptr;  // retained KVEContactModel entries
    int m_contactCount = 0;                 // entries listed
};
