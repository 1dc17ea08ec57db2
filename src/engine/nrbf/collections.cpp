/*
 * Describes the two collections three ways that must agree: type names, schema shapes and
 * ready-made values. The Add functions register the shapes, the Make functions build values with
 * the same members in the same order, and the reading functions take the contents back out. The
 * type name is built from the value type's full name, so each value type gives a dictionary class
 * of its own, with its own registration.
 */
#include "engine/nrbf/collections.h"

#include <array>

namespace engine::nrbf {

namespace {

// The brackets keep the commas inside an assembly-qualified name apart from those between type
// arguments.
std::string StringTypeArg() {
    return "[" + Type::String().AssemblyQualifiedName() + "]";
}

// Gives "[[string],[value]]", the argument list that both the dictionary and its pair type carry.
std::string PairArgs(const Type& valueType) {
    return "[" + StringTypeArg() + ",[" + valueType.AssemblyQualifiedName() + "]]";
}

Type PairType(const Type& valueType) {
    return Type::SystemClass("System.Collections.Generic.KeyValuePair`2" + PairArgs(valueType));
}

Type ComparerType() {
    return Type::SystemClass("System.Collections.Generic.GenericEqualityComparer`1[" +
                             StringTypeArg() + "]");
}

// The comparer has no members; only its class name carries meaning.
Value MakeComparer() {
    return Value::Class(ClassValue(ComparerType().className(), {}));
}

bool IsPrime(int n) {
    if (n < 2) return false;
    // d is long long so that d * d can't overflow for n near the int limit.
    for (long long d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

// The runtime's table of bucket counts, then primes it computes past the table's end.
int NextTableSize(int min) {
    // Must stay in ascending order, as the search takes the first entry not below min.
    static constexpr std::array<int, 72> kPrimes = {
        3,       7,       11,      17,      23,      29,      37,      47,      59,
        71,      89,      107,     131,     163,     197,     239,     293,     353,
        431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
        2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
        12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
        62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
        324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
        1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
    for (int p : kPrimes)
        if (p >= min) return p;
    // min | 1 starts on an odd number and the step of 2 skips the even ones. Primes one above a
    // multiple of 101 are passed over as well.
    for (int n = min | 1; n < 0x7fffffff; n += 2)
        if (IsPrime(n) && (n - 1) % 101 != 0) return n;
    return min;
}

}  // namespace

int HashTableSize(int count) {
    if (count <= 0) return 0;
    // Replays the growth instead of picking the smallest fit. For count 8 the size goes 3, then 7
    // (first entry from 6), then 17 (first from 14), although 11 would hold it.
    int size = NextTableSize(0);
    while (count > size) {
        if (size > 0x3fffffff) return count;  // past any real table; avoid overflow
        size = NextTableSize(2 * size);
    }
    return size;
}

Type StringDictionaryType(const Type& valueType) {
    return Type::SystemClass("System.Collections.Generic.Dictionary`2" + PairArgs(valueType));
}

Type StringSetType() {
    // Unlike the dictionary, the set names a library, and BindClass compares the library as well
    // as the class name.
    return Type::Class("System.Collections.Generic.HashSet`1[" + StringTypeArg() + "]",
                       std::string(kSystemCoreLibrary));
}

void AddStringDictionary(Schema& schema, const Type& valueType) {
    Type pair = PairType(valueType);
    // The value type's own class, if it is one, is not registered here; the caller must add it for
    // BindClass to find it.
    schema.Add(ClassShape(
        StringDictionaryType(valueType).className(), {},
        {Field("Version", Type::Int32()), Field("Comparer", ComparerType()),
         Field("HashSize", Type::Int32()), OptionalField("KeyValuePairs", Type::ArrayOf(pair))}));
    // The pair is marked as a value type here and in MakeStringDictionary.
    schema.Add(ClassShape(pair.className(), {},
                          {Field("key", Type::String()), Field("value", valueType)},
                          /*valueType=*/true));
    schema.Add(ClassShape(ComparerType().className(), {}, {}));
}

void AddStringSet(Schema& schema) {
    Type set = StringSetType();
    schema.Add(ClassShape(set.className(), set.library(),
                          {Field("Version", Type::Int32()), Field("Comparer", ComparerType()),
                           Field("Capacity", Type::Int32()),
                           OptionalField("Elements", Type::ArrayOf(Type::String()))}));
    schema.Add(ClassShape(ComparerType().className(), {}, {}));
}

// Entries are not checked for duplicate keys, so the caller must pass distinct ones.
Value MakeStringDictionary(const Type& valueType,
                           std::vector<std::pair<std::string, Value>> entries) {
    Type dictType = StringDictionaryType(valueType);
    Type pairType = PairType(valueType);
    int count = static_cast<int>(entries.size());
    ClassValue dict(dictType.className(), {});
    // Version equals the entry count, as after one add per entry.
    dict.Add("Version", Type::Int32(), Value::Int32(count));
    dict.Add("Comparer", ComparerType(), MakeComparer());
    dict.Add("HashSize", Type::Int32(), Value::Int32(HashTableSize(count)));
    // An empty dictionary leaves the array out altogether, which is why the shape makes it
    // optional. Its HashSize is 0.
    if (count > 0) {
        ArrayValue pairs(pairType);
        for (auto& [key, value] : entries) {
            ClassValue pair(pairType.className(), {}, /*valueType=*/true);
            pair.Add("key", Type::String(), Value::String(std::move(key)));
            pair.Add("value", valueType, std::move(value));
            pairs.Add(Value::Class(std::move(pair)));
        }
        dict.Add("KeyValuePairs", Type::ArrayOf(pairType), Value::Array(std::move(pairs)));
    }
    return Value::Class(std::move(dict));
}

Value MakeStringSet(std::vector<std::string> elements) {
    Type setType = StringSetType();
    int count = static_cast<int>(elements.size());
    ClassValue set(setType.className(), setType.library());
    set.Add("Version", Type::Int32(), Value::Int32(count));
    set.Add("Comparer", ComparerType(), MakeComparer());
    // For 4 elements this is 7: the first size, 3, is too small, and the next is the first table
    // entry from 6.
    set.Add("Capacity", Type::Int32(), Value::Int32(HashTableSize(count)));
    if (count > 0) {
        ArrayValue array(Type::String());
        // The strings can be moved because elements was taken by value; count was read beforehand.
        for (std::string& e : elements) array.Add(Value::String(std::move(e)));
        set.Add("Elements", Type::ArrayOf(Type::String()), Value::Array(std::move(array)));
    }
    return Value::Class(std::move(set));
}

// The values are returned as pointers, not copies, so the dictionary must outlive the result. Keys
// are copied.
std::vector<std::pair<std::string, const Value*>> StringDictionaryEntries(const Value& dictionary) {
    std::vector<std::pair<std::string, const Value*>> out;
    const ArrayValue* pairs = dictionary.Get("KeyValuePairs").AsArray();
    // A dictionary that was written empty has no array, and gives an empty result rather than an
    // error.
    if (!pairs) return out;
    for (const Value& pair : pairs->elements()) {
        const Value& key = pair.Get("key");
        if (key.kind() != Value::Kind::String) continue;
        out.emplace_back(key.AsString(), &pair.Get("value"));
    }
    return out;
}

// Returns copies in stored order, so the result doesn't depend on the set's lifetime.
std::vector<std::string> StringSetElements(const Value& set) {
    std::vector<std::string> out;
    const ArrayValue* elements = set.Get("Elements").AsArray();
    if (!elements) return out;
    for (const Value& e : elements->elements())
        if (e.kind() == Value::Kind::String) out.push_back(e.AsString());
    return out;
}

}  // namespace engine::nrbf
