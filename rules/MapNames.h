// Names of a new galaxy's quadrants, systems, zones, stations and wild zones,
// taken from fixed lists by running number and decorated with a word or
// pattern drawn from the shared generator; galaxy generation seeds the
// generator first, so one seed always gives the same names. Version 1 and 2
// are the two galaxy generators. Texts live until the end of the frame.
#pragma once

// Quadrants: prefix, a blank and a drawn word ("Leonad Reach").
const char* quadrantNameV1(int quadrant);
const char* quadrantNameV2(int quadrant);

// Systems: no draw.
const char* systemNameV1(int system);
const char* systemNameV2(int system);

// Zones, stations and wild zones, shared by both generators.
const char* zoneName(int zone, int zoneType);
const char* stationName(int station);
const char* wildZoneName(int wildZone, int worldType);
