/*
 * Finds fields by linear scan and works through the callbacks each was registered with; values
 * stay in the variables those callbacks refer to.
 */
#include "platform/fields.h"

#include <nlohmann/json.hpp>

namespace et {

FieldSet::Loaded FieldSet::Field::load(const nlohmann::json& value) const {
    if (set(value)) return Loaded::whole;
    // Salvage is empty for fields that are not vectors, so those go straight to the default.
    if (salvage && salvage(value)) return Loaded::part;
    reset();
    return Loaded::default_;
}

const FieldSet::Field* FieldSet::find(std::string_view name) const {
    for (const Field& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const FieldSet::Field* FieldSet::findAt(const void* at) const {
    for (const Field& f : fields_)
        if (f.at == at) return &f;
    return nullptr;
}

std::optional<nlohmann::json> FieldSet::get(std::string_view name) const {
    if (const Field* f = find(name)) return f->get();
    return std::nullopt;
}

bool FieldSet::set(std::string_view name, const nlohmann::json& value) {
    const Field* f = find(name);
    return f && f->set(value);
}

bool FieldSet::load(std::string_view name, const nlohmann::json& value) {
    const Field* f = find(name);
    // False can still mean a change: loading [1, "x"] into a vector of int leaves [1]. An unknown
    // name changes nothing.
    return f && f->load(value) == Loaded::whole;
}

void FieldSet::resetAll() {
    for (const Field& f : fields_) f.reset();
}

}  // namespace et
