// SQL fragments that more than one of the save database's query families
// (and its prepared statements) build on, so each is written once. Included
// by the KWGGameDb*.cpp files only.
#pragma once

// The zone view: every MapZone column with its quadrant's id and name as
// quadId and quadName. Planets belong to the quadrant of their region, so a
// zone whose planet or quadrant is missing drops out of the join. Aliases:
// mz zone, mp planet, mq quadrant.
#define KWG_ZONE_VIEW "SELECT mz.*, mq._id AS quadId, mq.name AS quadName " KWG_ZONE_JOINS

// The joins of the zone view, for the readers that select something else.
#define KWG_ZONE_JOINS                                                            \
    "FROM map.MapZone mz INNER JOIN map.MapPlanet mp ON mp._id = mz.planetId "   \
    "INNER JOIN map.MapQuadrant mq ON mq.regionId = mp.regionId "
