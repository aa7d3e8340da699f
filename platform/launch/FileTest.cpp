#include "platform/launch/FileTest.h"

#include "platform/RuntimeError.h"
#include "platform/launch/PathEnd.h"
#include "platform/launch/WindowsPath.h"

#include <algorithm>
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
            // The star first stands for nothing; its place and the current name position are kept
            // for a retry.
            starAt = p++;
            resumeAt = n;
        } else if (starAt != std::string::npos) {
            // On a mismatch the last star takes one more character. For *ab against aab, the first
            // try fails at the second a, then the star takes one a and ab matches.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // Stars left over at the end match the empty rest.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

// A name that starts with a dot is this system's hidden file.
bool isHidden(const std::filesystem::path& entry) {
    return entry.filename().string().starts_with('.');
}

} // namespace

std::string findFirstFile(const std::string& fullText) {
    const std::string pattern = pathUpToFirstZero(fullText);
    if (pattern.empty()) {
        throw badFileName();
    }
    const WindowsPath path = splitWindowsPath(pattern, true, badFileName());
    const auto folder = resolveFolders(path);
    if (!folder || path.name.empty()) {
        return {};
    }
    if (std::ranges::none_of(path.name, [](char c) { return c == '*' || c == '?'; })) {
        // A plain name is looked up as the program start looks it up, so that both pick the same entry.
        const auto file = findEntry(*folder, path.name, EntryKind::regularFile);
        return file && !isHidden(*file) ? file->filename().string() : std::string();
    }
    const std::string folded = foldAsciiCase(path.name);
    for (const auto& entry : sortedEntries(*folder)) {
        const std::string name = entry.path().filename().string();
        std::error_code error;
        if (!isHidden(entry.path()) && matchesWildcards(folded, foldAsciiCase(name)) &&
            entry.is_regular_file(error)) {
            return name;
        }
    }
    return {};
}

} // namespace platform::launch
