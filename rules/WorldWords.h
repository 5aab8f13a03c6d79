// The words shown beside a world's and a landing zone's small ratings
// ("5 Economy (Below Average)", "Atmo: Thin"). Static texts; a value outside
// its table reads "ERROR". Used by the map, orbit, zone and mission screens.
#pragma once

// Worlds (MapPlanet): type and size and atmosphere count from 1, danger from 0.
const char* worldTypeName(int type);
const char* worldSizeName(int size);
const char* atmosphereName(int atmosphere);
const char* planetDangerName(int danger);

// Landing zones (MapZone); spice, starport and trade law take the effective
// values under rumors. The economy table counts in steps of two.
const char* populationRatingName(int rating);
const char* economyRatingName(int rating);
const char* governmentRatingName(int rating);
const char* militaryRatingName(int rating);
const char* spiceRatingName(int rating);
const char* starportRatingName(int rating);
const char* tradeLawName(int law);
const char* explorationRatingName(int rating);
const char* richnessRatingName(int rating);
const char* dangerRatingName(int rating);
