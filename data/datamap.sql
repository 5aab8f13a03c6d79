-- Map template "datamap.mp3", copied as a new galaxy's map database when the
-- galaxy generator of version 1 builds it.

-- The quadrants and gates a generated galaxy may use, none placed yet, and
-- the factions the generator keeps or deletes.
INSERT INTO MapFaction (_id, factionName, factionType) VALUES
  (0, 'Unaligned', 0),
  (1, 'Kelvari Charter', 1),
  (2, 'Free Traders', 2),
  (3, 'Red Talon Clans', 3),
  (4, 'Solace Concord', 1);
INSERT INTO MapQuadrant (_id, name, regionId, active, factionId) VALUES
  (1, 'Quadrant A', 0, -1, 0),
  (2, 'Quadrant B', 0, -1, 0),
  (3, 'Quadrant C', 0, -1, 0),
  (4, 'Quadrant D', 0, -1, 0);
INSERT INTO MapGate (_id, name, quadrant1_id, quadrant2_id, length, danger, active, quadrant1_dir, quadrant2_dir) VALUES
  (1, 'Gate A-B', 1, 2, 3, 1, -1, 2, 6),
  (2, 'Gate B-C', 2, 3, 4, 2, -1, 3, 7),
  (3, 'Gate C-D', 3, 4, 3, 1, -1, 4, 8),
  (4, 'Gate A-D', 1, 4, 5, 3, -1, 1, 5);
