// libFuzzer target for the registry file reader: any bytes as a registry file. Besides not crashing,
// leaking or hanging, every key that the whole file keeps must open through the file registry, which
// looks up one key in a single reading, and every value of it must read through GetKeyValue as it was
// kept, with no key left open.
#include "WholeRegistry.h"

#include "about/GetKeyValue.h"
#include "platform/registry/FileRegistry.h"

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

// Each read reads the file again, so only the first few keys and values are read back.
constexpr int readsBack = 8;

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::WholeRegistry whole;
    reg::TextBytes bytes(text);
    reg::readRegistryFile(bytes, whole);

    reg::FileRegistry registry(scratchFolder().write("registry.reg", text));
    int left = readsBack;
    for (const auto& [where, values] : whole.keys()) {
        if (left-- == 0) {
            return 0;
        }
        reg::KeyHandle key = 0;
        check(registry.openKey(reg::rootKey(where.first), where.second, 0, reg::KEY_READ, &key) ==
              reg::status::success);
        registry.closeKey(key);
        for (const auto& [folded, value] : values) {
            if (left-- == 0) {
                return 0;
            }
            std::string keyVal = "before";
            const bool read = GetKeyValue(registry, where.first, where.second, value.name, keyVal);
            check(read == (value.data.size() <= keyValueCapacity) && registry.openKeyCount() == 0);
            if (read && value.type == reg::REG_SZ) {
                std::string expected(value.data.begin(), value.data.end());
                if (!expected.empty() && expected.back() == '\0') {
                    expected.pop_back();
                }
                check(keyVal == expected);
            }
        }
    }
    return 0;
}
