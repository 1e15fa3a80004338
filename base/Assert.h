// Programmer errors: a broken precondition (a chapter, molecule or lattice
// out of range, an object asked for before it exists) goes to one hook. By
// default it names the condition and the place and aborts; a test may put
// its own hook in to see the failure.
#pragma once

namespace partivo {

using AssertHandler = void (*)(const char* condition, const char* file, int line);

// Installs `handler` (nullptr: the default) and returns the one it replaces.
AssertHandler SetAssertHandler(AssertHandler handler);
void AssertFailed(const char* condition, const char* file, int line);

}  // namespace partivo

#define PARTIVO_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::partivo::AssertFailed(#condition, __FILE__, __LINE__))
