// "Known Contacts": the captain's address book of every contact met, as a
// list laid over the map, the galactic map, ship status, the orbit, the
// zone hub and the card screens. Rows filter by place, relationship, star
// mark, service and faction, answer a text search (KVStatusContactSearch)
// and sort by title, name, distance, Rep, faction or influence; each row's
// star cycles its mark. The Take Action list and the pane plot a course to a
// contact; the pane also leads to the contact's quadrant on the star atlas
// and, at the contact's own landing zone, to the contact itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/lists/KVLayerHalfTable.h"

class KVEGameContactModel;
class KVZoneDelegate;

class KVStatusContactList : public KVLayerHalfTable {
public:
    // Sort keys (any other keeps the read order) and the filters that are
    // not a service, star or faction.
    enum SortKey {
        kSortType = 1,
        kSortName = 2,
        kSortDistance = 5,
        kSortRep = 6,
        kSortFaction = 7,
        kSortInfluence = 9
    };
    enum FilterKey { kFilterClear = 1, kFilterLocal = 2, kFilterPersonalRep = 43 };
    // The tags of a row's name, Personal Rep and effective Rep labels.
    enum CellTag { kCellName = 201, kCellPersonalRep = 202, kCellEffectiveRep = 205 };

    // ---- Creation: a mode (1 map, 2 galactic map, 4 other screens) and the
    // running game; null on failure.
    static KVStatusContactList* create(int mode, KVRegionMap* regionMap);
    virtual bool init(int mode, KVRegionMap* regionMap);
    ~KVStatusContactList() override;
    virtual engine::CCArray* getContacts() { return m_contacts; }
    virtual void setContacts(engine::CCArray* contacts);
    // The zone hub the list lies over; null elsewhere. Only there can the
    // pane lead to the contact in person.
    void setZoneDelegate(KVZoneDelegate* zone) { m_zoneDelegate = zone; }

    // ---- Rows
    void reloadRows(bool keepOffset, bool autoSelect) override;
    // The contact of a shown row, whole: a row not yet whole is completed
    // with the rows about it. Null past the rows.
    KVEGameContactModel* contactAt(int index);
    // Whether a contact passes one filter id (ids without a test pass).
    bool passesFilter(const KVEGameContactModel& contact, int id);
    // Whether contact a comes before b under a sort key: a strict order,
    // equal keys falling back on the contact's id.
    static bool rowBefore(int key, const KVEGameContactModel& a, const KVEGameContactModel& b);
    // The distance column ("3 AU", "1 Jump", "2 Jumps").
    static std::string distanceText(const KVEGameContactModel& contact);

    // ---- The pane and the commands of the list base
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    KVELinearLayer* buildDetailPane(int row) override;
    void onRowAction(int row) override;     // 1: plot a course to the contact
    void onRowPinnedTap(int row) override;  // 5: show the contact's world on the map below
    void keyReleased(int keyCode) override;
    // The star of a row: the next mark, saved at once.
    void onZoreTapped(engine::CCObject* sender);
    void cycleZore(int row);
    // The pane's ways on: the contact's quadrant on the star atlas, in this
    // list's place; and the contact in person, at its landing zone.
    void onAtlasTapped(engine::CCObject* sender);
    void onMeetTapped(engine::CCObject* sender);
    bool canMeet(const KVEGameContactModel& contact);

protected:
    KVStatusContactList();

private:
    void placeUnplacedContacts();
    // What the contacts share, read once for all of them.
    struct SharedReads;
    // A contact's jumps away or distance in this quadrant, from its sort
    // columns.
    void placeContact(KVEGameContactModel* contact);
    // Reads the rest of each contact not yet whole, its traits and what they
    // give (profile, effective Rep, rare goods, search text), in one read
    // for all; everyContact reads the traits of every known contact at once.
    void completeContacts(const std::vector<KVEGameContactModel*>& contacts, bool everyContact);
    void completeEveryContact();
    // Whether a sort, a filter that is not a star, faction, place or
    // Personal Rep, or a search needs every contact whole.
    static bool needsWholeContacts(int sortKey, const std::vector<int>& plainFilters, const std::string& term);
    // A row's place under a sort key, taken once a row: its text (a name or
    // a title, in name order), then its numbers (the lower first; a key
    // that puts the higher first stands negated), then its id.
    struct SortPlace {
        std::string text;
        long long numbers[3] = {0, 0, 0};
        int id = 0;
    };
    static SortPlace sortPlace(int key, const KVEGameContactModel& contact);
    static bool placeBefore(const SortPlace& a, const SortPlace& b);
    // The rows in the order of a sort key, each row's place taken once.
    static void sortRows(int key, std::vector<KVEGameContactModel*>& rows);
    engine::CCNode* filterPanel();
    // The pane's parts.
    void addServices(KVELinearLayer* pane, KVEGameContactModel* contact, float width);
    void addLocation(KVELinearLayer* pane, KVEGameContactModel* contact, float width);
    void addTraits(KVELinearLayer* pane, KVEGameContactModel* contact, float width);
    void addLinks(KVELinearLayer* pane, KVEGameContactModel* contact, float width);
    void addMissions(KVELinearLayer* pane, KVEGameContactModel* contact, float width);
    // The tile of the contact's world on its quadrant's map.
    engine::CCPoint worldTileOf(KVEGameContactModel* contact);

    // Retained; every known contact: its sort columns, and whole once its
    // profile is built (getProfileBuilt).
    engine::CCArray* m_contacts = nullptr;
    std::unique_ptr<SharedReads> m_shared;     // never null
    KVZoneDelegate* m_zoneDelegate = nullptr;  // not retained; null = not over a zone hub
};
