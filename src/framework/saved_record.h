#pragma once
// The saved record's layout: every key in the order it is written, with its
// value type and where its value comes from. The first part is the
// document's 26 keys, the same in every game; the second part is the state
// class's saved fields in their declared order.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace et {

class FieldSet;

enum class RecordType { Bool, Integer, Number, Text, Array, Object, TimerHandle };

const char* recordTypeName(RecordType t);
// Whether a stored value has the type its key is declared with.
bool hasRecordType(const nlohmann::json& value, RecordType t);

enum class RecordSource {
    Document,  // a field of the document of the same name (or `from`)
    State,     // a field of the state class
    Empty,     // a value that means nothing outside the run that wrote it
};

struct RecordKey {
    const char* key;
    RecordType type;
    RecordSource source = RecordSource::Document;
    const char* from = nullptr;  // the document field, when not named like the key
};

// The document's part, in writing order.
const std::vector<RecordKey>& documentRecordKeys();

// The whole record of a game: the document's part, then the state class's
// fields (a key written twice keeps its first place and its last value).
struct RecordEntry {
    std::string key;
    RecordType type;
};
std::vector<RecordEntry> recordLayout(const FieldSet& state);

// The type a field's default gives it in the record.
RecordType recordTypeOf(const nlohmann::json& default_value);

}  // namespace et
