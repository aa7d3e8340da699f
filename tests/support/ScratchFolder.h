#pragma once
// A fresh folder of a test's own under the temporary folder, removed with everything in it at the end.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testing_support {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "frobbi-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot make a scratch folder");
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes `bytes` to the file at `relative` (its folders made as needed) and returns its path.
    std::filesystem::path write(const std::filesystem::path& relative, std::string_view bytes) const {
        return writeAt(path_ / relative, bytes);
    }

    // A small program: an executable shell script at `relative` whose body is `body`.
    std::filesystem::path writeScript(const std::filesystem::path& relative, const std::string& body) const {
        const auto file = write(relative, "#!/bin/sh\n" + body);
        std::filesystem::permissions(file, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        return file;
    }

    // Writes `bytes` to the file at `file`, its folders made as needed.
    static std::filesystem::path writeAt(const std::filesystem::path& file, std::string_view bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::filesystem::path path_;
};

} // namespace testing_support
