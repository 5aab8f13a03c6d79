// The random choice of a generated person's portrait parts (new-game crew,
// recruits, opponent crews): an outfit and a head among the pictures the
// graphics configuration counts, drawn from the shared generator. Male ids
// run from 1, female ids from 101.
#pragma once

// Portrait part counts; the main menu sets them from the same-named keys of
// "graphicsConfig.json" when it starts. 0 until then.
extern int MaleOutfits;
extern int FemaleOutfits;
extern int MaleHeads;
extern int FemaleHeads;

// One draw, repeated while it gives excludedId (-1 excludes nothing). The
// job does not change the choice.
int randomOutfitId(int jobId, bool male, int excludedId);
int randomHeadId(int jobId, bool male, int excludedId);
// No accessories are drawn yet: always 0, without a draw.
int randomSkinAccessoryId(int outfitId, int headId, bool male);
