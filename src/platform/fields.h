#pragma once
// Named fields: one declaration gives a field its default, its reset, and
// its lookup by name for scripts, tests and the saved record.
#include <functional>
#include <limits>
#include <type_traits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace et {

class FieldSet {
public:
    struct Field {
        std::string name;
        std::function<nlohmann::json()> get;
        std::function<bool(const nlohmann::json&)> set;
        std::function<void()> reset;
    };

    template <class T>
    void add(std::string name, T& ref, T def) {
        fields_.push_back(Field{
            std::move(name), [&ref] { return nlohmann::json(ref); },
            [&ref](const nlohmann::json& j) {
                try {
                    // A number out of the field's range (a damaged record) is
                    // refused rather than wrapped round or converted undefinedly.
                    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                        if (!j.is_number()) return false;
                        const double v = j.get<double>();
                        if (!(v >= double(std::numeric_limits<T>::min()) && v <= double(std::numeric_limits<T>::max())))
                            return false;
                    }
                    ref = j.get<T>();
                    return true;
                } catch (const nlohmann::json::exception&) {
                    return false;  // wrong type in the record: keep the value
                }
            },
            [&ref, def] { ref = def; }});
    }

    std::optional<nlohmann::json> get(std::string_view name) const {
        for (const Field& f : fields_)
            if (f.name == name) return f.get();
        return std::nullopt;
    }
    bool set(std::string_view name, const nlohmann::json& value) {
        for (const Field& f : fields_)
            if (f.name == name) return f.set(value);
        return false;
    }
    void resetAll() {
        for (const Field& f : fields_) f.reset();
    }
    const std::vector<Field>& fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

// Declares fields from a list macro: FIELDS(X) expands X(type, name, default)
// once per field. ET_DECLARE_FIELD makes the member, ET_REGISTER_FIELD adds
// it to a FieldSet, so the list is written once.
#define ET_DECLARE_FIELD(type, name, def) type name = def;
#define ET_DECLARE_STATIC_FIELD(type, name, def) static inline type name = def;
#define ET_REGISTER_FIELD(type, name, def) set.add<type>(#name, name, def);
// The body of a static class's fields(): its FieldSet, built once from its list.
#define ET_STATIC_FIELD_SET(FIELDS)   \
    static FieldSet set = [] {        \
        FieldSet set;                 \
        FIELDS(ET_REGISTER_FIELD)     \
        return set;                   \
    }();                              \
    return set;

}  // namespace et
