#include "FileTest.h"

#include "WindowsPath.h"
#include "platform/RuntimeError.h"

#include <system_error>

namespace platform::launch {

namespace {

// * stands for any run of characters, ? for any one; both texts are case-folded.
bool matchesWildcards(const std::string& pattern, const std::string& name) {
    std::size_t p = 0, n = 0;
    std::size_t starAt = std::string::npos, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt != std::string::npos) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

} // namespace

std::string findFirstFile(const std::string& pattern) {
    if (pattern.empty()) {
        throw badFileName();
    }
    const WindowsPath path = splitWindowsPath(pattern, true, badFileName());
    const auto folder = resolveFolders(path);
    if (!folder || path.name.empty()) {
        return {};
    }
    const std::string folded = foldAsciiCase(path.name);
    for (const auto& entry : sortedEntries(*folder)) {
        const std::string name = entry.path().filename().string();
        std::error_code error;
        if (name.front() != '.' && matchesWildcards(folded, foldAsciiCase(name)) &&
            entry.is_regular_file(error)) {
            return name;
        }
    }
    return {};
}

} // namespace platform::launch
