#pragma once
// Named fields: one declaration gives a field its default, its reset, its
// range, and its lookup by name for scripts, tests and the saved record.
#include <cmath>
#include <cstddef>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace et {

// The values a number field (or each number of an array field) may take,
// within its type's own range. Anything outside cannot have been written by
// the game and is refused.
struct Range {
    double min = -std::numeric_limits<double>::max();
    double max = std::numeric_limits<double>::max();
    bool holds(double v) const { return v >= min && v <= max; }
};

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

class FieldSet {
public:
    // How a saved value was read.
    enum class Loaded {
        whole,    // as saved
        part,     // an array of which only the valid elements were kept
        default_, // unusable: the field holds its default
    };

    struct Field {
        std::string name;
        const void* at = nullptr;  // the field itself, so a typed reference to it finds its name
        std::function<nlohmann::json()> get;
        // Takes the value if the field can hold it whole, else refuses and keeps its value.
        std::function<bool(const nlohmann::json&)> set;
        std::function<void()> reset;
        // Takes what the field can hold of a damaged value (an array's valid
        // elements); false when nothing of it is usable.
        std::function<bool(const nlohmann::json&)> salvage;
        // Reading a saved record: a value the field cannot hold gives the
        // default, except that an array keeps its valid elements.
        Loaded load(const nlohmann::json& value) const {
            if (set(value)) return Loaded::whole;
            if (salvage && salvage(value)) return Loaded::part;
            reset();
            return Loaded::default_;
        }
    };

    template <class T>
    void add(std::string name, T& ref, T def, Range range = {}) {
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
    static std::function<bool(const nlohmann::json&)> salvageOf(T& ref, Range range) {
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

    const Field* find(std::string_view name) const {
        for (const Field& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }
    // The field that is the object at `at`, if it is one of these.
    const Field* findAt(const void* at) const {
        for (const Field& f : fields_)
            if (f.at == at) return &f;
        return nullptr;
    }
    std::optional<nlohmann::json> get(std::string_view name) const {
        if (const Field* f = find(name)) return f->get();
        return std::nullopt;
    }
    bool set(std::string_view name, const nlohmann::json& value) {
        const Field* f = find(name);
        return f && f->set(value);
    }
    // As set(), but a value the field cannot hold resets it to its default
    // (an array keeps its valid elements). True when taken whole.
    bool load(std::string_view name, const nlohmann::json& value) {
        const Field* f = find(name);
        return f && f->load(value) == Loaded::whole;
    }
    void resetAll() {
        for (const Field& f : fields_) f.reset();
    }
    const std::vector<Field>& fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

// Declares fields from a list macro: FIELDS(X) expands X(type, name, default)
// or X(type, name, default, Range{...}) once per field. ET_DECLARE_FIELD makes
// the member, ET_REGISTER_FIELD adds it to a FieldSet, so the list is written once.
#define ET_DECLARE_FIELD(type, name, def, ...) type name = def;
#define ET_DECLARE_STATIC_FIELD(type, name, def, ...) static inline type name = def;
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
