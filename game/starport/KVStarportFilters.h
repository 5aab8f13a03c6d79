// The filter keys of the starport's lists (new hulls, craft types,
// replacement components): the set of active keys, how a tapped button
// changes it (key 0 clears, any other toggles), and the markers of the
// filter buttons and the indicator of the button that opens the filter
// dropdown. The new-ship, new-craft and replace-component screens keep one
// each.
#pragma once

#include <set>

namespace engine {
class CCArray;
class CCMenuItemSprite;
class CCObject;
}  // namespace engine

class KVStarportFilters {
public:
    KVStarportFilters();
    ~KVStarportFilters();
    KVStarportFilters(const KVStarportFilters&) = delete;
    KVStarportFilters& operator=(const KVStarportFilters&) = delete;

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
    // A key set or dropped by the screen itself; the markers wait for the
    // next markButtons.
    void insert(int key) { m_keys.insert(key); }
    void erase(int key) { m_keys.erase(key); }

private:
    std::set<int> m_keys;
    engine::CCArray* m_buttons;                    // retained; the registered buttons
    engine::CCMenuItemSprite* m_toggle = nullptr;  // not retained; null = none
};
