// The game's audio wrapper: every screen plays music and sound effects through
// these free functions. One music track at a time, looped, chosen from seven
// tracks, and 94 numbered sound effects ("sfx_ios/sfx_N.caf"). The mute flags
// are set by whoever applies the options (main menu, region map); volumes are
// the option values divided by 10.
#pragma once

// Music tracks.
enum MusicTrack {
    kMusicNone = 0,
    kMusicBattle1 = 1,
    kMusicBattle2 = 2,
    kMusicMap = 3,
    kMusicTitle = 4,
    kMusicGameOver = 5,
    kMusicMap2 = 6,
    kMusicBattle3 = 7,
};

// Music: track 0 stops what plays; the current track is never restarted.
void playMusic(int track);
void stopMusic();
int currentMusicTrack();

// Effects 1 to 94; playEffect answers the playing effect's id, 0 for none.
unsigned playEffect(int effect, bool loop);
void stopEffect(unsigned id);
void preloadEffect(int effect);

// Volumes (0 to 1) and mute flags.
void setMusicVolume(float volume);
void setEffectsVolume(float volume);
void setMusicMuted(bool muted);
void setEffectsMuted(bool muted);
bool isMusicMuted();
bool isEffectsMuted();

// Sound cues: each plays its effect once.
void playSfx1();  // the tap of nearly every button
void playSfx2();
void playSfx3();
void playSfx4();
void playSfx5();
void playSfx8();
void playSfx10();
void playSfx11();
void playSfx12();
void playSfx13();
void playSfx14();
void playSfx15();
void playSfx16();
void playSfx17();
void playSfx18();
void playSfx19();
void playSfx20();  // a list's selection changes
void playSfx24();  // a refusal
void playSfx26();
void playSfx27();
void playSfx34();
void playSfx35();
void playSfx37();
void playSfx38();
void playSfx38Alt();
void playSfx73();
void playSfx74();
void playSfx77();
void playSfx78();  // a confirmation
void playSfx79();
void playSfx80();

// Music cues.
void playTitleMusic();
void playMapMusic();
void playMap2Music();
void playBattle1Music();
void playBattle2Music();
void playBattle3Music();
void playGameOverMusic();

// Loads the region map's common effects ahead of use.
void preloadMapEffects();
