#pragma once
// Helpers of the launcher tests: small programs written as shell scripts, and a wait for the files that
// they write.

#include "tests/registry/ScratchFolder.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace launch_tests {

// The folder in the form the registry holds: backslashes for slashes.
inline std::string windowsStyle(const std::filesystem::path& path) {
    std::string text = path.string();
    std::ranges::replace(text, '/', '\\');
    return text;
}

// Writes an executable script at `relative` whose body is `body`.
inline std::filesystem::path writeScript(const testing_support::ScratchFolder& folder,
                                         const std::filesystem::path& relative, const std::string& body) {
    const auto file = folder.write(relative, "#!/bin/sh\n" + body);
    std::filesystem::permissions(file, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    return file;
}

// Waits for `file` to be there with content; a started program writes it in its own time. Gives up after
// long enough for any machine, so that a program that never runs fails the test instead of hanging it.
inline std::string waitForFile(const std::filesystem::path& file) {
    for (int i = 0; i < 600; ++i) {
        std::ifstream in(file);
        std::stringstream content;
        content << in.rdbuf();
        if (!content.str().empty() && content.str().back() == '\n') {
            return content.str();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

} // namespace launch_tests
