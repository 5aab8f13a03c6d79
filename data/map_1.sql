-- Map database "map_1.mp3": the ready-made galaxy 1, copied as its map
-- database when first opened.

-- The ready-made galaxy 1: four placed quadrants, the gates between them,
-- their planets and zones, and the jump counts between every two quadrants.
INSERT INTO MapFaction (_id, factionName, factionType) VALUES
  (0, 'Unaligned', 0),
  (1, 'Kelvari Charter', 1),
  (2, 'Free Traders', 2),
  (3, 'Red Talon Clans', 3);
INSERT INTO MapQuadrant (_id, name, regionId, active, factionId) VALUES
  (1, 'Kessler Reach', 1, 1, 1),
  (2, 'Varn Expanse', 2, 1, 2),
  (3, 'Solace Drift', 3, 1, 1),
  (4, 'Outer Verge', 47, 1, 3);
INSERT INTO MapGate (_id, name, quadrant1_id, quadrant2_id, length, danger, active, quadrant1_dir, quadrant2_dir) VALUES
  (1, 'Kessler-Varn Gate', 1, 2, 3, 1, 1, 2, 6),
  (2, 'Varn-Solace Gate', 2, 3, 4, 2, 1, 3, 7),
  (3, 'Kessler-Solace Lane', 1, 3, 6, 3, -1, 4, 8);
INSERT INTO MapPlanet (_id, regionId, worldId, name, type, size, atmosphere, danger, factionId) VALUES
  (1, 1, 1, 'Kessler Prime', 1, 3, 1, 1, 1),
  (2, 1, 2, 'Kessler Moon', 4, 1, 0, 2, 1),
  (3, 2, 1, 'Varn', 2, 2, 1, 2, 2),
  (4, 3, 1, 'Solace', 1, 2, 1, 0, 1),
  (5, 47, 1, 'Verge Rock', 5, 1, 0, 4, 3);
INSERT INTO MapZone (_id, name, planetId, zoneType, econRating, starportRating, militaryRating, govRating, spiceRating, lawType, techType, populationRating, explorerRating, gatherRating, cacheRating, richnessRating, dangerRating, factionId, zoneStoryId) VALUES
  (1, 'Kessler Station', 1, 1, 5, 4, 3, 3, 1, 1, 3, 6, 0, 1, 0, 2, 1, 1, 0),
  (2, 'Kessler Docks', 1, 2, 4, 5, 2, 2, 1, 1, 3, 4, 0, 1, 0, 2, 1, 1, 0),
  (3, 'Moon Mines', 2, 9, 9, 1, 0, 0, 0, 2, 2, 9, 2, 4, 1, 5, 3, 1, 0),
  (4, 'Moon Wilds', 2, 10, 8, 0, 0, 0, 0, 3, 1, 8, 5, 5, 2, 4, 4, 1, 0),
  (5, 'Varn Market', 3, 1, 6, 3, 2, 2, 2, 1, 2, 5, 0, 1, 0, 3, 2, 2, 0),
  (6, 'Solace Haven', 4, 1, 3, 3, 1, 1, 0, 1, 2, 3, 1, 2, 0, 1, 0, 1, 7),
  (7, 'Verge Outpost', 5, 3, 1, 1, 0, 0, 0, 3, 1, 1, 4, 3, 2, 4, 5, 3, 0);
INSERT INTO MapRouteDistance (quadrant1_id, quadrant2_id, faction1_id, faction2_id, jumpCount, jumpCost) VALUES
  (1, 2, 1, 2, 1, 3), (2, 1, 2, 1, 1, 3),
  (2, 3, 2, 1, 1, 4), (3, 2, 1, 2, 1, 4),
  (1, 3, 1, 1, 2, 7), (3, 1, 1, 1, 2, 7),
  (1, 4, 1, 3, 7, 20), (4, 1, 3, 1, 7, 20),
  (2, 4, 2, 3, 6, 17), (4, 2, 3, 2, 6, 17),
  (3, 4, 1, 3, 8, 24), (4, 3, 3, 1, 8, 24);
INSERT INTO MapResourceQuadrant (_id, quadrantId, resourceId) VALUES
  (1, 1, 1),
  (2, 2, 2);
