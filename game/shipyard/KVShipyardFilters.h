// The filter keys of the shipyard's lists (new hulls, craft types): the set
// of active keys, how a tapped button changes it (key 0 clears, any other
// toggles), and the markers of the filter buttons and the indicator of the
// button that opens the filter dropdown. The new-ship and new-craft screens
// keep one each.
#pragma once

#include <set>

namespace engine {
class CCArray;
class CCMenuItemSprite;
class CCObject;
}  // namespace engine

class KVShipyardFilters {
public:
    KVShipyardFilters();
    ~KVShipyardFilters();
    KVShipyardFilters(const KVShipyardFilters&) = delete;
    KVShipyardFilters& operator=(const KVShipyardFilters&) = delete;

    // The key a button carries as its user object; -1 for none.
    static int keyOf(engine::CCObject* sender);

    // Queries.
    const std::set<int>& keys() const { return m_keys; }

    // Changes: a button with its key and marker; the toggle that opens the
    // dropdown (its indicator follows the set); a tap on a keyed button.
    void registerButton(engine::CCMenuItemSprite* button, int key);
    void setToggle(engine::CCMenuItemSprite* toggle) { m_toggle = toggle; }
    void tap(int key);
    void markButtons();

private:
    std::set<int> m_keys;
    engine::CCArray* m_buttons;                    // retained; the registered buttons
    engine::CCMenuItemSprite* m_toggle = nullptr;  // not retained; null = none
};
