// A fresh player home for one test: KELVARI_HOME points at "<folder>/home" in
// a new temporary folder from construction to destruction, so the core
// database, settings, templates and saves the game makes there are new. On
// both ends the engine's file lookup forgets what it cached and the
// autorelease pool is drained. The app, new-game, database and rules
// fixtures hold one.
#pragma once

#include <string>

#include "SavedVariable.h"
#include "TempFolder.h"

class TemporaryHome {
public:
    // The folder is named after tag ("kelvari-<tag>-XXXXXX").
    explicit TemporaryHome(const std::string& tag);
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    // Queries: the home, its parent folder, the player's documents folder
    // (ending in "/").
    const std::string& home() const { return m_home; }
    const TempFolder& folder() const { return m_folder; }
    static std::string documents();

    // Moves the home below a sub-folder of this name of the same folder;
    // what the engine cached stays (call before anything reads the home).
    void moveBelow(const std::string& name);

private:
    void point(const std::string& home);

    TempFolder m_folder;        // the home's parent, removed at the end
    SavedVariable m_savedHome;  // the caller's KELVARI_HOME
    std::string m_home;         // the KELVARI_HOME of the test
};
