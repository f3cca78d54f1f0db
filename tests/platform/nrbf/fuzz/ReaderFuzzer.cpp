// libFuzzer entry for the stream reader and the table mappings. Built with clang by the
// `nrbf_reader_fuzzer` target; the seed corpus is ../corpus. Every input must end in a graph or
// an error text, never a crash, a hang or a sanitizer report.

#include <cstddef>
#include <cstdint>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/TableCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Platform::Nrbf;
    const Result<Graph> graph = Reader::Read({data, size});
    if (graph) {
        Codec<ObjectTable>::Read(graph.Value());
        Codec<StringTable>::Read(graph.Value());
    }
    return 0;
}
