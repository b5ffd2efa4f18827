#pragma once
// Lets GoogleTest print JSON values in failure messages (including values
// that dump() alone would assert on).
#include <ostream>

#include <nlohmann/json.hpp>

NLOHMANN_JSON_NAMESPACE_BEGIN
inline void PrintTo(const json& value, std::ostream* os) {
    if (value.is_discarded()) {
        *os << "<discarded>";
        return;
    }
    *os << value.dump(-1, ' ', false, json::error_handler_t::replace);
}
NLOHMANN_JSON_NAMESPACE_END
