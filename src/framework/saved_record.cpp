/*
 * Fixes which keys a saved record holds, in what order and with which JSON type. A constant key
 * list comes first; recordLayout starts from it and appends the fields of the given state, typed
 * by the values those fields hold. The type check for a single value and the type names work from
 * the same enum, so a new type needs a case in both switches.
 */
#include "framework/saved_record.h"

#include <algorithm>

#include "platform/fields.h"

namespace et {

const char* recordTypeName(RecordType t) {
    switch (t) {
        case RecordType::Bool: return "bool";
        case RecordType::Integer: return "integer";
        case RecordType::Number: return "number";
        case RecordType::Text: return "text";
        case RecordType::Array: return "array";
        case RecordType::Object: return "object";
        case RecordType::TimerHandle: return "timer handle";
    }
    return "?";
}

bool hasRecordType(const nlohmann::json& v, RecordType t) {
    switch (t) {
        case RecordType::Bool: return v.is_boolean();
        // True for signed and unsigned integers, but not for a float with a whole value: 3 passes
        // as Integer and as Number, 3.0 passes as Number alone.
        case RecordType::Integer: return v.is_number_integer();
        case RecordType::Number: return v.is_number();
        case RecordType::Text: return v.is_string();
        case RecordType::Array: return v.is_array();
        // Run-bound values are stored empty.
        case RecordType::Object: return v.is_object() && v.empty();
        case RecordType::TimerHandle: return v.is_null();
    }
    return false;
}

const std::vector<RecordKey>& documentRecordKeys() {
    using T = RecordType;
    using S = RecordSource;
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // order of the rows is the writing order.
    static const std::vector<RecordKey> keys = {
        {"clueArr", T::Array},
        {"lastFrame", T::Integer, S::State},
        {"timeCnt", T::Number},
        {"gameStatus", T::Bool},
        {"bgSndObj", T::Object, S::Empty},
        {"gid", T::TimerHandle, S::Empty},
        {"cleartimer", T::TimerHandle, S::Empty},
        {"backArray", T::Array},
        {"sizingMc", T::Object, S::Empty},
        {"dummymovieclip", T::Object, S::Empty},
        {"min", T::Text},
        {"sec", T::Text},
        {"ksk", T::Integer},
        {"objectTaken", T::Integer},
        {"timerunss", T::Integer},
        {"subSoundObj", T::Object, S::Empty},
        {"score", T::Integer},
        {"anothermov", T::Object, S::Empty},
        {"ans", T::Integer},
        {"pFrame", T::Text},
        {"gesec", T::Integer},
        {"puzzlearry", T::Array},
        // Written from `arr` and then from `dummyarry`: the second write stays.
        {"arr", T::Array, S::Document, "dummyarry"},
        {"sub", T::Integer},
        {"mm", T::Integer},
        {"array", T::Array},
    };
    return keys;
}

RecordType recordTypeOf(const nlohmann::json& v) {
    if (v.is_boolean()) return RecordType::Bool;
    // Must come before the is_number test, which also accepts integers: 5 gives Integer, 5.5 falls
    // through to Number.
    if (v.is_number_integer()) return RecordType::Integer;
    if (v.is_number()) return RecordType::Number;
    if (v.is_string()) return RecordType::Text;
    if (v.is_array()) return RecordType::Array;
    return RecordType::Object;
}

std::vector<RecordEntry> recordLayout(const FieldSet& state) {
    std::vector<RecordEntry> out;
    // Adds a key only if it is not there yet, so when a state field repeats a document key, the
    // document's place and type both stand.
    auto put = [&](const std::string& key, RecordType t) {
        auto it = std::find_if(out.begin(), out.end(), [&](const RecordEntry& e) { return e.key == key; });
        if (it == out.end()) out.push_back({key, t});
    };
    for (const RecordKey& k : documentRecordKeys()) put(k.key, k.type);
    for (const FieldSet::Field& f : state.fields())
        if (f.name != "lastFrame") put(f.name, recordTypeOf(f.get()));
    return out;
}

}  // namespace et
