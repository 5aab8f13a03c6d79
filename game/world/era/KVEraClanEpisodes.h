// Three short clan episodes: a favour for Clan Davuvo's contact (story
// contact 6100), the recruitment of a Rezaz specialist met through story
// contact 6200 with the zone blocks that follow it (and its cancellation),
// and Clan Moklumnue's quarrel with Syndicate Rychart that can end in a
// solar war between them.
#pragma once

class KVEraEvents;
class KVRegionMap;

class KVEraClanEpisodes {
public:
    static void install(KVEraEvents& events);

private:
    static void davuvoFavour(KVRegionMap& map, int);
    static void smallDavuvoFavour(KVRegionMap& map, int);
    static void specialistJoins(KVRegionMap& map, int);
    static void specialistCancelled(KVRegionMap& map, int);
    static void branchesCut(KVRegionMap& map, int);
    static void solarWar(KVRegionMap& map, int);
    static void quarrelEnds(KVRegionMap& map, int outcome);

    // Story contact 6100 gains influence and standing; Clan Davuvo's
    // standing rises by 10.
    static void favourDavuvo(KVRegionMap& map, int influence, int rep);
};
