// A launched game's fixture (LaunchedGameFixture or one built on it) whose
// reads and changes of the save beside the running game go through one kept
// connection (KeptSaveConnection) instead of a new one each: the same
// committed, saved and changeSave, without opening the save and reading its
// schema again at every query. Header only.
#pragma once

#include <string>

#include "tests/support/launch/KeptSaveConnection.h"

template <class Fixture>
class KeptSaveFixture : public Fixture {
protected:
    int committed(const std::string& sql) { return kept.committedValue(this->map.get(), sql); }
    int saved(const std::string& sql) {
        this->letGoOfSave();
        return kept.savedValue(this->gameId, sql);
    }
    void changeSave(const std::string& sql) { kept.change(this->map.get(), sql); }

    // Closed before the fixture's home goes.
    KeptSaveConnection kept;
};
