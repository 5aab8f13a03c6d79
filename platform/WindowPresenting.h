// How a window's kept frames reach the screen: the fastest way the server
// and driver offer (a BGRA framebuffer where the driver keeps and reads
// one, memory shared with the X server, the driver's reads straight into
// place), or the plainest (an RGBA framebuffer, the connection, plain
// reads), a test mode for that path.
#pragma once

enum class WindowPresenting { Fastest, Plainest };
