#pragma once
// Windows-style paths on a system without drives: the paths that the registry holds. "\" and "/" both
// separate parts; a leading separator starts at the root of the file system, anything else at the current
// folder; names match the names on disk without regard to (ASCII) case, as on the system the paths come
// from, an exact match first and otherwise the first match in name order. A drive letter ("C:") names a
// drive this system does not have, and is refused as an unavailable device rather than guessed onto some
// folder.

#ifndef _WIN32

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::launch {

struct WindowsPath {
    bool absolute = false;
    std::vector<std::string> folders; // the parts before the last
    std::string name;                 // the last part; "" when the path ends in a separator
};

enum class PathProblem { none, drive, badCharacter, wildcardInFolder };

// Splits `path`; `wildcardsInName` allows * and ? in the last part. Characters that Windows allows in no
// name (control characters, < > " |, a colon other than a drive's) are a bad character.
PathProblem splitWindowsPath(const std::string& path, bool wildcardsInName, WindowsPath& out);

std::string foldCase(std::string text);

// The folder that `path.folders` names, found part by part without regard to case; nullopt when a part
// is missing or is not a folder.
std::optional<std::filesystem::path> resolveFolders(const WindowsPath& path);

// The entries of `folder` in name order: by case-folded name, then by exact name. An unreadable folder
// has none.
std::vector<std::filesystem::directory_entry> sortedEntries(const std::filesystem::path& folder);

} // namespace platform::launch

#endif
