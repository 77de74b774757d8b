// Feeds arbitrary bytes to the save-file decoder. Besides crashes and
// sanitizer reports it stops on a broken promise: a decoded record must
// survive a round trip, and no shorter prefix of a good stream may decode.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "flow/SaveFormat.h"

namespace {
void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "save decoder: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SaveFormat::Decoded d = SaveFormat::decode(bytes);
    require(d.record.has_value() == d.problem.empty(), "a record and a problem, or neither");
    if (!d.record) return 0;

    require(SaveFormat::decode(bytes.substr(0, size - 1)).problem.size() > 0, "a cut stream decoded");
    const std::string again = SaveFormat::encode(*d.record);
    require(again.size() == SaveFormat::kFileSize, "the encoder wrote another size");
    const SaveFormat::Decoded back = SaveFormat::decode(again);
    require(back.record && *back.record == *d.record, "the round trip changed the record");
    return 0;
}
