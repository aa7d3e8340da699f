// libFuzzer target for the registry file reader: any bytes as a registry file. Besides not crashing,
// leaking or hanging, every value that the parse keeps must be readable through GetKeyValue from the file
// itself, with no key left open.
#include "about/GetKeyValue.h"
#include "platform/registry/FileRegistry.h"
#include "platform/registry/RegistryFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace reg = platform::registry;

namespace {

// The file that each input is written to, removed when the run ends.
class ScratchFile {
public:
    ScratchFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "frobbi-fuzz-XXXXXX").string();
        const int fd = mkstemp(pattern.data());
        if (fd < 0) {
            std::abort();
        }
        close(fd);
        path_ = pattern;
    }
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& scratchFile() {
    static const ScratchFile file;
    return file.path();
}

// Each read parses the file again, so only the first few values are read back.
constexpr int valuesReadBack = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const reg::RegistryFile file = reg::RegistryFile::parse(text);

    std::ofstream(scratchFile(), std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    reg::FileRegistry registry(scratchFile());
    int left = valuesReadBack;
    for (const auto& [where, key] : file.keys()) {
        for (const auto& [folded, value] : key.values) {
            if (left-- == 0) {
                return 0;
            }
            std::string keyVal;
            const bool read = GetKeyValue(registry, key.root, key.path, value.name, keyVal);
            if (read != (value.data.size() <= 1024) || registry.openKeyCount() != 0) {
                std::abort();
            }
        }
    }
    return 0;
}
