// A captain template's file: the JSON text "template_<id>.json" in the
// writable folder that holds everything a template restores (priorities,
// skills, attributes, ship, profession, starting contacts), beside the core
// database's Template row of the same id that the start screen lists. The
// start screen reads templates into the wizard's record through it, the
// template editor saves the record as a new template, and deleting a
// template removes both halves.
#pragma once

#include <string>

class KVEGameNewCharacterModel;
class KVETemplateModel;
class KVNewGameDelegate;
class KVXCoreDb;
class KWGDataDb;

class KVCaptainTemplate {
public:
    // How reading a template ended; Loaded is the only success.
    enum Outcome {
        Loaded,
        ObjectInvalid,  // no row given
        FileNotFound,
        Malformed,      // not one JSON document
        WrongContents,  // a key missing or of the wrong type
        UnknownShip,    // no ShipType row for its ship
    };

    // Reading: checks the row's file and only then fills a fresh record,
    // which becomes the wizard's record before its ship is looked up (so an
    // unknown ship leaves the partly filled, invalid record in place). Values
    // out of range are read as they are; the record's checks judge them.
    static Outcome read(KVETemplateModel* row, KWGDataDb* dataDb, KVNewGameDelegate* wizard);
    // The player's notice for an outcome; empty for Loaded.
    static const char* notice(Outcome outcome);

    // Queries: the file of a template id, the record as the file's text
    // (compact, members in the file's order), and the template's list line
    // naming its two top categories.
    static std::string filePath(int templateId);
    static std::string toJson(KVEGameNewCharacterModel* record);
    static std::string description(KVEGameNewCharacterModel* record);

    // Saving: inserts a new row named after the editor's text and writes its
    // file. Returns the new template id, or -1 when the file could not be
    // written, in which case the row stays without a file.
    static int save(KVEGameNewCharacterModel* record, const std::string& name, KVXCoreDb* coreDb);
    // Deleting: the row, then its file (a file that cannot be removed is
    // ignored). False, with nothing removed, when no row had that id.
    static bool remove(int templateId, KVXCoreDb* coreDb);
};
