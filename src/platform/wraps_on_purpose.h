#pragma once
// Marks a function whose unsigned arithmetic wraps round by design (random
// number generators, hashes), so that the sanitizer build's unsigned
// wrap-round checks stay on everywhere else.
#if defined(__clang__)
#define ET_WRAPS_ON_PURPOSE __attribute__((no_sanitize("unsigned-integer-overflow", "unsigned-shift-base")))
#else
#define ET_WRAPS_ON_PURPOSE
#endif
