-- Map database "map_2.mp3": the ready-made galaxy 2, copied as its map
-- database when first opened.

-- The ready-made galaxy 2: two placed quadrants joined by one gate.
INSERT INTO MapFaction (_id, factionName, factionType) VALUES
  (0, 'Unaligned', 0),
  (1, 'Kelvari Charter', 1),
  (2, 'Free Traders', 2);
INSERT INTO MapQuadrant (_id, name, regionId, active, factionId) VALUES
  (1, 'Varn Expanse', 2, 1, 2),
  (2, 'Kessler Reach', 1, 1, 1);
INSERT INTO MapGate (_id, name, quadrant1_id, quadrant2_id, length, danger, active, quadrant1_dir, quadrant2_dir) VALUES
  (1, 'Varn-Kessler Gate', 1, 2, 3, 1, 1, 6, 2);
INSERT INTO MapPlanet (_id, regionId, worldId, name, type, size, atmosphere, danger, factionId) VALUES
  (1, 2, 1, 'Varn', 2, 2, 1, 2, 2),
  (2, 1, 1, 'Kessler Prime', 1, 3, 1, 1, 1);
INSERT INTO MapZone (_id, name, planetId, zoneType, econRating, starportRating, militaryRating, govRating, spiceRating, lawType, techType, populationRating, explorerRating, gatherRating, cacheRating, richnessRating, dangerRating, factionId, zoneStoryId) VALUES
  (1, 'Varn Market', 1, 1, 6, 3, 2, 2, 2, 1, 2, 5, 0, 1, 0, 3, 2, 2, 0),
  (2, 'Kessler Station', 2, 1, 5, 4, 3, 3, 1, 1, 3, 6, 0, 1, 0, 2, 1, 1, 0);
INSERT INTO MapRouteDistance (quadrant1_id, quadrant2_id, faction1_id, faction2_id, jumpCount, jumpCost) VALUES
  (1, 2, 2, 1, 1, 3), (2, 1, 1, 2, 1, 3);
