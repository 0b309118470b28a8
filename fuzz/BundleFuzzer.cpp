#include <sys/mman.h>
#include <unistd.h>

#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"

namespace {

/// The whole file's checksum would turn away nearly every mutation before the zip reader saw it, so each is sealed with
/// its own, as a bake would have written it.
void ReadAsBundleFile(std::span<const uint8_t> mutated) {
    static const int file = memfd_create("bundle", 0);
    std::vector<uint8_t> bytes(mutated.begin(), mutated.end());
    Archive::Seal(bytes);
    if (ftruncate(file, 0) != 0 || pwrite(file, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
        std::abort();
    }
    const Ref<Bundle> bundle = Bundle::Open(fmt::format("/proc/self/fd/{}", file));
    for (const char* type : {"Object", "TextAsset", "SavedAnimCurve"}) {
        for (const std::string& name : bundle->NamesOfType(type)) {
            bundle->Load<Entity>(name);
        }
    }
}

/// The entries' checksums stop nearly every mutation of what they hold, so the bytes also go straight to the document
/// reader.
void ReadAsDocument(std::span<const uint8_t> bytes) {
    Bundle::FromDocuments("fuzz", {{"Object", "Thing", Value::FromMessagePack(bytes)}})->Load<Entity>("Thing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    for (const auto read : {ReadAsBundleFile, ReadAsDocument}) {
        try {
            read({bytes, size});
        } catch (const Error&) {  // Refusing is right; only a crash or another kind of error is a finding.
        }
        Bundle::UnloadAll();
    }
    return 0;
}
