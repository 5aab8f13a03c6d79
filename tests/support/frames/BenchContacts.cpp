/*
 * Grows the running save's known contacts by cloning rows in SQL. The count of known contacts caps
 * each batch, and clones take ids above the current maximum, so every batch copies from the same
 * lowest-numbered originals.
 */
#include "tests/support/frames/BenchContacts.h"

#include <algorithm>
#include <string>

#include "tests/support/launch/LaunchedCaptain.h"

namespace {

// Copies the first `batch` known contacts, with their traits, under new ids.
std::string copyKnownContacts(int batch) {
    // Both id shifts must precede the insert into GameContact, which raises MAX(_id): with a
    // maximum of 50, contact 7 becomes 57 in ContactCopy and Copied alike, and its traits follow
    // through Copied.
    return "CREATE TEMP TABLE IF NOT EXISTS Copied (oldId INTEGER, newId INTEGER);"
           "DELETE FROM Copied;"
           "INSERT INTO Copied (oldId) SELECT _id FROM GameContact WHERE characterKnows = 1 ORDER BY _id LIMIT " +
           std::to_string(batch) +
           ";"
           "CREATE TEMP TABLE ContactCopy AS SELECT * FROM GameContact WHERE _id IN (SELECT oldId FROM Copied);"
           "UPDATE ContactCopy SET _id = _id + (SELECT MAX(_id) FROM GameContact);"
           "UPDATE Copied SET newId = oldId + (SELECT MAX(_id) FROM GameContact);"
           "INSERT INTO GameContact SELECT * FROM ContactCopy; DROP TABLE ContactCopy;"
           "CREATE TEMP TABLE TraitCopy AS SELECT * FROM GameContactTrait WHERE gameContactId IN "
           "(SELECT oldId FROM Copied);"
           "UPDATE TraitCopy SET _id = NULL, gameContactId = (SELECT newId FROM Copied WHERE oldId = "
           "TraitCopy.gameContactId);"
           "INSERT INTO GameContactTrait SELECT * FROM TraitCopy; DROP TABLE TraitCopy;";
}

}  // namespace

int BenchContacts::known(KVRegionMap* map) {
    return committedSaveValue(map, "SELECT COUNT(*) FROM GameContact WHERE characterKnows = 1;");
}

void BenchContacts::add(KVRegionMap* map, int extra) {
    const int known = BenchContacts::known(map);
    // With zero known, the loop below would never advance.
    if (known <= 0 || extra <= 0) return;
    // For 40 known and 100 extra, the batches are 40, 40 and 20.
    for (int added = 0; added < extra; added += known) {
        changeRunningSave(map, copyKnownContacts(std::min(known, extra - added)));
    }
}
