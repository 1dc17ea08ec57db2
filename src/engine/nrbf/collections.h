#pragma once
// The runtime's string-keyed Dictionary and string HashSet, in the shape its serialiser gives
// them: the dictionary is a system class with Version, Comparer, HashSize and an array of
// KeyValuePair structs; the set is a System.Core class with Version, Comparer, Capacity and a
// string array. Both leave their contents out when they never held anything.
#include <string>
#include <utility>
#include <vector>

#include "engine/nrbf/schema.h"
#include "engine/nrbf/type.h"
#include "engine/nrbf/value.h"

namespace engine::nrbf {

Type StringDictionaryType(const Type& valueType);
Type StringSetType();

// Registers the dictionary class, its pair struct and its comparer.
void AddStringDictionary(Schema& schema, const Type& valueType);
void AddStringSet(Schema& schema);

// Entries keep the given order (the runtime's enumeration order after plain adds).
Value MakeStringDictionary(const Type& valueType,
                           std::vector<std::pair<std::string, Value>> entries);
Value MakeStringSet(std::vector<std::string> elements);

// The contents of a dictionary or set value (empty for null). Entries with a null key and
// null set elements are skipped: the runtime refuses the first and the game never stores the
// second.
std::vector<std::pair<std::string, const Value*>> StringDictionaryEntries(const Value& dictionary);
std::vector<std::string> StringSetElements(const Value& set);

// Bucket count the runtime's hash tables reach after `count` plain adds.
int HashTableSize(int count);

}  // namespace engine::nrbf
