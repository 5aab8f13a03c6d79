// Three short clan episodes: a favour for Clan Davuvo's contact (story
// contact 6100), the recruitment of a Rezaz specialist met through story
// contact 6200 with the zone blocks that follow it (and its cancellation),
// and Clan Moklumnue's quarrel with Syndicate Rychart that can end in a
// solar war between them.
#pragma once

class KVStoryEventPort;
class KVStoryEvents;

class KVEraClanEpisodes {
public:
    static void install(KVStoryEvents& events);

private:
    static void davuvoFavour(KVStoryEventPort& story, int);
    static void smallDavuvoFavour(KVStoryEventPort& story, int);
    static void specialistJoins(KVStoryEventPort& story, int);
    static void specialistCancelled(KVStoryEventPort& story, int);
    static void branchesCut(KVStoryEventPort& story, int);
    static void solarWar(KVStoryEventPort& story, int);
    static void quarrelEnds(KVStoryEventPort& story, int outcome);

    // Story contact 6100 gains influence and standing; Clan Davuvo's
    // standing rises by 10.
    static void favourDavuvo(KVStoryEventPort& story, int influence, int rep);
};
