#pragma once
// Second step of reading: builds the caller's shapes from the parsed records, starting at the
// root. Checks every class, member type and array against the schema, refuses cycles, and
// counts what it builds so shared objects can't blow the graph up.
#include "engine/nrbf/reader.h"
#include "engine/nrbf/record_parser.h"

namespace engine::nrbf {

// Throws ParseError.
Value BindGraph(const ParsedStream& stream, const Schema& schema, const Type& root,
                const ReadLimits& limits);

}  // namespace engine::nrbf
