-- The game-data database ("data.mp3"). Each feature adds the tables and rows
-- it reads.
CREATE TABLE Config (
  _id INTEGER PRIMARY KEY,
  value INTEGER,
  groupId TEXT,
  pngPath TEXT,
  name TEXT,
  name2 TEXT,
  desc TEXT,
  desc2 TEXT
);

-- Catalogue tables the database classes read: regions, story blocks, crew
-- jobs and equipment, ships, contacts, missions, story combats, library,
-- credits and the region-map tables the map databases join in.
CREATE TABLE Region (
  _id INTEGER PRIMARY KEY,
  nameStr TEXT,
  zoneId INTEGER,
  tmxPath TEXT,
  pngPath TEXT,
  minLevel INTEGER,
  maxLevel INTEGER,
  battleMusicId INTEGER,
  musicId INTEGER,
  safeRegion INTEGER,
  respawn INTEGER,
  respawnDice INTEGER,
  restorePurge INTEGER,
  lockRating INTEGER,
  trapRating INTEGER,
  mapPngPath TEXT,
  mapX INTEGER,
  mapY INTEGER,
  productId INTEGER
);

CREATE TABLE Block2 (
  _id INTEGER PRIMARY KEY,
  blockName TEXT,
  preState1 INTEGER,
  preState2 INTEGER,
  preState3 INTEGER,
  preHasCharacter INTEGER,
  preHasContact INTEGER,
  preHasOfficerSpace INTEGER,
  preHasGold INTEGER,
  preItem1 INTEGER,
  preItem1Type INTEGER,
  preItem1Num INTEGER,
  preCode1 INTEGER,
  preCodeArg1 INTEGER,
  preFactionRep INTEGER,
  preContactRep INTEGER,
  preContactInfluence INTEGER,
  preRank INTEGER,
  preEdict INTEGER,
  preDevOnly INTEGER,
  preDialogId INTEGER,
  preOnFailDelete INTEGER,
  eventType TEXT,
  eventId INTEGER,
  postState1 INTEGER,
  postState2 INTEGER,
  postState3 INTEGER,
  postCode1 INTEGER,
  postCodeArg1 INTEGER,
  postCode2 INTEGER,
  postCodeArg2 INTEGER,
  postItem1 INTEGER,
  postItem1Type INTEGER,
  postItem1Num INTEGER,
  postItem2 INTEGER,
  postItem2Type INTEGER,
  postItem2Num INTEGER,
  postGrantExp INTEGER,
  postGold INTEGER,
  postDeleteChar INTEGER,
  postDeleteContact INTEGER,
  postKnowContact INTEGER,
  postFactionRep INTEGER,
  postContactRep INTEGER,
  postContactInfluence INTEGER,
  postBlock1Type INTEGER,
  postBlock1Turns INTEGER,
  postBlock1Id INTEGER,
  postBlock1StoryId INTEGER,
  postUseTurns INTEGER,
  postDeleteGameBlock INTEGER,
  postQuestState1 INTEGER,
  postQuestState2 INTEGER,
  postQuestState3 INTEGER,
  postSetScore INTEGER,
  postLogEntry TEXT
);

CREATE TABLE BlockGroup (
  _id INTEGER PRIMARY KEY,
  relaunch INTEGER,
  runMultiple INTEGER,
  block1 INTEGER,
  block2 INTEGER,
  block3 INTEGER,
  block4 INTEGER,
  block5 INTEGER,
  block6 INTEGER,
  block7 INTEGER,
  block8 INTEGER,
  block9 INTEGER,
  block10 INTEGER,
  block11 INTEGER,
  block12 INTEGER,
  block13 INTEGER,
  block14 INTEGER,
  pngPath TEXT,
  descText TEXT
);

CREATE TABLE JobConfig (
  _id INTEGER PRIMARY KEY,
  groupId INTEGER,
  option1 INTEGER,
  option2 INTEGER,
  option3 INTEGER,
  option4 INTEGER,
  option5 INTEGER,
  option6 INTEGER,
  option7 INTEGER,
  pngPath TEXT,
  name TEXT,
  name2 TEXT,
  desc TEXT,
  desc2 TEXT
);

CREATE TABLE CharacterLevel (
  _id INTEGER PRIMARY KEY,
  xp INTEGER,
  level INTEGER,
  skill INTEGER,
  job INTEGER,
  talent INTEGER,
  levelType INTEGER
);

CREATE TABLE CharacterType (
  _id INTEGER PRIMARY KEY,
  tech INTEGER,
  name TEXT,
  HPFactor REAL,
  HPFactor2 REAL,
  MPFactor REAL,
  MPFactor2 REAL,
  resistanceFactor REAL,
  toughnessFactor REAL,
  dodgeFactor REAL,
  enabled INTEGER,
  shortDesc TEXT,
  longDesc TEXT
);

CREATE TABLE Job (
  _id INTEGER PRIMARY KEY,
  jobName TEXT,
  jobType INTEGER,
  jobLevel INTEGER,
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
  enabled INTEGER,
  sortBy INTEGER
);

CREATE TABLE Talent (
  _id INTEGER PRIMARY KEY,
  talentType INTEGER,
  talentLevel INTEGER,
  useMinPos INTEGER,
  useMaxPos INTEGER,
  targetType TEXT,
  targets INTEGER,
  minPos INTEGER,
  maxPos INTEGER,
  skillType TEXT,
  actionType INTEGER,
  resultType INTEGER,
  reqCraftType INTEGER,
  talentAccuracy INTEGER,
  weapon INTEGER,
  targetEffect INTEGER,
  targetDuration INTEGER,
  effect INTEGER,
  duration INTEGER,
  posChange INTEGER,
  targetPosChange INTEGER,
  heals INTEGER,
  healsType TEXT,
  jobType INTEGER,
  jobLevel INTEGER,
  sfx INTEGER,
  cooldown INTEGER,
  pngPath TEXT,
  projectilePngPath TEXT,
  partEffect TEXT,
  partEffect2 TEXT,
  talentName2 TEXT,
  talentName TEXT
);

CREATE TABLE Trait (
  _id INTEGER PRIMARY KEY,
  traitName TEXT,
  traitDesc TEXT,
  characterEffectId INTEGER,
  traitScore INTEGER,
  actionType INTEGER,
  resultType INTEGER,
  traitGroupId INTEGER,
  traitGroupId2 INTEGER
);

CREATE TABLE Weapon (
  _id INTEGER PRIMARY KEY,
  weaponType INTEGER,
  damage INTEGER,
  damageDice INTEGER,
  parry INTEGER,
  penetration INTEGER,
  initScore INTEGER,
  range INTEGER,
  cost INTEGER,
  autoBlock INTEGER,
  mass INTEGER,
  pngPath TEXT,
  projectilePngPath TEXT,
  sound2 INTEGER,
  groupId INTEGER,
  sound INTEGER,
  accuracy INTEGER,
  effectId INTEGER,
  weaponName TEXT,
  level INTEGER
);

CREATE TABLE Armor (
  _id INTEGER PRIMARY KEY,
  armorType INTEGER,
  protection INTEGER,
  absorption INTEGER,
  hardness INTEGER,
  dodge INTEGER,
  initScore INTEGER,
  effectId INTEGER,
  cost INTEGER,
  groupId INTEGER,
  gearLevel INTEGER,
  pngPath TEXT,
  armorName TEXT
);

CREATE TABLE Gear (
  _id INTEGER PRIMARY KEY,
  level INTEGER,
  gearType INTEGER,
  effectId INTEGER,
  cost INTEGER,
  factionId INTEGER,
  groupId INTEGER,
  pngPath TEXT,
  gearName TEXT
);

CREATE TABLE Effect (
  _id INTEGER PRIMARY KEY,
  effectType INTEGER,
  attackBonus INTEGER,
  rangedAttackBonus INTEGER,
  damageBonus INTEGER,
  damageMelee INTEGER,
  critBonus INTEGER,
  defensiveBonus INTEGER,
  armorBonus INTEGER,
  dodgeBonus INTEGER,
  stealthBonus INTEGER,
  initBonus INTEGER,
  fire INTEGER,
  plasma INTEGER,
  rad INTEGER,
  poison INTEGER,
  bleed INTEGER,
  fireRes INTEGER,
  plasmaRes INTEGER,
  radRes INTEGER,
  poisonRes INTEGER,
  bleedRes INTEGER,
  stunned INTEGER,
  pinned INTEGER,
  attQuickness INTEGER,
  attStrength INTEGER,
  attFortitude INTEGER,
  attWisdom INTEGER,
  attCharisma INTEGER,
  attResilience INTEGER,
  penBonus INTEGER,
  hardBonus INTEGER,
  purgeChance INTEGER,
  maintPointAvoid INTEGER,
  craftAttackBonus INTEGER,
  craftDefenseBonus INTEGER,
  moraleCode INTEGER,
  effectName TEXT,
  effectDesc TEXT,
  pngPath TEXT
);

CREATE TABLE ShipType (
  _id INTEGER PRIMARY KEY,
  shipTypeName TEXT,
  shipTypeTagline TEXT,
  shipTypeDesc TEXT,
  startShipCost INTEGER,
  shipCost INTEGER,
  skeletonDataFile TEXT,
  atlasFile TEXT,
  skinName TEXT,
  skinGroup TEXT,
  hullPoints INTEGER,
  baseArmor INTEGER,
  baseDeflection INTEGER,
  baseMass INTEGER,
  baseFuel INTEGER,
  maxOfficer INTEGER,
  maxLifeSupport INTEGER,
  maxCraft INTEGER,
  maxCraftDefense INTEGER,
  startingShip INTEGER,
  factionId INTEGER,
  minRank INTEGER,
  gameState INTEGER,
  unlockId INTEGER,
  smallSlots INTEGER,
  mediumSlots INTEGER,
  largeSlots INTEGER
);

CREATE TABLE ShipWeapon (
  _id INTEGER PRIMARY KEY,
  weaponType INTEGER,
  damage INTEGER,
  damageDice INTEGER,
  winTies INTEGER,
  baseToHitCraft INTEGER,
  range INTEGER,
  attackType INTEGER,
  pngPath TEXT,
  hudPngPath TEXT,
  sound2 INTEGER,
  ap INTEGER,
  sound INTEGER,
  accuracy INTEGER,
  priority INTEGER,
  weaponName TEXT,
  level INTEGER,
  critChance INTEGER,
  effectChance INTEGER,
  radDamage INTEGER,
  voidDamage INTEGER
);

CREATE TABLE ShipEffect (
  _id INTEGER PRIMARY KEY,
  effectType INTEGER,
  boardingBonus INTEGER,
  rangedAttackBonus INTEGER,
  damageBonus INTEGER,
  craftDamageBonus INTEGER,
  critBonus INTEGER,
  defensiveBonus INTEGER,
  armorBonus INTEGER,
  deflectionBonus INTEGER,
  reactorBonus INTEGER,
  moveBonus INTEGER,
  craftAttackBonus INTEGER,
  craftDefenseBonus INTEGER,
  craftMoveStatus INTEGER,
  radBonus INTEGER,
  voidBonus INTEGER,
  radDamage INTEGER,
  voidDamage INTEGER,
  dotComponent INTEGER,
  dotCrew INTEGER,
  dotMorale INTEGER,
  radRes INTEGER,
  voidRes INTEGER,
  initBonus INTEGER,
  targetRule INTEGER,
  escapeBonus INTEGER,
  cloakBonus INTEGER,
  hullPoints INTEGER,
  jumpTime INTEGER,
  engineSafety INTEGER,
  patrol INTEGER,
  blockade INTEGER,
  spy INTEGER,
  salvage INTEGER,
  explorer INTEGER,
  effectName TEXT,
  effectDesc TEXT,
  pngPath TEXT
);

CREATE TABLE ShipEngine (
  _id INTEGER PRIMARY KEY,
  actionPoints INTEGER,
  moveCost INTEGER,
  shipSpeed INTEGER,
  shipAgile INTEGER,
  mapFuelCost INTEGER,
  combatFuelCost INTEGER,
  designMass INTEGER,
  safetyRating INTEGER,
  pngPath TEXT,
  description TEXT,
  name TEXT
);

CREATE TABLE ShipComponent (
  _id INTEGER PRIMARY KEY,
  componentSize INTEGER,
  componentType INTEGER,
  componentName TEXT,
  componentDesc TEXT,
  componentPng TEXT,
  componentLevel INTEGER,
  shipWeaponId INTEGER,
  skPilot INTEGER,
  skShipOps INTEGER,
  skGunnery INTEGER,
  skElectronics INTEGER,
  skNavigation INTEGER,
  skExplorer INTEGER,
  holdsCargo INTEGER,
  holdsCrew INTEGER,
  holdsOfficer INTEGER,
  jumpCost INTEGER,
  armorBonus INTEGER,
  fuelBonus INTEGER,
  holdsGuest INTEGER,
  holdsPrisoner INTEGER,
  holdsCraft INTEGER,
  medicalRating INTEGER,
  shipEffectId INTEGER,
  deflectionBonus INTEGER,
  mass INTEGER,
  shipEngineId INTEGER,
  driveMass INTEGER,
  installCost INTEGER,
  installValue INTEGER,
  installTime INTEGER,
  repairTime INTEGER,
  repairCost INTEGER,
  subType INTEGER,
  signature INTEGER,
  sortPriority INTEGER,
  factionId INTEGER,
  gameState INTEGER,
  minEcon INTEGER,
  minMil INTEGER,
  minZore INTEGER,
  unlockId INTEGER
);

CREATE TABLE Contact (
  _id INTEGER PRIMARY KEY,
  typeName TEXT,
  description TEXT,
  defaultFaceId INTEGER,
  offerMission INTEGER,
  offerRank INTEGER,
  offerPermit INTEGER,
  offerEdict INTEGER,
  offerMarket INTEGER,
  offerRecruit INTEGER,
  offerService INTEGER,
  offerBuyRumor INTEGER,
  offerBuyData INTEGER,
  offerPardon INTEGER,
  offerDiscount INTEGER,
  minRep INTEGER,
  notWanted INTEGER,
  startingContact INTEGER,
  zoneTypeHint INTEGER,
  baseInfluence INTEGER,
  unlockId INTEGER,
  powerLevel INTEGER
);

CREATE TABLE MissionConfig (
  _id INTEGER PRIMARY KEY,
  groupId INTEGER,
  option1 INTEGER,
  option2 INTEGER,
  option3 INTEGER,
  option4 INTEGER,
  option5 INTEGER,
  option6 INTEGER,
  pngPath TEXT,
  name TEXT,
  name2 TEXT,
  desc TEXT,
  desc2 TEXT
);

CREATE TABLE BlockShipCombat (
  _id INTEGER PRIMARY KEY,
  shipAiType INTEGER,
  factionId INTEGER,
  challengeLevelBonus INTEGER,
  preBlockId INTEGER,
  winBlockId INTEGER,
  lossBlockId INTEGER,
  drawBlockId INTEGER,
  storyId INTEGER,
  immediateCombat INTEGER,
  captainGender INTEGER,
  shipName TEXT,
  captainName TEXT
);

CREATE TABLE BlockCrewCombat (
  _id INTEGER PRIMARY KEY,
  crewTypeId INTEGER,
  factionId INTEGER,
  challengeLevelBonus INTEGER,
  storyId INTEGER,
  preBlockId INTEGER,
  winBlockId INTEGER,
  lossBlockId INTEGER
);

CREATE TABLE LibraryPage (
  _id INTEGER PRIMARY KEY,
  type INTEGER,
  level INTEGER,
  tech INTEGER,
  indent INTEGER,
  ref1 INTEGER,
  ref2 INTEGER,
  pngPath TEXT,
  description TEXT,
  description2 TEXT,
  name TEXT
);

CREATE TABLE Backer (
  _id INTEGER PRIMARY KEY,
  displayName TEXT,
  accountcode TEXT,
  featurecode INTEGER
);

CREATE TABLE RegionMapWorld (
  _id INTEGER PRIMARY KEY,
  regionId INTEGER,
  worldId INTEGER,
  tileX INTEGER,
  tileY INTEGER
);

CREATE TABLE RegionMapData (
  _id INTEGER PRIMARY KEY,
  height INTEGER,
  width INTEGER
);

CREATE TABLE ResourcesByResource (
  _id INTEGER PRIMARY KEY,
  popEcon INTEGER,
  farmEcon INTEGER,
  mineEcon INTEGER,
  refineEcon INTEGER,
  industEcon INTEGER,
  orbitalEcon INTEGER,
  luxEcon INTEGER,
  SmuggEcon INTEGER,
  legal INTEGER,
  permit INTEGER
);

CREATE TABLE ShipDataCompartment (
  _id INTEGER PRIMARY KEY,
  shipId INTEGER,
  defaultComponent INTEGER
);

-- Configuration values the main menu and region map read at start.
INSERT INTO Config (_id, value, groupId, pngPath, name, name2, desc, desc2) VALUES
  (1, 2500, 'economy', '', 'Starting credits', '', 'Credits a new captain starts with.', ''),
  (2, 5, 'economy', '', 'Port fee', '', 'Credits charged per docking.', ''),
  (3, 3, 'crew', '', 'Crew slots', '', 'Crew members a new ship carries.', ''),
  (200, 1, 'options', '', 'Tutorial', '', 'Show the tutorial hints.', ''),
  (201, 0, 'options', '', 'Fast travel', '', 'Skip the jump animation.', ''),
  (202, NULL, 'options', '', 'Unset option', '', 'Reserved.', ''),
  (203, 12, 'combat', '', 'Boarding turns', '', 'Turns a boarding action lasts.', '');

-- Regions: the quadrants' templates, listed by productId.
INSERT INTO Region (_id, nameStr, zoneId, tmxPath, pngPath, minLevel, maxLevel, battleMusicId, musicId, safeRegion, respawn, respawnDice, restorePurge, lockRating, trapRating, mapPngPath, mapX, mapY, productId) VALUES
  (1, 'Kessler Reach', 1, 'maps/region_1.tmx', 'region_1.png', 1, 5, 2, 1, 1, 1, 6, 0, 1, 1, 'map_region_1.png', 120, 340, 3),
  (2, 'Varn Expanse', 2, 'maps/region_2.tmx', 'region_2.png', 3, 8, 2, 1, 0, 1, 6, 0, 2, 2, 'map_region_2.png', 260, 300, 1),
  (3, 'Solace Drift', 3, 'maps/region_3.tmx', 'region_3.png', 1, 4, 2, 3, 1, 0, 4, 1, 0, 0, 'map_region_3.png', 400, 220, 2),
  (4, 'Hollow Span', 4, 'maps/region_4.tmx', 'region_4.png', NULL, 10, 2, 1, 0, NULL, 6, 0, 3, 3, 'map_region_4.png', NULL, 180, 4),
  (47, 'Outer Verge', 47, 'maps/region_47.tmx', 'region_47.png', 8, 15, 4, 5, 0, 1, 8, 0, 4, 4, 'map_region_47.png', 620, 80, 0);

-- Story blocks and the group that chains them.
INSERT INTO Block2 (_id, blockName, preState1, preDevOnly, eventType, eventId, postGold, postGrantExp, postLogEntry) VALUES
  (1, 'Arrival at Kessler', 0, 0, 'StartingEvent', 1, 100, 10, 'You arrive at Kessler station.'),
  (2, 'Distress Beacon', 0, 0, 'EraEvent', 2, NULL, 25, 'A beacon calls from the dark.'),
  (3, 'An Old Friend', 0, 0, 'StartingEvent', 3, 50, 5, 'An old friend waves you over.'),
  (4, 'Derelict Hulk', 0, 0, 'VignetteEvent', 4, 0, 15, 'A silent hulk drifts past.');
INSERT INTO BlockGroup (_id, relaunch, runMultiple, block1, block2, block3, pngPath, descText) VALUES
  (1, 0, 1, 1, 3, NULL, 'icon_story.png', 'The first days of a new captain.');

-- Crew: job configurations (group 2 holds the advanced jobs), levels, types,
-- jobs, talents and traits.
INSERT INTO JobConfig (_id, groupId, option1, option2, option3, option4, option5, option6, option7, pngPath, name, name2, desc, desc2) VALUES
  (1, 1, 2, 0, 0, 0, 0, 1, 0, 'icon_job_pilot.png', 'Pilot', 'Helmsman', 'Flies the ship and dodges fire.', ''),
  (2, 1, 1, 0, 0, 0, 0, 2, 0, NULL, 'Gunner', '', 'Mans the ship''s guns.', ''),
  (3, 1, 0, 0, 0, 0, 0, 3, 0, 'icon_job_cook.png', 'Cook', 'Galley Chief', 'Keeps the crew fed and content.', ''),
  (10, 2, 3, 0, 1, 0, 0, 2, 0, 'icon_job_ace.png', 'Veteran Pilot', 'Ace', 'A pilot with a hundred jumps behind her.', ''),
  (11, 2, 4, 0, 2, 0, 0, 1, 0, 'icon_job_master_gunner.png', 'Master Gunner', 'Battery Chief', 'Directs every gun aboard.', '');
INSERT INTO CharacterLevel (_id, xp, level, skill, job, talent, levelType) VALUES
  (1, 0, 1, 1, 0, 0, 1),
  (2, 100, 2, 1, 0, 1, 1),
  (3, 300, 3, 2, 1, 0, 1),
  (4, 20, 1, 1, 0, 0, 2),
  (5, 80, 2, 1, 0, 1, 2);
INSERT INTO CharacterType (_id, tech, name, HPFactor, HPFactor2, MPFactor, MPFactor2, resistanceFactor, toughnessFactor, dodgeFactor, enabled, shortDesc, longDesc) VALUES
  (1, 1, 'Human', 1.0, 0.5, 1.0, 0.5, 1.0, 1.0, 1.0, 1, 'Adaptable.', 'Humans adapt to any post aboard.'),
  (2, 2, 'Vorn', 1.25, 0.75, 0.8, 0.4, 1.1, 1.2, NULL, 1, 'Sturdy.', 'Vorn shrug off wounds that fell others.');
INSERT INTO Job (_id, jobName, jobType, jobLevel, skPilot, skGunnery, enabled, sortBy) VALUES
  (1, 'Pilot', 1, 1, 2, 0, 1, 1),
  (2, 'Gunner', 2, 1, 0, 2, 1, 2);
INSERT INTO Talent (_id, talentType, talentLevel, targetType, skillType, healsType, jobType, jobLevel, cooldown, pngPath, talentName, talentName2) VALUES
  (1, 1, 1, 'enemy', 'skLightFirearms', '', 2, 1, 0, 'talent_snap_shot.png', 'Snap Shot', ''),
  (2, 1, 2, 'enemy', 'skLightFirearms', '', 2, 2, 2, 'talent_aimed_shot.png', 'Aimed Shot', '');
INSERT INTO Trait (_id, traitName, traitDesc, characterEffectId, traitScore, actionType, resultType, traitGroupId, traitGroupId2) VALUES
  (1, 'Steady', 'Keeps calm under fire.', 0, 2, 0, 0, 1, 0);

-- Crew equipment and effects.
INSERT INTO Weapon (_id, weaponType, damage, damageDice, range, cost, groupId, weaponName, level) VALUES
  (1, 1, 4, 6, 3, 150, 1, 'Service Pistol', 1),
  (2, 6, 3, 4, 1, 60, 1, 'Combat Knife', 1),
  (3, 2, 6, 8, 5, 400, 1, 'Pulse Rifle', 2);
INSERT INTO Armor (_id, armorType, protection, absorption, cost, groupId, gearLevel, pngPath, armorName) VALUES
  (1, 1, 2, 1, 120, 1, 1, 'armor_flak.png', 'Flak Vest');
INSERT INTO Gear (_id, level, gearType, effectId, cost, factionId, groupId, pngPath, gearName) VALUES
  (1, 2, 1, 0, 80, 0, 1, 'gear_medkit.png', 'Medkit'),
  (2, 1, 2, 0, 60, 0, 1, 'gear_scanner.png', 'Hand Scanner');
INSERT INTO Effect (_id, effectType, stunned, fire, effectName, effectDesc, pngPath) VALUES
  (5, 1, 1, 0, 'Stunned', 'Loses the next action.', 'effect_stunned.png'),
  (6, 2, 0, 3, 'Burning', 'Takes fire damage each turn.', 'effect_burning.png');

-- Ships: types, their default compartments and parts.
INSERT INTO ShipType (_id, shipTypeName, shipTypeTagline, startShipCost, shipCost, hullPoints, baseMass, baseFuel, startingShip, smallSlots, mediumSlots, largeSlots) VALUES
  (3, 'Corvette', 'Quick and sharp.', 4000, 5000, 120, 200, 40, 1, 4, 2, 0),
  (7, 'Scout', 'Sees first, runs first.', 2500, 3000, 80, 120, 60, 1, 3, 1, 0),
  (8, 'Hauler', 'Room for everything.', 4000, 5000, 150, 150, 50, 1, 2, 2, 1),
  (9, 'Frigate', 'A warship of the line.', 18000, 20000, 300, 400, 80, 2, 4, 3, 2),
  (10, 'Cruiser', 'Flagship class.', 60000, 65000, 600, 900, 120, 0, 6, 4, 3);
INSERT INTO ShipComponent (_id, componentSize, componentType, componentName, holdsCargo, holdsCrew, shipEngineId, driveMass, mass, installValue, installTime, signature) VALUES
  (1, 1, 2, 'Crew Quarters', 0, 2, 4, 10, 20, 300, 2, 1),
  (2, 2, 3, 'Drive Section', 5, 3, 7, 40, 60, 900, 4, 3),
  (3, 1, 4, 'Cargo Pod', 20, 0, 0, 0, 15, 200, 1, 1);
INSERT INTO ShipDataCompartment (_id, shipId, defaultComponent) VALUES
  (1, 3, 1),
  (2, 3, 2),
  (3, 7, 3);
INSERT INTO ShipWeapon (_id, weaponType, damage, damageDice, range, pngPath, hudPngPath, weaponName, level) VALUES
  (1, 1, 6, 6, NULL, 'ship_laser.png', 'hud_laser.png', 'Laser Battery', 1);
INSERT INTO ShipEffect (_id, effectType, cloakBonus, patrol, effectName, effectDesc, pngPath) VALUES
  (1, 1, 2, NULL, 'Sensor Mask', 'Harder to find in deep space.', 'shipeffect_mask.png');
INSERT INTO ShipEngine (_id, actionPoints, moveCost, shipSpeed, mapFuelCost, designMass, safetyRating, pngPath, description, name) VALUES
  (4, 3, 1, 2, 1, 200, 3, 'engine_ion.png', 'Slow and frugal.', 'Ion Drive'),
  (7, 4, 1, 3, 2, 300, 2, 'engine_fusion.png', 'Fast and thirsty.', 'Fusion Drive');

-- Contacts, missions, story combats, library and credits.
INSERT INTO Contact (_id, typeName, description, defaultFaceId, startingContact, unlockId, baseInfluence) VALUES
  (1, 'Broker', 'Buys and sells favours.', 1, 1, 0, 2),
  (2, 'Arms Dealer', 'Sells what the law forbids.', 2, 1, 0, 1),
  (3, 'Smuggler', 'Moves goods past patrols.', 3, 0, 0, 1),
  (4, 'Agent', 'Works for the Charter.', 4, 1, 1, 3),
  (5, 'Bounty Office', 'Pays for wanted captains.', 5, 1, 0, 2);
INSERT INTO MissionConfig (_id, groupId, option1, option2, pngPath, name, desc) VALUES
  (1, 1, 1, 0, 'mission_courier.png', 'Courier Run', 'Carry a sealed package.'),
  (2, 1, 2, 0, 'mission_salvage.png', 'Salvage', 'Strip a wreck for parts.'),
  (3, 2, 1, 0, 'mission_escort.png', 'Escort', 'Guard a convoy to its gate.');
INSERT INTO BlockShipCombat (_id, shipAiType, factionId, challengeLevelBonus, preBlockId, winBlockId, lossBlockId, drawBlockId, storyId, immediateCombat, captainGender, shipName, captainName) VALUES
  (1, 1, 3, 0, 2, 3, 4, 0, 1, 1, 1, 'Red Talon', 'Vessa Kade');
INSERT INTO BlockCrewCombat (_id, crewTypeId, factionId, challengeLevelBonus, storyId, preBlockId, winBlockId, lossBlockId) VALUES
  (1, 1, 3, 1, 1, 2, 3, 4);
INSERT INTO LibraryPage (_id, type, level, tech, indent, ref1, ref2, pngPath, description, description2, name) VALUES
  (1, 1, 1, 0, 0, 0, 0, 'lib_charter.png', 'The Kelvari Charter binds the free captains.', '', 'The Charter');
INSERT INTO Backer (_id, displayName, accountcode, featurecode) VALUES
  (1, 'First Light Crew', 'ACC-0001', 1);

-- Region maps: where each world of a region lies, the map sizes and the
-- weights of resources per economy.
INSERT INTO RegionMapWorld (_id, regionId, worldId, tileX, tileY) VALUES
  (1, 1, 1, 12, 8),
  (2, 1, 2, 30, 20),
  (3, 2, 1, 18, 14),
  (4, 3, 1, 9, 25),
  (5, 47, 1, 40, 33);
INSERT INTO RegionMapData (_id, height, width) VALUES
  (1, 40, 60),
  (2, 48, 64);
INSERT INTO ResourcesByResource (_id, popEcon, farmEcon, mineEcon, refineEcon, industEcon, orbitalEcon, luxEcon, SmuggEcon, legal, permit) VALUES
  (1, 3, 5, 0, 0, 1, 2, 1, 0, 1, 0),
  (2, 1, 0, 6, 2, 3, 4, 0, 2, 1, 1);
