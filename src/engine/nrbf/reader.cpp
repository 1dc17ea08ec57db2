/*
 * Runs a read in two steps, ParseRecords for the object table and BindGraph for the values the
 * schema asks for. Whatever std::exception either step throws becomes a failed ReadResult, so
 * callers check ok() rather than catch.
 */
#include "engine/nrbf/reader.h"

#include <exception>
#include <new>

#include "engine/nrbf/binder.h"
#include "engine/nrbf/byte_reader.h"
#include "engine/nrbf/record_parser.h"

namespace engine::nrbf {

ReadResult ReadResult::Success(Value value) {
    ReadResult r;
    r.ok_ = true;
    r.value_ = std::move(value);
    return r;
}

ReadResult ReadResult::Failure(ReadError error) {
    ReadResult r;
    r.error_ = std::move(error);
    return r;
}

ReadResult Read(std::span<const uint8_t> bytes, const Schema& schema, const Type& root,
                const ReadLimits& limits) {
    try {
        ParsedStream stream = ParseRecords(bytes, limits);
        return ReadResult::Success(BindGraph(stream, schema, root, limits));
    } catch (const ParseError& e) {
        return ReadResult::Failure({e.offset(), e.message()});
    } catch (const std::bad_alloc&) {
        // Has to stand before the std::exception handler, which would otherwise take bad_alloc too
        // and report it as an internal error.
        return ReadResult::Failure({0, "out of memory"});
    } catch (const std::exception& e) {
        // A fault of ours, not of the bytes; still an error rather than a crash.
        return ReadResult::Failure({0, std::string("internal error: ") + e.what()});
    }
}

}  // namespace engine::nrbf
