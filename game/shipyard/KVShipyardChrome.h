// The frame the shipyard's list screens share: the framed list panel with
// its empty-list line, and the top bar with the filter and sort dropdowns,
// their two toggles and the count of rows shown.
#pragma once

#include "engine/CCGeometry.h"
#include "engine/CCMenuItem.h"

namespace engine {
class CCLabelBMFont;
class CCNode;
namespace extension {
class CCTableView;
class CCTableViewDataSource;
class CCTableViewDelegate;
}  // namespace extension
}  // namespace engine

class KVLayer;
class KVShipyardFilters;
class KWGDropdownWidget;

// The tag of the top bar's count of rows shown, a child of the screen.
constexpr int kKVShipyardShownTag = 8992;

class KVShipyardChrome {
public:
    struct ListPanel {
        engine::extension::CCTableView* table = nullptr;
        engine::CCLabelBMFont* emptyLabel = nullptr;  // hidden until no row is shown
    };
    // The list panel at `at`, `size` big, with the screen as its table's
    // data source and delegate.
    template <class Screen>
    static ListPanel addListPanel(Screen& screen, const engine::CCPoint& at, const engine::CCSize& size,
                                  const char* title, const engine::CCSize& cell, const char* emptyText) {
        return listPanel(screen, screen, screen, at, size, title, cell, emptyText);
    }

    struct TopBar {
        KWGDropdownWidget* filter = nullptr;
        KWGDropdownWidget* sort = nullptr;
    };
    // The two dropdowns (filled with their contents), the toggles that open
    // them, marked by the filters, and the count of rows shown.
    static TopBar addTopBar(KVLayer& screen, KVShipyardFilters& filters, const engine::CCSize& filterSize,
                            engine::CCNode* filterContent, const engine::CCSize& sortSize, engine::CCNode* sortContent,
                            engine::SEL_MenuHandler toggleFilter, engine::SEL_MenuHandler toggleSort);

private:
    static ListPanel listPanel(KVLayer& screen, engine::extension::CCTableViewDataSource& source,
                               engine::extension::CCTableViewDelegate& delegate, const engine::CCPoint& at,
                               const engine::CCSize& size, const char* title, const engine::CCSize& cell,
                               const char* emptyText);
};
