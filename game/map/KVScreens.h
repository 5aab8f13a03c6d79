// The one way the running game opens a screen. The app installs a maker per
// screen id once at start (tests install stubs the same way); a menu, link,
// key, hook or queued action calls open() with the game's handles. open()
// shows the made screen as its install asked (pushed or put in the running
// scene's place with a fade, laid over the caller, or shown by the maker); a
// maker that builds a scene of its own has it shown as it is. Where no maker is installed,
// or the maker cannot build the screen, the player gets a toast saying what
// cannot open yet, touches come back on, and the log says so once per id:
// no path ends with the game locked. A maker that meets the game's files
// failing (a save deleted or damaged under the game, a full or read-only
// disk) is no screen that cannot open: the error goes on to the frame's
// guard, which tells the player its cause and leaves for the main menu.
#pragma once

#include <functional>

class CppSQLite3Exception;

#include "game/map/KVScreenArgs.h"
#include "game/map/KVScreenId.h"

class KVScreens {
public:
    // How a made screen reaches the player.
    enum class Show {
        PushWithFade,     // a new scene over the running one, fading in
        ReplaceWithFade,  // a new scene in the running one's place, fading in
        OverCaller,       // a child of args.caller at the install's z (the running scene without one)
        ByMaker,          // the maker has shown it already; open only checks it is not null
    };
    // Makes the screen (autoreleased); null when it cannot be built.
    using Maker = std::function<engine::CCNode*(const KVScreenArgs&)>;

    // ---- Installing (the app at start, tests around a case)
    static void install(KVScreenId id, Maker maker, Show show = Show::PushWithFade, int z = 0);
    // A pushed or replacing screen with a fade of its own (the loading
    // scene's half second); an opener's args.fadeSeconds still has the last word.
    static void installWithFade(KVScreenId id, Maker maker, Show show, float fadeSeconds);
    static void uninstall(KVScreenId id);
    static void uninstallAll();
    static bool isInstalled(KVScreenId id);
    // Whether an error a maker raised is the game's files failing; the
    // application installs it (none: every error is the screen's own).
    using StorageFailureCheck = std::function<bool(const CppSQLite3Exception&)>;
    static void setStorageFailureCheck(StorageFailureCheck check);

    // ---- Opening
    // Makes and shows the screen; false (after the toast) when nothing opened.
    // A pushed or replacing screen skips its fade when args.now is set, and
    // fades over args.fadeSeconds when the caller names its own, else over
    // its install's fade, else the game's usual.
    static bool open(KVScreenId id, const KVScreenArgs& args);
    // Only makes it, for callers that place the screen themselves; null
    // (after the toast) when nothing was made.
    static engine::CCNode* make(KVScreenId id, const KVScreenArgs& args);

    // ---- Names
    // The name the log uses ("combat router").
    static const char* logName(KVScreenId id);
    // The sentence the player reads when the screen cannot open.
    static const char* unavailableText(KVScreenId id);

private:
    // The toast, touches on and the one log line of a screen that did not open.
    static void reportUnavailable(KVScreenId id, const KVScreenArgs& args, const char* why);
};
