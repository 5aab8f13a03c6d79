// What the in-game system menu tells the screen it opened over: that it is
// closing (Continue, Escape, or leaving for the options or save slots). The
// region map scene reacts; the encounter and combat screens ignore it.
#pragma once

class KVEMenuBoxDelegate {
public:
    virtual ~KVEMenuBoxDelegate();

    // Called before the menu hides and leaves its parent.
    virtual void menuBoxClosed() = 0;
    // A hook the region map scene fills; the menus never call it.
    virtual void menuBoxHook();

protected:
    KVEMenuBoxDelegate() = default;
};
