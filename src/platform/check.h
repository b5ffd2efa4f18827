#pragma once
// ET_FAIL_IF: refuses a programmer's misuse. The condition is reported with
// where it happened; a debug build then stops at once, a release build returns
// from the function (with the given value, if any) and carries on.
// Bad content (a damaged file, a missing clip) is not misuse: log it instead.
#include <cstdio>
#include <cstdlib>

namespace et::detail {
[[gnu::cold]] inline void reportMisuse(const char* cond, const char* why, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: refused: %s (%s)\n", file, line, why, cond);
#ifndef NDEBUG
    std::abort();
#endif
}
}  // namespace et::detail

#define ET_FAIL_IF(cond, why, ...)                                           \
    do {                                                                     \
        if (cond) [[unlikely]] {                                             \
            ::et::detail::reportMisuse(#cond, why, __FILE__, __LINE__);      \
            return __VA_ARGS__;                                              \
        }                                                                    \
    } while (0)
