// The engine's diagnostic line: one line on standard output, prefixed
// "Engine: ", at most 32768 bytes. Used sparingly across the engine.
#pragma once

namespace engine {

void CCLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
