// The ids of the player's settings and keyboard shortcuts (Option rows of the
// core database) and their default rows. A screen sees a stored row when one
// exists and the default otherwise; defaults are never written by loading.
#pragma once

namespace engine {
class CCDictionary;
}

// Settings of group 0; the keyboard shortcuts use ids 6001 to 6063.
enum GameOptionId {
    kOptionSfxMuted = 1,
    kOptionMusicMuted = 2,
    kOptionFullScreen = 3,
    kOptionSfxVolume = 4,
    kOptionMusicVolume = 5,
    kOptionWindowSize = 6,
    kOptionLuckBooster = 9,
    kOptionStarterBooster = 10,
    kOptionHyperwarpBooster = 11,
    kOptionAllyBooster = 12,
    kOptionUiScale = 13,  // no row: kept in the settings store
    kOptionMapSpeed = 14,
    kOptionCardSpeed = 15,
    kOptionLastFaction = 16,
    kOptionLastDifficulty = 17,
    kOptionSkipIntro = 18,
    kOptionFastCrewCombat = 19,
    kOptionFastShipCombat = 20,
    kOptionTapSetsWaypoint = 21,
    kOptionManualTalents = 22,
    kOptionGalaxyQuadrants = 23,
    kOptionGalaxyDensity = 24,
    kOptionGalaxyGenerator = 25,
    kOptionSmallScreen = 26,
    kOptionTouchScreen = 27,
};

// Which default rows to add: the settings, or one group of shortcuts.
enum OptionDefaultsKind {
    kOptionDefaultsGame = 0,
    kOptionDefaultsMapShortcuts = 1,
    kOptionDefaultsCombatShortcuts = 2,
};

// Adds the default rows of one kind (ids as keys, _id -1, the kind's group);
// any other kind adds nothing.
void buildOptionDefaults(int kind, engine::CCDictionary* options);
