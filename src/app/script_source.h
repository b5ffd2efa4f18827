#pragma once
// Reads a test script whole, refusing what cannot be a script: a folder, a
// device, or more text than any script needs (so /dev/zero cannot eat memory).
#include <cstddef>
#include <string>

#include "platform/result.h"

namespace et {

inline constexpr std::size_t kMostScriptBytes = 16u << 20;

// `path` names a file or a pipe ("-" is standard input).
Result<std::string> readScript(const std::string& path, std::size_t most_bytes = kMostScriptBytes);

}  // namespace et
