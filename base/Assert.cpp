/*
 * Sends failed preconditions to one process-wide hook that can be swapped at run time.
 */
#include "base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace partivo {
namespace {

void AbortHandler(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "partivo: %s:%d: precondition failed: %s\n", file, line, condition);
    std::abort();
}

// Never null, so AssertFailed calls it unchecked.
AssertHandler handler_ = AbortHandler;

}  // namespace

AssertHandler SetAssertHandler(AssertHandler handler) {
    const AssertHandler previous = handler_;
    handler_ = handler ? handler : AbortHandler;
    return previous;
}

void AssertFailed(const char* condition, const char* file, int line) {
    // A handler that returns lets the caller run on past the broken precondition.
    handler_(condition, file, line);
}

}  // namespace partivo
