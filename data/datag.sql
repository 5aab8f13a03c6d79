-- The save-database schema script ("datag.mp3"): run once on every new
-- captain's save database, game_<id>.db, which then carries schema version 4.
-- Every table of the save is created here, with the columns of version 4,
-- including those that older saves only gain through the upgrade; features
-- added later bring their queries, never their own tables. Ids are
-- AUTOINCREMENT so that a deleted row's id is never handed out again. The
-- script leaves no transaction open.

-- The captain's log.
CREATE TABLE CaptainsLog (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameTurn INTEGER,
  logEntry TEXT,
  entryTypeId INTEGER,
  regionId INTEGER
);

-- Combat state of each crew member; a crew member's GameCharacter row names it.
CREATE TABLE Character (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  characterId INTEGER,
  health INTEGER,
  spirit INTEGER,
  experience INTEGER,
  armorId INTEGER,
  weapon1Id INTEGER,
  weapon2Id INTEGER,
  move1Id INTEGER,
  move2Id INTEGER,
  move3Id INTEGER,
  level INTEGER,
  status INTEGER,
  tileX INTEGER,
  tileY INTEGER,
  facingDir INTEGER
);

-- Awards the captain has earned.
CREATE TABLE CharacterAward (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  award_type_id INTEGER,
  turnCreated INTEGER
);

-- Effects active on crew members, with the turns they have left.
CREATE TABLE CharacterEffect (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameCharacterId INTEGER,
  effectType INTEGER,
  activeTurns INTEGER,
  ext1 INTEGER,
  ext2 INTEGER,
  ext3 INTEGER
);

-- The captain's standing with each faction.
CREATE TABLE CharacterRank (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  factionId INTEGER,
  rep INTEGER,
  rank INTEGER,
  permit INTEGER,
  edict INTEGER,
  wanted INTEGER
);

CREATE TABLE GameArmor (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  itemId INTEGER,
  itemQty INTEGER,
  optionId INTEGER,
  gameCharacterId INTEGER
);

CREATE TABLE GameWeapon (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  itemId INTEGER,
  itemQty INTEGER,
  optionId INTEGER,
  gameCharacterId INTEGER
);

CREATE TABLE GameGear (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  itemId INTEGER,
  itemQty INTEGER,
  optionId INTEGER,
  gameCharacterId INTEGER
);

CREATE TABLE GameItem (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  itemId INTEGER,
  itemQty INTEGER,
  optionId INTEGER,
  gameCharacterId INTEGER
);

CREATE TABLE GameBlock (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  regionId INTEGER,
  blockId INTEGER,
  turn INTEGER
);

CREATE TABLE GameBlockContact (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameContactId INTEGER,
  blockId INTEGER,
  turn INTEGER
);

CREATE TABLE GameBlockPlanet (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  mapPlanetId INTEGER,
  blockId INTEGER,
  turn INTEGER
);

CREATE TABLE GameBlockZone (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  mapZoneId INTEGER,
  blockId INTEGER,
  turn INTEGER
);

-- Crew members; _id always equals gameCharacterId, the Character row.
CREATE TABLE GameCharacter (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameCharacterId INTEGER,
  gameShipId INTEGER,
  crewTypeId INTEGER,
  crewSkinId INTEGER,
  skinAccessoryId INTEGER,
  storyCharacterId INTEGER,
  createdTurn INTEGER,
  factionId INTEGER,
  faceId INTEGER,
  displayName TEXT,
  skLightFirearms INTEGER,
  skHeavyFirearms INTEGER,
  skMelee INTEGER,
  skEvasion INTEGER,
  skTactics INTEGER,
  skStealth INTEGER,
  skGunnery INTEGER,
  skPilot INTEGER,
  skShipOps INTEGER,
  skRepair INTEGER,
  skElectronics INTEGER,
  skNavigation INTEGER,
  skDoctor INTEGER,
  skCommand INTEGER,
  skNegotiate INTEGER,
  skIntimidate INTEGER,
  skExplorer INTEGER,
  attQuickness INTEGER,
  attStrength INTEGER,
  attFortitude INTEGER,
  attWisdom INTEGER,
  attCharisma INTEGER,
  attResilience INTEGER,
  payRate INTEGER,
  payTurn INTEGER,
  jobType INTEGER,
  homeMapZoneId INTEGER,
  isStarred INTEGER
);

CREATE TABLE GameCharacterTrait (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameCharacterId INTEGER,
  traitId INTEGER,
  characterKnows INTEGER,
  optionId INTEGER
);

CREATE TABLE GameCombatCharacter (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameCombatPendingId INTEGER,
  combatType INTEGER,
  gameCharacterId INTEGER,
  slot INTEGER,
  characterPlayerId INTEGER,
  fromCombatShipId INTEGER,
  initScore INTEGER
);

-- Requested combats; the newest is served first.
CREATE TABLE GameCombatPending (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  combatType INTEGER,
  combatShipId INTEGER,
  missionStepId INTEGER,
  combatTurn INTEGER,
  combatState INTEGER,
  compartmentId INTEGER,
  combatRange INTEGER,
  combatFactionId INTEGER,
  hostilityIndex INTEGER,
  aiType INTEGER,
  resTypeId INTEGER,
  resAltTypeId INTEGER,
  winBlockId INTEGER,
  lossBlockId INTEGER,
  drawBlockId INTEGER,
  preBlockId INTEGER,
  combatVisualId INTEGER,
  resAltTypeId2 INTEGER
);

-- The rules chosen for the game: one row, with the _id of GameData.
CREATE TABLE GameConfig (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  baseDeathChance INTEGER,
  defeatMode INTEGER,
  hostileIndex REAL,
  combatScale REAL,
  crewCombatScale REAL,
  eventCode INTEGER,
  ext1 INTEGER,
  ext2 INTEGER,
  ext3 INTEGER
);

CREATE TABLE GameConflict (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  factionId INTEGER,
  factionId2 INTEGER,
  turnStarted INTEGER,
  turnEnding INTEGER,
  conflictType INTEGER,
  factionScore INTEGER,
  factionScore2 INTEGER,
  regionId INTEGER,
  gameContactId INTEGER,
  factionScorePlayer INTEGER,
  factionScore2Player INTEGER,
  blockId INTEGER
);

CREATE TABLE GameContact (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  contactId INTEGER,
  createdTurn INTEGER,
  factionId INTEGER,
  faceId INTEGER,
  displayName TEXT,
  influenceScore INTEGER,
  influenceScoreMax INTEGER,
  mapZoneId INTEGER,
  contactRep INTEGER,
  characterKnows INTEGER,
  characterWanted INTEGER,
  contactUsedTurn INTEGER,
  missionGoalId INTEGER,
  missionGoalType INTEGER,
  storyContactId INTEGER,
  isStarred INTEGER,
  contactUsedTurnAlt INTEGER
);

CREATE TABLE GameContactLink (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameContactId1 INTEGER,
  gameContactId2 INTEGER,
  linkTypeId INTEGER,
  characterKnows INTEGER,
  createdTurn INTEGER,
  linkScore INTEGER
);

CREATE TABLE GameContactTrait (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameContactId INTEGER,
  traitId INTEGER,
  characterKnows INTEGER
);

-- The game's main row.
CREATE TABLE GameData (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  regionId INTEGER,
  tileX INTEGER,
  tileY INTEGER,
  money INTEGER,
  difficult INTEGER,
  gameTitle TEXT,
  characterId INTEGER,
  currentCharacterId INTEGER,
  turn INTEGER,
  goldScale REAL,
  xpScale REAL,
  lvlScale REAL,
  lvlOffset INTEGER,
  restoreRegionId INTEGER,
  restoreTileX INTEGER,
  restoreTileY INTEGER
);

-- Dealt hands of exploration (1) and black-market access (2).
CREATE TABLE GameExplorerPending (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  mapZoneId INTEGER,
  pendingType INTEGER,
  turnExpires INTEGER,
  slot1Id INTEGER,
  slot2Id INTEGER,
  slot3Id INTEGER,
  slot4Id INTEGER,
  slot5Id INTEGER
);

CREATE TABLE GameJob (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameCharacterId INTEGER,
  jobType INTEGER,
  jobLevel INTEGER,
  experience INTEGER
);

-- Planets the captain has reached.
CREATE TABLE GameKnownPlanet (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  planetId INTEGER,
  turnCreated INTEGER
);

CREATE TABLE GameMission (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  contactId INTEGER,
  factionId INTEGER,
  createdTurn INTEGER,
  endTurn INTEGER,
  mapZoneStartId INTEGER,
  missionType INTEGER,
  acceptState INTEGER,
  gameConflictId INTEGER,
  missionTitle TEXT,
  missionDesc TEXT,
  requiresEdict INTEGER,
  requiresRank INTEGER,
  requiresGuest INTEGER,
  requiresPrisoner INTEGER,
  requiresPackage INTEGER,
  rumorId INTEGER,
  rumorType INTEGER,
  medicalRequired INTEGER,
  offerRank INTEGER
);

CREATE TABLE GameMissionSegment (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  missionId INTEGER,
  counter INTEGER,
  counterMax INTEGER,
  segmentTypeId INTEGER,
  segmentTitle TEXT,
  segmentDesc TEXT
);

CREATE TABLE GameMissionStep (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  missionId INTEGER,
  missionSegmentId INTEGER,
  forContactId INTEGER,
  againstContactId INTEGER,
  forFactionId INTEGER,
  againstFactionId INTEGER,
  missionActionId INTEGER,
  payment INTEGER,
  mapZoneId INTEGER,
  counterValue INTEGER,
  altId INTEGER,
  altCount INTEGER,
  characterKnows INTEGER,
  stepTitle TEXT,
  stepDesc TEXT,
  winBlockId INTEGER,
  lossBlockId INTEGER,
  preBlockId INTEGER
);

CREATE TABLE GameMissionItem (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  missionId INTEGER,
  itemType INTEGER,
  itemName TEXT,
  itemDesc TEXT,
  legal INTEGER,
  permit INTEGER,
  factionId INTEGER,
  againstFactionId INTEGER
);

-- Dealt hands of orbital operations.
CREATE TABLE GameOrbitalPending (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  planetId INTEGER,
  pendingType INTEGER,
  turnExpires INTEGER,
  slot1Id INTEGER,
  slot2Id INTEGER,
  slot3Id INTEGER,
  slot4Id INTEGER,
  slot5Id INTEGER
);

-- The plotted route.
CREATE TABLE GamePathStep (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  quadrantId INTEGER,
  worldId INTEGER
);

-- Intel records.
CREATE TABLE GameRecord (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  factionId INTEGER,
  planetId INTEGER,
  conflictId INTEGER,
  recordCount INTEGER,
  turnCreated INTEGER
);

-- Scores and statistics by score type.
CREATE TABLE GameScore (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  scoreType INTEGER,
  scoreValue INTEGER
);

-- Ships: the player's and those met on the way.
CREATE TABLE GameShip (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  displayName TEXT,
  shipTypeId INTEGER,
  destTileX INTEGER,
  destTileY INTEGER,
  shipPlayerId INTEGER,
  tileX INTEGER,
  tileY INTEGER,
  facingDir INTEGER,
  hull INTEGER,
  fuel INTEGER,
  hullMax INTEGER,
  fuelMax INTEGER,
  active INTEGER,
  mapZoneId INTEGER,
  shipSkinId INTEGER,
  readyTurn INTEGER,
  factionId INTEGER,
  shipMaintenance INTEGER
);

CREATE TABLE GameShipEffect (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameShipId INTEGER,
  effectType INTEGER,
  activeTurns INTEGER,
  ext1 INTEGER,
  ext2 INTEGER,
  ext3 INTEGER
);

CREATE TABLE GameSmallCraft (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  shipCompartmentId INTEGER,
  smallCraftTypeId INTEGER,
  craftLaunched INTEGER,
  craftDamage INTEGER,
  actionPoints INTEGER,
  gameShipId INTEGER,
  gameCharacterId INTEGER,
  combatRange INTEGER,
  craftMaintenance INTEGER,
  craftZoneId INTEGER,
  craftSlot INTEGER,
  craftSide INTEGER,
  combatTalentId INTEGER
);

CREATE TABLE GameSmallCraftEffect (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameSmallCraftId INTEGER,
  effectType INTEGER,
  activeTurns INTEGER,
  ext1 INTEGER,
  ext2 INTEGER,
  ext3 INTEGER
);

-- Story flags: a flag is set while a row of its type exists.
CREATE TABLE GameState (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  stateType INTEGER,
  stateStatus INTEGER
);

CREATE TABLE GameTalent (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameCharacterId INTEGER,
  talentType INTEGER,
  talentLevel INTEGER,
  talentUsedTurn INTEGER,
  ext1 INTEGER,
  ext2 INTEGER,
  ext3 INTEGER
);

CREATE TABLE GameZoneBookmark (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  mapZoneId INTEGER,
  bookmarkTypeId INTEGER,
  bookmarkTitle TEXT
);

-- Price modifiers of a visited zone's market, one per resource.
CREATE TABLE GameZoneEcon (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  mapZoneId INTEGER,
  Biowaste REAL,
  Scrap REAL,
  MetalCommon REAL,
  HydrogenFuel REAL,
  MethaneFuel REAL,
  Leather REAL,
  MetalScarce REAL,
  OreCommon REAL,
  SyntheticFood REAL,
  MetalRare REAL,
  OreScare REAL,
  EdiblePlants REAL,
  FrozenFood REAL,
  OreRare REAL,
  Grain REAL,
  HydrocarbonCrude REAL,
  RawSpice REAL,
  AlloyMetalCommon REAL,
  Fertilizer REAL,
  Pesticides REAL,
  Vudka REAL,
  ReadyToEatRations REAL,
  RefinedOreCommon REAL,
  AlloyMetalRare REAL,
  HydrocarbonFuel REAL,
  ElectronicComponents REAL,
  BasicMedicines REAL,
  RefinedOreScarce REAL,
  AlloyMetalVeryRare REAL,
  PolymerIngots REAL,
  RefinedOreRare REAL,
  RefinedSpice REAL,
  WaterFuel REAL,
  Clothing REAL,
  NarcoticSpice REAL,
  LuxuryRations REAL,
  WaterPurifiers REAL,
  PersonalWeaponComponents REAL,
  LuxuryClothing REAL,
  AdvancedElectronics REAL,
  Explosives REAL,
  FighterWeaponComponents REAL,
  AdvancedMedicines REAL,
  PowerGenerators REAL,
  CapitalShipWeaponComponents REAL,
  GasProcessors REAL,
  OreExtractors REAL,
  TerraformingComponents REAL,
  CropHarvesters REAL,
  SpiceExtractors REAL,
  RareRes1 REAL,
  RareRes2 REAL,
  RareRes3 REAL,
  RareRes4 REAL,
  RareRes5 REAL,
  RareRes6 REAL,
  RareRes7 REAL,
  RareRes8 REAL,
  RareRes9 REAL,
  created_turn INTEGER,
  RareRes10 REAL,
  RareRes11 REAL,
  RareRes12 REAL
);

-- Service stock of a visited zone.
CREATE TABLE GameZoneState (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  mapZoneId INTEGER,
  createdTurn INTEGER,
  zoneSpice INTEGER,
  zoneRecruits INTEGER,
  zoneDoctor INTEGER,
  explorerRuns INTEGER
);

CREATE TABLE QuestState (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  stateType INTEGER,
  gameTurn INTEGER
);

CREATE TABLE RumorPlanet (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  mapPlanetId INTEGER,
  rumorType INTEGER,
  turnStarted INTEGER,
  turnEnding INTEGER,
  characterKnows INTEGER,
  characterIgnored INTEGER,
  gameContactId INTEGER
);

CREATE TABLE RumorQuadrant (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  regionId INTEGER,
  rumorType INTEGER,
  turnStarted INTEGER,
  turnEnding INTEGER,
  characterKnows INTEGER,
  characterIgnored INTEGER,
  gameContactId INTEGER
);

CREATE TABLE RumorZone (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  mapZoneId INTEGER,
  rumorType INTEGER,
  turnStarted INTEGER,
  turnEnding INTEGER,
  characterKnows INTEGER,
  characterIgnored INTEGER,
  altId INTEGER,
  altCount INTEGER,
  gameContactId INTEGER
);

-- Cargo batches in ships' holds.
CREATE TABLE ShipCargo (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameShipId INTEGER,
  cargoTypeId INTEGER,
  cargoFactionId INTEGER,
  cargoCount INTEGER,
  cargoCost INTEGER
);

-- Compartments of each ship with their installed components.
CREATE TABLE ShipDeckCompartment (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameShipId INTEGER,
  tmxObjectId INTEGER,
  shipComponentId INTEGER,
  componentDamage INTEGER,
  typeLocked INTEGER
);

-- Cargo left in zone stashes.
CREATE TABLE StashCargo (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  mapZoneId INTEGER,
  cargoTypeId INTEGER,
  cargoFactionId INTEGER,
  cargoCount INTEGER,
  cargoCost INTEGER,
  createdTurn INTEGER
);

-- Galaxy news.
CREATE TABLE SystemLog (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameTurn INTEGER,
  logEntry TEXT,
  entryTypeId INTEGER,
  regionId INTEGER,
  characterKnows INTEGER,
  gameContactId INTEGER
);

-- Crew log entries.
CREATE TABLE CrewLog (
  _id INTEGER PRIMARY KEY AUTOINCREMENT,
  gameTurn INTEGER,
  logEntry TEXT,
  entryTypeId INTEGER,
  regionId INTEGER,
  gameCharacterId INTEGER
);

-- The galaxy of this save: one row, rewritten when the galaxy is chosen.
-- mapId 0 names no galaxy yet.
CREATE TABLE MapData (
  mapId INTEGER,
  mapSeed TEXT
);
INSERT INTO MapData (mapId, mapSeed) VALUES (0, '');

-- Lookups made for every zone, planet or craft on screen.
CREATE INDEX idx_gamesmallcrafteffect_craft ON GameSmallCraftEffect (gameSmallCraftId);
CREATE INDEX idx_gamezoneecon_zone ON GameZoneEcon (mapZoneId);
CREATE INDEX idx_gamezonestate_zone ON GameZoneState (mapZoneId);
CREATE INDEX idx_gameknownplanet_planet ON GameKnownPlanet (planetId);
CREATE INDEX idx_gamecontact_zone ON GameContact (mapZoneId);
CREATE INDEX idx_gamecontacttrait_contact ON GameContactTrait (gameContactId);
