/*
 * Maps a Windows-style path onto the local file system. splitWindowsPath cuts the text into
 * folders and a last name and throws on malformed input; resolveFolders then walks the folders
 * from the root or the current directory, and the last name is left to the caller. Lookups ignore
 * ASCII case through findEntry, which takes its candidates in sorted order so that the pick does
 * not depend on the order the directory lists them.
 */
#include "platform/launch/WindowsPath.h"

#include <algorithm>
#include <system_error>

namespace platform::launch {

namespace fs = std::filesystem;

namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isBadCharacter(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == '<' || c == '>' || c == '"' || c == '|' || c == ':';
}

bool isWildcard(char c) {
    return c == '*' || c == '?';
}

} // namespace

WindowsPath splitWindowsPath(const std::string& path, bool wildcardsInName, const RuntimeError& badName) {
    // Tested before the character loop, which would otherwise report the colon as a bad name.
    if (path.size() >= 2 && isLetter(path[0]) && path[1] == ':') {
        throw deviceUnavailable();
    }
    // Begins with one empty part so that back() is valid. "\a\b.txt" splits into "", "a" and
    // "b.txt": absolute, folder a, name b.txt. A trailing separator leaves the name empty.
    std::vector<std::string> parts{std::string()};
    for (const char c : path) {
        if (isSeparator(c)) {
            parts.emplace_back();
        } else if (isBadCharacter(c)) {
            throw badName;
        } else {
            parts.back() += c;
        }
    }
    WindowsPath out;
    out.absolute = !path.empty() && isSeparator(path.front());
    out.name = parts.back();
    parts.pop_back();
    for (std::string& part : parts) {
        if (std::any_of(part.begin(), part.end(), isWildcard)) {
            throw badName;
        }
        if (!part.empty()) { // doubled separators count as one, as on Windows
            out.folders.push_back(std::move(part));
        }
    }
    if (!wildcardsInName && std::any_of(out.name.begin(), out.name.end(), isWildcard)) {
        throw badName;
    }
    return out;
}

std::vector<fs::directory_entry> sortedEntries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    // With the error_code overloads an unreadable folder does not throw; the loop ends and the
    // entries read so far are returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(*it);
    }
    std::sort(entries.begin(), entries.end(), [](const fs::directory_entry& a, const fs::directory_entry& b) {
        const std::string nameA = a.path().filename().string();
        const std::string nameB = b.path().filename().string();
        const std::string foldedA = foldAsciiCase(nameA);
        const std::string foldedB = foldAsciiCase(nameB);
        // Names that differ only in case are ordered by their exact bytes, so "A.txt" comes before
        // "a.txt".
        return foldedA != foldedB ? foldedA < foldedB : nameA < nameB;
    });
    return entries;
}

std::optional<fs::path> findEntry(const fs::path& folder, const std::string& name, EntryKind kind) {
    const auto isOfKind = [kind](const fs::path& entry) {
        std::error_code error;
        switch (kind) {
        case EntryKind::folder:
            return fs::is_directory(entry, error);
        case EntryKind::regularFile:
            return fs::is_regular_file(entry, error);
        case EntryKind::any:
            return fs::exists(entry, error);
        }
        return false;
    };
    // The exact spelling wins over other spellings and spares reading the folder.
    if (isOfKind(folder / name)) {
        return folder / name;
    }
    const std::string folded = foldAsciiCase(name);
    for (const fs::directory_entry& entry : sortedEntries(folder)) {
        // An entry of the wrong kind is passed over, so a folder cannot hide a regular file whose
        // name differs only in case.
        if (foldAsciiCase(entry.path().filename().string()) == folded && isOfKind(entry.path())) {
            return entry.path();
        }
    }
    return std::nullopt;
}

std::optional<fs::path> resolveFolders(const WindowsPath& path) {
    fs::path folder = path.absolute ? fs::path("/") : fs::path(".");
    for (const std::string& part : path.folders) {
        // Directory iteration does not list these two, so they are appended as they stand.
        if (part == "." || part == "..") {
            folder /= part;
            continue;
        }
        const auto match = findEntry(folder, part, EntryKind::folder);
        if (!match) {
            return std::nullopt;
        }
        // The pick is final: if a later part is missing under it, a sibling differing only in case
        // is not tried.
        folder = *match;
    }
    return folder;
}

} // namespace platform::launch
