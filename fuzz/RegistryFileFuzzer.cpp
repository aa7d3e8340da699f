// libFuzzer target for the registry file reader: any bytes as a registry file. Besides not crashing,
// leaking or hanging, the file registry, which looks up one key in a single reading, must agree with the
// whole file: a key that a section or deletion names opens exactly when the whole file keeps it, and every
// value of a kept key reads through GetKeyValue as it was kept, with no key left open.
#include "fuzz/WholeRegistry.h"

#include "about/GetKeyValue.h"
#include "platform/registry/FileRegistry.h"

#include "tests/support/ScratchFolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace reg = platform::registry;

namespace {

// The input, read as the file registry reads its file.
class TextBytes : public reg::ByteSource {
public:
    explicit TextBytes(std::string_view text) : text_(text) {}
    std::size_t read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min(size, text_.size());
        std::memcpy(buffer, text_.data(), n);
        text_.remove_prefix(n);
        return n;
    }

private:
    std::string_view text_;
};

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
    TextBytes bytes(text);
    reg::readRegistryFile(bytes, whole);

    reg::FileRegistry registry(scratchFolder().write("registry.reg", text));
    // Each named key is there for the lookup exactly when it is there in the whole file.
    int named = readsBack;
    for (const auto& [root, path] : whole.named()) {
        if (named-- == 0) {
            break;
        }
        reg::KeyHandle key = 0;
        const bool opened =
            registry.openKey(reg::rootKey(root), path, 0, reg::KEY_READ, &key) == reg::status::success;
        registry.closeKey(key);
        check(opened == (path.empty() || whole.keys().contains({root, path})));
    }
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
