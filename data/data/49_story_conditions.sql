-- The story blocks' conditions: the numbered condition (preCode1, with its
-- argument preCodeArg1) the map tests before a block plays, and that some
-- conditions use to record where and how it played. Each line gives one
-- block its condition; the blocks themselves live in 45 to 48. A condition
-- that asks for a kind of port rides on a block that plays wherever the
-- ship lands (a vignette the director makes due, a choice of one), so the
-- block waits for a port that fits instead of shutting its arc.

-- The trade concords: each alliance is offered only in a civil port of
-- one of its three factions, before the contact arcs close.
UPDATE Block2 SET preCode1 = 163, preCodeArg1 = 0 WHERE _id = 163;
UPDATE Block2 SET preCode1 = 166, preCodeArg1 = 0 WHERE _id = 164;
UPDATE Block2 SET preCode1 = 165, preCodeArg1 = 0 WHERE _id = 165;

-- The Coalition eras: the militia stands only until the Coalition is marked as faltering.
UPDATE Block2 SET preCode1 = 2043, preCodeArg1 = 0 WHERE _id = 2043;
-- Sheltering the protesters always passes; once the protests are on record,
-- it may draw the Coalition's notice.
UPDATE Block2 SET preCode1 = 2044, preCodeArg1 = 0 WHERE _id = 2044;
-- The envoy makes her offer only while her episode is not over.
UPDATE Block2 SET preCode1 = 2049, preCodeArg1 = 0 WHERE _id = 2031;

-- The pit fighters look for a captain in a civil port rich in spice halls.
UPDATE Block2 SET preCode1 = 2201, preCodeArg1 = 0 WHERE _id = 2200;

-- The stranger makes his request in a well-governed Rychart spice port,
-- and gives his first errand only in a Rychart stronghold.
UPDATE Block2 SET preCode1 = 3101, preCodeArg1 = 0 WHERE _id = 3101;
UPDATE Block2 SET preCode1 = 3103, preCodeArg1 = 0 WHERE _id = 3103;
-- The researcher calls in a Rezaz port with a strong garrison.
UPDATE Block2 SET preCode1 = 3151, preCodeArg1 = 0 WHERE _id = 3145;
-- House Vidive's courtesy finds the captain in a Rezaz port with spice
-- halls and soldiers about.
UPDATE Block2 SET preCode1 = 3200, preCodeArg1 = 0 WHERE _id = 3200;

-- The Zudor Collective's vignettes: the cell's checkpoint and the dock
-- workers are found only in a port of one of the great factions.
UPDATE Block2 SET preCode1 = 4001, preCodeArg1 = 0 WHERE _id = 4001;
UPDATE Block2 SET preCode1 = 4002, preCodeArg1 = 0 WHERE _id = 4002;
-- The contraband is offered only to a captain with room and money in a
-- strictly lawful port of a great faction; the cache's coordinates only to
-- one landed with money to pay for them.
UPDATE Block2 SET preCode1 = 4010, preCodeArg1 = 0 WHERE _id = 4010;
UPDATE Block2 SET preCode1 = 4011, preCodeArg1 = 0 WHERE _id = 4011;
-- The courier reaches a captain landed in a civil port of a great faction.
UPDATE Block2 SET preCode1 = 4032, preCodeArg1 = 0 WHERE _id = 4032;
-- A local friend is made in a lawful civil port of a great faction that
-- has no such friend of ours yet.
UPDATE Block2 SET preCode1 = 4043, preCodeArg1 = 0 WHERE _id = 4040;

-- The Coalition vote: the amendment is put to a senate only until the
-- Coalition is born.
UPDATE Block2 SET preCode1 = 6010, preCodeArg1 = 0 WHERE _id = 6064;

-- The crimson pox: the doctor's passenger boards in a civil port of a
-- faction, which the game records as the port she left, and whether a
-- cabin was free for her.
UPDATE Block2 SET preCode1 = 8008, preCodeArg1 = 0 WHERE _id = 8010;
-- The doctors speak of a cure only once the plague score has passed 99.
UPDATE Block2 SET preCode1 = 8016, preCodeArg1 = 0 WHERE _id = 8054;

-- The roviru brood: only remnants are left once the brood's state has
-- passed 99 (the razed world found); sightings reach a civil port outside
-- the brood's own quadrant.
UPDATE Block2 SET preCode1 = 9020, preCodeArg1 = 0 WHERE _id = 9106;
UPDATE Block2 SET preCode1 = 9025, preCodeArg1 = 0 WHERE _id = 9083;

-- The Coalition's dissension: the cracks in the union show only while it
-- lasts.
UPDATE Block2 SET preCode1 = 10016, preCodeArg1 = 0 WHERE _id = 10007;
