// A captain template's file: the JSON text "template_<id>.json" in the
// writable folder that holds everything a template restores (priorities,
// skills, attributes, ship, profession, starting contacts), beside the core
// database's Template row of the same id that the start screen lists. The
// start screen reads templates into the wizard's record through it, the
// template editor saves the record as a new template, and deleting a
// template removes both halves.
#pragma once

#include <string>

#include <rapidjson/fwd.h>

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
        Malformed,          // not one JSON document
        WrongContents,      // a key missing or of the wrong type
        UnknownShip,        // no ShipType row for its ship
        UnknownProfession,  // no profession of its id
        UnknownContact,     // a contact id with no Contact row
    };

    // Reading: the wizard's record is replaced by an empty one at once, so a
    // template that fails never leaves the previous template's record under
    // its title. The file is checked whole (every value within what the
    // wizard's editors allow, the ship, profession and contacts existing)
    // and only then fills the record.
    static Outcome read(KVETemplateModel* row, KWGDataDb* dataDb, KVNewGameDelegate* wizard);
    // The player's notice for an outcome; empty for Loaded.
    static const char* notice(Outcome outcome);
    // The checks that need no database: one JSON document within the
    // nesting limit, every member present with a value in range. Loaded,
    // Malformed or WrongContents.
    static Outcome checkText(const std::string& text);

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

private:
    static Outcome checkText(const std::string& text, rapidjson::Document& document);
};
