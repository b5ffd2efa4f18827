#pragma once
// Named fields: one declaration gives a field its default, its reset, its
// range, and its lookup by name for scripts, tests and the saved record.
// The values are JSON, only declared here: the headers that declare state
// classes stay light. Registering a field (FieldSet::add, ET_REGISTER_FIELD)
// takes platform/field_values.h, which has the whole library.
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace et {

// The values a number field (or each number of an array field) may take,
// within its type's own range. Anything outside cannot have been written by
// the game and is refused.
struct Range {
    double min = -std::numeric_limits<double>::max();
    double max = std::numeric_limits<double>::max();
    bool holds(double v) const { return v >= min && v <= max; }
};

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
        Loaded load(const nlohmann::json& value) const;
    };

    // Defined in platform/field_values.h.
    template <class T>
    void add(std::string name, T& ref, T def, Range range = {});
    template <class T>
    static std::function<bool(const nlohmann::json&)> salvageOf(T& ref, Range range);

    const Field* find(std::string_view name) const;
    // The field that is the object at `at`, if it is one of these.
    const Field* findAt(const void* at) const;
    std::optional<nlohmann::json> get(std::string_view name) const;
    bool set(std::string_view name, const nlohmann::json& value);
    // As set(), but a value the field cannot hold resets it to its default
    // (an array keeps its valid elements). True when taken whole.
    bool load(std::string_view name, const nlohmann::json& value);
    void resetAll();
    const std::vector<Field>& fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

// Declares fields from a list macro: FIELDS(X) expands X(type, name, default)
// or X(type, name, default, Range{...}) once per field. ET_DECLARE_FIELD makes
// the member; ET_REGISTER_FIELD (platform/field_values.h) adds it to a
// FieldSet, so the list is written once.
#define ET_DECLARE_FIELD(type, name, def, ...) type name = def;
#define ET_DECLARE_STATIC_FIELD(type, name, def, ...) static inline type name = def;

}  // namespace et
