// libFuzzer target for the registry file reader: any bytes as a registry file. Besides not crashing,
// leaking or hanging, every value that the parse keeps must be readable through GetKeyValue from the file
// itself, with no key left open.
#include "about/GetKeyValue.h"
#include "platform/registry/FileRegistry.h"
#include "platform/registry/RegistryFile.h"

#include "ScratchFolder.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace reg = platform::registry;

namespace {

// The folder that each input is written to, removed when the run ends.
const testing_support::ScratchFolder& scratchFolder() {
    static const testing_support::ScratchFolder folder;
    return folder;
}

// Each read parses the file again, so only the first few values are read back.
constexpr int valuesReadBack = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const reg::RegistryFile file = reg::RegistryFile::parse(text);

    reg::FileRegistry registry(scratchFolder().write("registry.reg", text));
    int left = valuesReadBack;
    for (const auto& [where, key] : file.keys()) {
        for (const auto& [folded, value] : key.values) {
            if (left-- == 0) {
                return 0;
            }
            std::string keyVal;
            const bool read = GetKeyValue(registry, where.first, key.path, value.name, keyVal);
            if (read != (value.data.size() <= keyValueCapacity) || registry.openKeyCount() != 0) {
                std::abort();
            }
        }
    }
    return 0;
}
