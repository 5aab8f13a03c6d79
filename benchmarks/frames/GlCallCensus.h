// What the benchmark's frames ask of the GL and the X server, counted by
// wrapping the calls at link time (frames_bench is linked with -Wl,--wrap
// for each): the textures uploaded (whole or in part) and their bytes, the
// programs linked, the pixels of the scissor boxes set (a frame drawn in
// parts sets one a part, a clipping view one more), the wall time spent
// issuing draw calls (glDrawArrays, glDrawElements: where the driver readies
// a program's code for the state it is drawn in), reading a window's frame
// back (glReadPixels) and waiting for the X server (XSync). FrameBench reads
// a snapshot before and after each measured frame to say what happened in
// it.
#pragma once

struct GlCallCensus {
    long uploads = 0;
    double uploadMb = 0;
    long programsLinked = 0;
    double scissorMegapixels = 0;
    double drawCallMs = 0;
    double readBackMs = 0;
    double serverWaitMs = 0;

    // The totals since the process started.
    static GlCallCensus now();
    GlCallCensus since(const GlCallCensus& before) const;
};
