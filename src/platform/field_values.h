#pragma once
// Fields' values as JSON: the checks a value from a saved record or a script
// passes before a field takes it, and the registration of fields
// (FieldSet::add, ET_REGISTER_FIELD), which needs the whole JSON library.
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/fields.h"
#include "platform/scheduler.h"
#include "platform/sound.h"

namespace et {

// Thrown by our own from_json functions for a value their type cannot hold,
// so that a damaged record never reaches an undefined conversion.
struct RecordValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `j` as a T, if it is a whole number that T holds exactly. Checked before
// converting: casting an out-of-range double to an integer is undefined.
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::optional<T> wholeNumber(const nlohmann::json& j) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (std::in_range<T>(v)) return static_cast<T>(v);
    } else if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (std::in_range<T>(v)) return static_cast<T>(v);
    } else if (j.is_number_float()) {
        const double v = j.get<double>();
        // max + 1 is exact where max itself is not (2^63 - 1 rounds up to 2^63).
        const double lo = static_cast<double>(std::numeric_limits<T>::min());
        const double above = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
        if (std::trunc(v) == v && v >= lo && v < above) return static_cast<T>(v);
    }
    return std::nullopt;
}

// wholeNumber for a from_json, which can only refuse by throwing.
template <std::integral T>
T wholeNumberOrThrow(const nlohmann::json& j) {
    if (auto v = wholeNumber<T>(j)) return *v;
    throw RecordValueError("not a whole number in range");
}

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
}  // namespace detail

// A value read from a saved record or a script as a T, or nothing when it is
// of the wrong kind, out of the type's range or out of `range`. Array
// elements are checked one by one and the bad ones left out, so one damaged
// element does not cost the others; `dropped` (if given) counts them.
template <class T>
std::optional<T> fromRecord(const nlohmann::json& j, const Range& range = {}, std::size_t* dropped = nullptr) {
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) return j.get<bool>();
        return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        auto v = wholeNumber<T>(j);
        if (v && range.holds(static_cast<double>(*v))) return v;
        return std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return std::nullopt;
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::abs(v) > static_cast<double>(std::numeric_limits<T>::max()) ||
            !range.holds(v))
            return std::nullopt;
        return static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) return j.get<std::string>();
        return std::nullopt;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) return std::nullopt;
        T out;
        out.reserve(j.size());
        for (const nlohmann::json& e : j) {
            auto v = fromRecord<typename T::value_type>(e, range);
            if (!v) {
                if (dropped) ++*dropped;
                continue;
            }
            out.push_back(std::move(*v));
        }
        return out;
    } else {
        try {
            return j.get<T>();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        } catch (const RecordValueError&) {
            return std::nullopt;
        }
    }
}

template <class T>
void FieldSet::add(std::string name, T& ref, T def, Range range) {
    fields_.push_back(Field{
        std::move(name), &ref, [&ref] { return nlohmann::json(ref); },
        [&ref, range](const nlohmann::json& j) {
            std::size_t dropped = 0;
            auto v = fromRecord<T>(j, range, &dropped);
            if (!v || dropped > 0) return false;
            ref = std::move(*v);
            return true;
        },
        [&ref, def] { ref = def; },
        salvageOf<T>(ref, range)});
}

template <class T>
std::function<bool(const nlohmann::json&)> FieldSet::salvageOf(T& ref, Range range) {
    if constexpr (detail::IsVector<T>::value) {
        return [&ref, range](const nlohmann::json& j) {
            auto v = fromRecord<T>(j, range);
            // Nothing usable left: the default, not an empty list.
            if (!v || (v->empty() && !j.empty())) return false;
            ref = std::move(*v);
            return true;
        };
    } else {
        return {};
    }
}

// Timer and sound handles are looked up by scripts as plain numbers.
inline void to_json(nlohmann::json& j, const TimerHandle& h) { j = h.id; }
inline void from_json(const nlohmann::json& j, TimerHandle& h) { h.id = wholeNumberOrThrow<std::uint64_t>(j); }
inline void to_json(nlohmann::json& j, const SoundChannel& c) { j = c.id; }
inline void from_json(const nlohmann::json& j, SoundChannel& c) { c.id = wholeNumberOrThrow<std::uint64_t>(j); }

#define ET_REGISTER_FIELD(type, name, def, ...) set.add<type>(#name, name, def __VA_OPT__(, __VA_ARGS__));
// The body of a static class's fields(): its FieldSet, built once from its list.
#define ET_STATIC_FIELD_SET(FIELDS)   \
    static FieldSet set = [] {        \
        FieldSet set;                 \
        FIELDS(ET_REGISTER_FIELD)     \
        return set;                   \
    }();                              \
    return set;

}  // namespace et
