// What a piece of code writes to stderr (the log's copy there), for tests
// that a build step logs, or keeps quiet.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace et::testing {

template <class Run>
std::string stderrOf(const Run& run) {
    ::testing::internal::CaptureStderr();
    run();
    return ::testing::internal::GetCapturedStderr();
}

}  // namespace et::testing
