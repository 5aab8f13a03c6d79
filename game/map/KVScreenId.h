// The screens a running game opens by name: every menu, link, key, hook and
// queued action that brings up one of these asks the screen registry
// (KVScreens) for it by this id. The app installs the maker of each screen
// that exists once at start; an id with no maker yet answers with a toast.
#pragma once

enum class KVScreenId : int {
    CombatRouter,      // a pending fight (encounter, mutiny, unrest, fight cards)
    MissionRun,        // a mission step to be played out
    GameOver,          // the captain's end
    ShipStatus,        // the ship status screen
    CaptainsLog,       // the captain's log of the record book, pushed over whoever opens it
    CargoList,         // the cargo hold
    MissionList,       // current missions
    RankList,          // faction politics
    ContactList,       // known contacts
    RumorList,         // era and known rumors
    WorldList,         // the star atlas of a quadrant
    GalacticMap,       // the quadrant map
    CrewManifest,      // the crew list
    GateJump,          // a jump through a gate
    GameMenu,          // the system menu over the map
    LoreLibrary,       // the shell's lore library over the map
    Options,           // the shell's options over the map
    SaveSlots,         // the shell's save slots over the map
    NewCraft,          // a craft bay's new craft
    NewGame,           // the new-game wizard, in the running scene's place
    CaptainList,       // the saved captains (the main menu lays it over itself)
    NewGameProfile,    // the wizard's captain profile, from its draft
    LoadingScene,      // a captain's game loading (id the game, mode how it starts)
    CrewDetail,        // a crew member's detail (id the member's place in the caller's list)
    CrewWeaponList,    // a member's weapons to choose from (mode 1 primary, 2 secondary)
    CrewGearList,      // a member's gear to choose from (mode 1 or 2, the slot)
    CombatSystemMenu,  // the combat screens' system menu, in their place
    Expedition,        // a surface expedition from the zone hub
    CrewCombat,        // a crew fight in progress (made for the combat router)
    ContactDetails,    // a contact's details (id the contact)
    ShipDefeat,        // a lost or surrendered ship fight's result (made for the combat router)
    ShipVictory,       // a won ship fight's result and orders (made for the combat router)
    ShipDraw,          // a ship fight that ended without a winner (made for the combat router)
    VictoryCargo,      // the beaten ship's hold to loot, over the victory screen (its caller)
    VictoryConscript,  // the beaten ship's crew to conscript, over the victory screen (its caller)
    Mutiny,            // a mutiny on board (made for the combat router)
    CrewSelect,        // the combat team's choice before a crew fight (made for the combat router)
    CrewDefeat,        // a lost crew fight's result (made for the combat router)
    CrewVictory,       // a won crew fight's result and orders (made for the combat router)
    BlockPlayer,       // a story block (id) played over its caller (rank, zone and contact as given)
    CrewListTab,       // the crew manifest in a crew screen's place (id its filter, mode its sort; -1 its own)
    CrewTraitsTab,     // the crew's traits in a crew screen's place (id its filter, mode its sort; -1 its own)
    TalentsTab,        // the crew's talent summary in a crew screen's place
    ShipStatusTab,     // the ship status screen in the running scene's place (the HUD bar, a crew member's detail)
    CargoListTab,      // the cargo hold in the running scene's place (the HUD bar on the ship status screen)
    ShipPreamble,      // a ship encounter before any shot (id its combat row; made for the combat router)
    ShipCombat,        // a ship fight in progress (id its combat row; made for the combat router)
    RecordBookTab,     // a record book page in the running scene's place (mode its tab: 0 log, 1 scores, 2 awards)
    CargoBookTab,  // a hold page in the running scene's place (mode its tab: 0 hold, 1 intel, 2 mission cargo, 3 caches)
    BlackMarketDraw,       // a black market's next attempt in the place of the one asking (its caller)
    RegionMap,             // the running game's region map in the running scene's place (the loading scene's next)
    MissionRunInPlace,     // a mission step in the place of the screen asking (a fight's result)
    CombatRouterInPlace,   // a pending fight's router in the place of the screen asking (an expedition)
    ExpeditionNextHand,    // an expedition's next hand in the place of the last (zone as given)
    CraftPilots,           // the small craft's pilots, over the screen asking (the ship status hands its delegate)
    CraftPilotsInPlace,    // the small craft's pilots in the place of the screen asking (a craft bay)
    DryDock,               // the captain's other ships (zone as given; none from the ship status)
    NewShip,               // a starport's new hulls (zone as given)
    ShipComponents,        // the running ship's components at a starport (zone as given)
    OrbitOpsInPlace,       // an orbital operation (mode its type, id its rumor) in the place of the one asking
    TemplateEditor,        // the new-game wizard's template editor, over the wizard asking (its caller)
    NewMap,                // a new galaxy's settings, over the wizard's map list asking (its caller)
    MapPreview,            // the preview of a galaxy (id the map), a scene of its own
    IntelSale,             // a contact's intel sale (id the contact, mode the intel kind), over its screen (the caller)
    BlackMarket,           // a contact's black market (id the contact, mode its level; zone as given), for the caller
    ZoneHub,               // a landing zone's hub (id the zone)
    Orbit,                 // a world's orbit (id the world), from the region map
    OrbitOps,              // an orbital operation (mode its type, id its rumor), over the orbit asking (its caller)
    DockedShipComponents,  // the components of the ship chosen in the dry dock asking (its caller; zone as given)
    HullPreview,           // the components of the hull chosen on the new ship screen asking (its caller)
    ReplaceComponent,      // a compartment's replacement (id the compartment), over the components screen asking
    StoryScene,            // the scene a story block player has ready for a block (a cinematic, a choice), over it
    NewGameAttributes,     // the template editor's attributes, over the editor asking (its caller)
    NewGameSkills,         // the template editor's skills, over the editor asking (its caller)
    NewGameExperience,     // the template editor's professions, over the editor asking (its caller)
    NewGameShipList,       // the template editor's ships, over the editor asking (its caller)
    NewGameContacts,       // the template editor's contacts, over the editor asking (its caller)
    NewGameMapList,        // the captain profile's galaxies (id the chosen map), over the profile asking (its caller)
    NewGameFactionList,    // the captain profile's factions (id the chosen row), over the profile asking (its caller)
    NewGameDifficulty,     // the captain profile's difficulty (id the preset), over the profile asking (its caller)
    CrewStudio,            // a crew member's name and looks, over the crew detail asking (its caller)
    MissionOffers,         // a contact's mission offers (id the contact; zone as given), over its details (the caller)
    Count
};
