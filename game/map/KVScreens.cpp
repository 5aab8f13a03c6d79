/*
 * Keeps one slot per screen id in a table, with the maker, the way to show its screen, the z and
 * the fade, beside a table of names indexed by the same id. Installs fill the slots and must come
 * before an open of that id; open() has make() run the maker and then shows the node by the slot's
 * rule. Failures to make or place a screen meet in reportUnavailable(), except a database error
 * that the installed check claims, which is thrown on to the caller. The table and the check are
 * static state shared by the whole program, and nothing here locks them.
 */
#include "game/map/KVScreens.h"

#include <array>

#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCScene.h"
#include "engine/CCTouchDispatcher.h"
#include "platform/ToastView.h"
#include "platform/base/CCLog.h"
#include "ui/base/KVELayer.h"
#include "ui/base/KVLayer.h"
#include "ui/base/SceneFade.h"

namespace {

constexpr float kScreensToastSeconds = 2.5f;
constexpr float kScreensToastTopGap = 60;

// A default-built entry is the uninstalled state: uninstalling assigns one over the slot, so new
// fields need defaults that mean "nothing installed".
struct ScreenEntry {
    KVScreens::Maker maker;                                // empty = not installed
    KVScreens::Show show = KVScreens::Show::PushWithFade;  // how a made screen is shown
    int z = 0;                                             // its z over the caller
    // Below 0 is the mark for "none", which leaves 0 usable as a real fade length.
    float fadeSeconds = -1;                                // its own fade; below 0 the game's usual
    bool logged = false;                                   // the log said once it did not open
};

// Both point at string literals, so the pointers handed out by logName() and unavailableText()
// stay valid for the whole run.
struct ScreenNames {
    const char* log;
    const char* player;
};

// In KVScreenId order.
const ScreenNames kScreenNames[] = {
    {"combat router", "This fight cannot be fought yet. It waits for you; carry on for now."},
    {"mission run", "That mission step is no longer waiting for us."},
    {"game-over screen", "Your captain's story has ended."},
    {"ship status screen", "The ship status screen is not available yet."},
    {"captain's log", "The captain's log is not available yet."},
    {"cargo list", "The cargo list is not available yet."},
    {"mission list", "The list of current missions is not available yet."},
    {"faction politics", "Faction politics are not available yet."},
    {"contact list", "The list of known contacts is not available yet."},
    {"rumor list", "The era and rumor list is not available yet."},
    {"star atlas", "The star atlas is not available yet."},
    {"galactic map", "The galactic map is not available yet."},
    {"crew manifest", "The crew manifest is not available yet."},
    {"gate jump", "This gate cannot be crossed yet."},
    {"game menu", "The game menu is not available yet."},
    {"lore library", "The lore library is not available yet."},
    {"options screen", "The options are not available here yet."},
    {"save-slot screen", "The save slots are not available here yet."},
    {"new craft screen", "This craft bay cannot be fitted yet."},
    {"new-game wizard", "A new game cannot be started yet."},
    {"captain list", "The saved captains cannot be shown yet."},
    {"captain profile", "The captain's profile is not available yet."},
    {"loading scene", "This game cannot be loaded yet."},
    {"crew detail", "The crew member's details are not available yet."},
    {"weapon list", "Weapons cannot be changed here yet."},
    {"gear list", "Gear cannot be changed here yet."},
    {"combat system menu", "The combat menu is not available yet."},
    {"surface expedition", "Expeditions to the surface are not possible yet."},
    {"crew combat screen", "This boarding fight cannot be fought yet. It waits for you; carry on for now."},
    {"contact details", "This contact's details are not available yet."},
    {"defeat screen", "The outcome of this fight cannot be shown yet. It waits for you; carry on for now."},
    {"victory screen", "The outcome of this fight cannot be shown yet. It waits for you; carry on for now."},
    {"draw screen", "The outcome of this fight cannot be shown yet. It waits for you; carry on for now."},
    {"victory cargo screen", "The enemy's hold cannot be looted yet."},
    {"conscript crew screen", "The enemy's crew cannot be conscripted yet."},
    {"mutiny screen", "This mutiny cannot be dealt with yet. It waits for you; carry on for now."},
    {"crew selection", "The combat team cannot be chosen yet. The fight waits for you; carry on for now."},
    {"crew defeat screen", "The outcome of this fight cannot be shown yet. It waits for you; carry on for now."},
    {"crew victory screen", "The outcome of this fight cannot be shown yet. It waits for you; carry on for now."},
    {"story block player", "This part of the story cannot be told here yet."},
    {"crew manifest tab", "The crew manifest is not available yet."},
    {"crew traits tab", "The crew's traits are not available yet."},
    {"talent summary tab", "The crew's talent summary is not available yet."},
    {"ship status tab", "The ship status screen is not available yet."},
    {"cargo list tab", "The cargo list is not available yet."},
    {"encounter preamble", "This encounter cannot be shown yet. It waits for you; carry on for now."},
    {"ship combat screen", "This fight cannot be fought yet. It waits for you; carry on for now."},
    {"record book tab", "That page of the record book is not available yet."},
    {"hold tab", "That page of the hold is not available yet."},
    {"black market draw", "The black market cannot be tried again yet."},
    {"region map", "The captain's map could not be opened."},
    {"mission run in place", "That mission step is no longer waiting for us."},
    {"combat router in place", "This fight cannot be fought yet. It waits for you; carry on for now."},
    {"next expedition", "Another expedition cannot set out yet."},
    {"craft pilots", "The craft's pilots cannot be chosen yet."},
    {"craft pilots in place", "The craft's pilots cannot be chosen yet."},
    {"dry dock", "The dry dock is not available yet."},
    {"new ship screen", "The starport's new hulls cannot be shown yet."},
    {"ship components screen", "The ship's components cannot be shown here yet."},
    {"orbital operation", "That operation cannot be mounted yet."},
    {"template editor", "Captain templates cannot be edited yet."},
    {"new galaxy screen", "A new galaxy cannot be made yet."},
    {"galaxy preview", "This galaxy cannot be previewed yet."},
    {"intel sale", "The intel sale cannot be used here yet."},
    {"black market", "The Black Market cannot be used here yet."},
    {"zone hub", "This landing zone cannot be reached yet."},
    {"orbit screen", "The sensors cannot resolve this world's orbit. Try again later."},
    {"orbital operation", "That operation cannot be mounted yet."},
    {"docked ship's components", "The ship's components cannot be shown here yet."},
    {"hull preview", "This hull cannot be previewed yet."},
    {"component replacement", "This compartment cannot be refitted yet."},
    {"story scene", "This part of the story cannot be told here yet."},
    {"template attributes", "The captain's attributes cannot be edited yet."},
    {"template skills", "The captain's skills cannot be edited yet."},
    {"template professions", "The captain's experience cannot be edited yet."},
    {"template ships", "The captain's ship cannot be chosen yet."},
    {"template contacts", "The captain's contacts cannot be chosen yet."},
    {"galaxy list", "The galaxies cannot be listed yet."},
    {"faction list", "The factions cannot be listed yet."},
    {"difficulty list", "The difficulty cannot be chosen yet."},
    {"crew studio", "This crew member's name and looks cannot be changed yet."},
    {"mission offers", "The mission offers cannot be used here yet."},
};
// Stops the build when a row is missing or extra, but cannot see two rows in the wrong order. A
// new id needs its row at the same position as in the enum.
static_assert(sizeof(kScreenNames) / sizeof(kScreenNames[0]) == static_cast<size_t>(KVScreenId::Count),
              "one name per screen id");

// A static inside a function is built at its first use, so an install made while other files'
// globals are still being set up finds a finished table.
std::array<ScreenEntry, static_cast<size_t>(KVScreenId::Count)>& screenTable() {
    static std::array<ScreenEntry, static_cast<size_t>(KVScreenId::Count)> table;
    return table;
}

// Empty until one is set. Calling an empty std::function throws, so make() tests it before the
// call.
KVScreens::StorageFailureCheck& storageFailureCheck() {
    static KVScreens::StorageFailureCheck check;
    return check;
}

// Does no range check of its own: callers pass only ids that isValid() or isInstalled() has
// accepted.
ScreenEntry& entryOf(KVScreenId id) {
    return screenTable()[static_cast<size_t>(id)];
}

float fadeOf(const KVScreenArgs& args, const ScreenEntry& entry) {
    if (args.fadeSeconds >= 0) {
        return args.fadeSeconds;
    }
    return entry.fadeSeconds >= 0 ? entry.fadeSeconds : kScreenPushFadeSeconds;
}

// Count is refused too, as it is the size of the tables and so one past their last index.
bool isValid(KVScreenId id) {
    return static_cast<int>(id) >= 0 && id < KVScreenId::Count;
}

// The toast sits on the asking screen when it is one of the game's, else on
// top of the running scene.
void toastOn(engine::CCNode* caller, const char* text) {
    // The cast gives null for a null caller as well as for a node of another type, so both go on
    // to the general path below.
    if (KVLayer* layer = dynamic_cast<KVLayer*>(caller)) {
        layer->showToast(text);
        return;
    }
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    // Without a caller or a running scene there is nothing to hang the toast on, and the message
    // is dropped silently.
    engine::CCNode* parent = caller != nullptr ? caller : director->getRunningScene();
    if (parent == nullptr) {
        return;
    }
    if (platform::ToastView* toast = platform::ToastView::create(text)) {
        const engine::CCSize window = director->getWinSize();
        // The height is measured up from the bottom edge: in a window 640 high the toast is placed
        // at 580, centred across the width.
        toast->showOn(parent, engine::CCPoint(window.width / 2, window.height - kScreensToastTopGap),
                      kScreensToastSeconds);
    }
}

}  // namespace

// Installing over an earlier install replaces the whole slot, so no old z or fade carries over and
// a failure of the new maker can be logged again. An id out of range is ignored, and an empty
// maker leaves the screen counted as not installed.
void KVScreens::install(KVScreenId id, Maker maker, Show show, int z) {
    if (!isValid(id)) {
        return;
    }
    ScreenEntry& entry = entryOf(id);
    entry.maker = std::move(maker);
    entry.show = show;
    entry.z = z;
    entry.fadeSeconds = -1;
    entry.logged = false;
}

void KVScreens::installWithFade(KVScreenId id, Maker maker, Show show, float fadeSeconds) {
    // install() puts the slot's fade back to -1, so the screen's own fade has to be written after
    // it. The z stays at the default 0.
    install(id, std::move(maker), show);
    if (isValid(id)) {
        entryOf(id).fadeSeconds = fadeSeconds;
    }
}

void KVScreens::uninstall(KVScreenId id) {
    if (isValid(id)) {
        // Assigning a fresh entry also destroys the old maker with everything it captured, and
        // clears the logged mark.
        entryOf(id) = ScreenEntry();
    }
}

void KVScreens::uninstallAll() {
    for (ScreenEntry& entry : screenTable()) {
        entry = ScreenEntry();
    }
}

// Replaces the earlier check. Passing an empty function removes it, after which make() keeps every
// CppSQLite3Exception to itself.
void KVScreens::setStorageFailureCheck(StorageFailureCheck check) {
    storageFailureCheck() = std::move(check);
}

bool KVScreens::isInstalled(KVScreenId id) {
    // The range test comes first, so a bad id never reaches the table.
    return isValid(id) && static_cast<bool>(entryOf(id).maker);
}

engine::CCNode* KVScreens::make(KVScreenId id, const KVScreenArgs& args) {
    if (!isInstalled(id)) {
        reportUnavailable(id, args, "is not part of the game yet");
        return nullptr;
    }
    engine::CCNode* screen = nullptr;
    // Only CppSQLite3Exception is handled here; anything else a maker throws passes straight to
    // the caller.
    try {
        screen = entryOf(id).maker(args);
    } catch (const CppSQLite3Exception& error) {
        // When the check claims the error, the bare throw passes on the same exception object, and
        // neither the toast nor the touch reset below takes place.
        if (storageFailureCheck() && storageFailureCheck()(error)) {
            throw;
        }
        // The screen is still null after this, so a database error ends in the same report as a
        // maker that returned null. This line is written at each such failure, unlike the
        // once-per-id line of the report.
        engine::CCLog("Screens: the %s cannot read its rows: %s", logName(id), error.errorMessage());
    }
    if (screen == nullptr) {
        reportUnavailable(id, args, "could not be built");
    }
    return screen;
}

bool KVScreens::open(KVScreenId id, const KVScreenArgs& args) {
    engine::CCNode* screen = make(id, args);
    // make() has already shown the toast, so nothing more is reported here.
    if (screen == nullptr) {
        return false;
    }
    const ScreenEntry& entry = entryOf(id);
    // The fade and args.now matter only to the push and replace cases, and the z only to
    // OverCaller.
    switch (entry.show) {
    case Show::PushWithFade:
        if (args.now) {
            pushScreenNow(screen);
        } else {
            pushScreenWithFade(screen, fadeOf(args, entry));
        }
        break;
    case Show::ReplaceWithFade:
        if (args.now) {
            replaceScreenNow(screen);
        } else {
            replaceScreenWithFade(screen, fadeOf(args, entry));
        }
        break;
    case Show::OverCaller: {
        engine::CCNode* parent =
            args.caller != nullptr ? args.caller : engine::CCDirector::sharedDirector()->getRunningScene();
        // The screen exists by now but was never shown. Makers return autoreleased nodes, so it
        // can be dropped without a release.
        if (parent == nullptr) {
            reportUnavailable(id, args, "has nowhere to show");
            return false;
        }
        parent->addChildWithZ(screen, entry.z);
        break;
    }
    case Show::ByMaker:
        break;
    }
    return true;
}

const char* KVScreens::logName(KVScreenId id) {
    // The fallback matters because reportUnavailable() can be given an id out of range, which must
    // not index the names.
    return isValid(id) ? kScreenNames[static_cast<size_t>(id)].log : "unknown screen";
}

const char* KVScreens::unavailableText(KVScreenId id) {
    return isValid(id) ? kScreenNames[static_cast<size_t>(id)].player : "That is not available yet.";
}

// The reason completes the log sentence after the screen's name, as in "Screens: the star atlas is
// not part of the game yet".
void KVScreens::reportUnavailable(KVScreenId id, const KVScreenArgs& args, const char* why) {
    // Whoever turned input off to open the screen does not get it: the
    // player keeps control, keys included on a screen of the game's.
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(true);
    // A null caller, or one that is no KVELayer, gets only the touches back.
    if (KVELayer* layer = dynamic_cast<KVELayer*>(args.caller)) {
        layer->setInputEnabled(true);
    }
    toastOn(args.caller, unavailableText(id));
    // The toast appears at each failure, the log line once until the slot is installed or
    // uninstalled again. The mark does not depend on the reason, so a second failure of another
    // kind stays out of the log. An id out of range has no slot for the mark and gets the toast
    // alone.
    if (isValid(id) && !entryOf(id).logged) {
        entryOf(id).logged = true;
        engine::CCLog("Screens: the %s %s", logName(id), why);
    }
}
