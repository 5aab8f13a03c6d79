// A launched run (LaunchedStageRun) that plays the story as a player does:
// it reads through what the block player shows, takes a block's choice,
// lands and leaves again so that the map plays what is due, meets contacts
// and opens their story, and reads the flags and story contacts the save
// holds. Steps that would cost a player many turns (a contact known, the
// director's pick, the clock put on) are set in the save, each named here.
#pragma once

#include <string>
#include <vector>

#include "tests/support/run/LaunchedStageRun.h"

class KVEDialogBox;
class KVRegionMapScene;
class KVZone;
class KVZoneContactDetails;

class StoryStageRun : public LaunchedStageRun {
protected:
    // A number the continued save must give for its query.
    struct SavedFact {
        std::string sql;
        int expected;
        const char* what;
    };

    StoryStageRun(std::string shotPrefix, std::vector<std::string> extraSheets = {});

    // Reads through the story on screen as a player does (every dialog box
    // and cinematic skipped to its end) until no block player is left and the scene has
    // come to rest; the first line shown is kept as a picture when named.
    // Whether any line was shown.
    bool readThroughStory(const std::string& shot = std::string());
    // Reads through the story on screen as readThroughStory does, a choice
    // it asks for answered by its last way, where the stories list their
    // refusals (a captain out for work turning a commission down); whether
    // any line was shown.
    bool readThroughStoryTakingTheWayOut();
    // Whether a line the block player showed since the run began holds the
    // words.
    bool readLine(const std::string& words) const;
    // A zone of the captain's quadrant where a block due at any zone plays:
    // not zone 1 (a row's zone -1 also reads as "anywhere but zone 1"), no
    // wilderness, and no block of its own waiting there; -1 when none.
    static int anyZoneStop(KVRegionMapScene* map);
    // A zone where the map's own test of the block's condition passes (its
    // numbered condition on the landed zone, its items, its free places),
    // searched from the captain's quadrant outwards through the gates: not
    // zone 1, and no block of its own waiting there; -1 when none. For a
    // block whose condition records nothing as it is tested.
    static int zoneStopFor(KVRegionMapScene* map, int blockId);
    // Lands at the zone, reads through what it plays and takes off again,
    // so that the map shows again and plays what is due; told: whether the
    // landing or the map after it told a story in lines.
    void landAndLeave(KVRegionMapScene* map, int zoneId, bool& told, const std::string& shot = std::string());
    // Reads (and skips a cinematic) up to the choice box and takes the choice of that block.
    void choose(int blockId);
    // Takes the choice of that block, reads through what it plays and saves.
    void takeChoice(KVRegionMapScene* map, int blockId);
    // Leaves the screen on top and reads through what the one below plays.
    void leaveScreen();
    // Leaves every screen over the map, reading through what each screen
    // below plays, the map's due blocks last.
    void returnToMap(KVRegionMapScene* map);
    // Lets the turns pass until what is due comes due.
    static void passTurns(KVRegionMapScene* map, int turns);
    // A block the director's pick makes due at any zone, the story set
    // under way first as the director's first run sets it.
    static void plantDirectorPick(KVRegionMapScene* map, int blockId);
    // A story contact the captain has not heard of turns visitors away; the
    // captain learns of one as an introduction makes it known.
    static void knowContact(KVRegionMapScene* map, int gameContactId);
    // Taps the hub's tile of the contact (it carries the contact's id) and
    // waits for the contact's screen; null (a failure) when none opened.
    KVZoneContactDetails* meetContact(KVZone* hub, int contactId);
    // Taps the contact's tile as meetContact does; when the zone, under
    // martial law, asks "Risk Civil Unrest?" first, answers it by its "No"
    // as a careful captain does and sets declined. The contact's screen, or
    // null (a failure unless declined).
    KVZoneContactDetails* meetContactUnlessRiskAsked(KVZone* hub, int contactId, bool& declined);
    // The contact's story tile, tapped as the player taps it.
    void openContactStory(KVZoneContactDetails* details);
    // Meets the contact at the hub and opens its story: its block plays.
    // The contact's screen, or null (a failure) when none opened.
    KVZoneContactDetails* hearContactStory(KVZone* hub, int contactId, const std::string& shot = std::string());

    // The game (its home the folder `home`) handed to the real binary,
    // continued from the main menu's captain list (its map kept as the shot)
    // and saved again at the system menu; each fact checked in the save it
    // leaves.
    void expectContinued(KVRegionMapScene* map, const std::string& home, const std::string& shot,
                         const std::vector<SavedFact>& facts);

    // The game contact of a story contact; -99 when none.
    int storyContact(int storyId) const;
    // The zone where a game contact sits.
    int contactZone(int gameContactId) const;
    // The status of a story flag; -99 when it is not set.
    int flag(int type) const;

private:
    void keepLines(KVEDialogBox* box);
    // Waits for the screen of the contact whose tile was tapped; null (a
    // failure) when none opened.
    KVZoneContactDetails* awaitContact(int contactId);

    std::vector<std::string> linesRead_;
    bool takeWayOut_ = false;  // a choice asked for is answered by its last way, the way out
};
