// libFuzzer target for the schema-bound reader, bound to the save file's shape. Any input must
// give a graph or an error; a graph must survive its own write and read unchanged.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "save_graph.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine::nrbf;
    static const nrbf_test::SaveModel model;
    ReadResult r = Read(std::span(data, size), model.schema(), model.rootType());
    if (!r.ok()) {
        const ReadError& e = r.error();
        if (e.message.empty() || e.offset > size || e.message.starts_with("internal error"))
            std::abort();
        return 0;
    }
    ReadResult again = Read(Write(r.value()), model.schema(), model.rootType());
    if (!again.ok() || !(again.value() == r.value())) std::abort();
    return 0;
}
