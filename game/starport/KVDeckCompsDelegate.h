// What the ship components screen offers the screens it opens for one of
// its compartments (the replace-component and new-craft screens): they tell
// it when they changed the shown ship's build, so it reloads its grid, list
// and detail panel.
#pragma once

class KVDeckCompsDelegate {
public:
    virtual ~KVDeckCompsDelegate();
    // The shown ship's compartments changed.
    virtual void refreshShipComponents() = 0;
};
