// The trait list ("CREW BY TRAITS"): the crew of the manifest as square
// cards naming each member's known traits and counting the hidden ones. It
// shares the manifest's filters (and their stored choice), tabs and paging,
// with fewer filter and sort buttons, no auto-training and no bars; its sort
// is not stored.
#pragma once

#include "game/crew/KVStatusCrewList.h"

class KVStatusCrewBlobList : public KVStatusCrewList {
public:
    static KVStatusCrewBlobList* create(engine::CCObject* unused, KVRegionMap* regionMap);
    ~KVStatusCrewBlobList() override;

    int defaultSortKind() const override { return 1; }
    engine::CCNode* itemForIndex(KVEGridView* grid, int index, engine::CCNode* node) override;
    // "Ship Status" goes back one screen here.
    void openShipStatus(engine::CCObject* sender) override;

    // One trait line per member shown (CCString), in grid order.
    engine::CCArray* getTraitLines() { return m_traitLines; }

protected:
    KVStatusCrewBlobList();

    const char* gridTitle() const override { return "CREW BY TRAITS"; }
    engine::CCSize gridItemSize() const override;
    engine::CCSize rightHeaderBoxSize() const override;
    void addAutoTrainButton() override;
    void addOwnTabs() override;
    void addDropdowns() override;
    void afterRefresh() override;
    void storeSortKind() override;

private:
    engine::CCArray* m_traitLines = nullptr;  // retained; null before the first refresh
};
