// What the captain profile screen offers the map chooser and the screens it
// opens: the galaxy map list and the new-galaxy screen choose a map, ask for
// a fresh list after a galaxy was made, and close themselves through it.
#pragma once

class KVNewGameProfileDelegate {
public:
    virtual ~KVNewGameProfileDelegate() {}

    // Changes: the chosen galaxy (its core Map id).
    virtual void selectMap(int mapId) = 0;
    // Replaces the open map list with a new one that shows the current rows.
    virtual void reopenMapList() = 0;
    // Removes the open sub-screen (the map list) from the profile screen.
    virtual void closeSubScreen() = 0;
};
