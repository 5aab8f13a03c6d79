// The one way out of a running game to the main menu, for the system menus'
// Quit to Menu and for a storage error met in play: every screen over the
// region map is popped, the map's scene is stopped, and the main menu takes
// the place of the running scene. The map then goes with the scenes left
// behind, and with it the game's databases: the next launch of any captain
// finds its files free at once. A storage error is told by its cause, with
// the running game's files looked at (a file deleted under the game answers
// as a read-only one).
#pragma once

#include <string>

#include "rules/StorageFailureText.h"

class KVGameExit {
public:
    // Ends the running game (if any) and shows the main menu, fading in over
    // seconds; seconds <= 0 shows it at the next frame.
    static void toMainMenu(float seconds);

    // The cause of a storage error met in play (an SQLite result code),
    // with the running game's save, the list of captains and the game data
    // looked for on the disk.
    // The system's error number, when known, tells a read-only or full
    // disk apart from other failures; a file cut to nothing is damaged.
    static StorageFailureText::Cause causeInPlay(int sqliteCode, int systemErrno = 0);
    // Whether such an error is the game's files failing (any cause the
    // player can be told, or an input or output error) rather than rows a
    // screen could not use.
    static bool isFilesFailure(int sqliteCode, int systemErrno);
    // What the main menu says after such an error took the player there.
    static std::string storageFailureSentence(int sqliteCode, int systemErrno = 0);
};
