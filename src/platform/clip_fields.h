#pragma once
// A clip's fields by name, as scripts and tests read and write them. The
// values are JSON, which clip.h only declares so that the many files that
// draw and move clips never parse the whole library: a file that reads or
// sets fields includes this header.
#include <nlohmann/json.hpp>

#include "platform/clip.h"
