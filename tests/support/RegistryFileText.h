#pragma once
// Pieces of a registry file's text, written as an export writes them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

// A string as a registry file quotes it: in double quotes, with backslashes and quotes escaped.
std::string quoted(const std::string& text);

// Bytes as hex(N):.. data of value type `type`, with lines broken after 25 bytes.
std::string hexData(std::uint32_t type, const std::string& bytes);

// Text as a version 5 export stores it: UTF-16LE, without the byte order mark that starts the file.
std::string utf16le(std::u16string_view text);
// ASCII text as UTF-16 units, a unit to a byte.
std::u16string widened(std::string_view ascii);

// A path in the form the registry holds it: backslashes for slashes.
std::string windowsStyle(const std::filesystem::path& path);

} // namespace testing_support
