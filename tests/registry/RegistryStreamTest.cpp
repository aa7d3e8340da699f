// The registry file read as a stream: lines across the pieces it is read in, lines too long to read,
// UTF-16 bytes that look like line ends or section starts, the same file in both encodings.
#include "tests/registry/ReadValue.h"
#include "tests/support/RegistryFileText.h"

#include "platform/registry/FileRegistry.h"
#include "platform/registry/RegistryText.h"

#include <gtest/gtest.h>

namespace {

namespace reg = platform::registry;
using namespace std::string_literals;

using testing_support::widened;

// Text as a version 5 file writes it: UTF-16LE after a byte order mark.
std::string utf16(const std::u16string& text) {
    return "\xff\xfe" + testing_support::utf16le(text);
}

using registry_tests::readValue;

// Keys of every kind, about `bytes` long, none of them the key looked for.
std::string filler(std::size_t bytes) {
    std::string text;
    for (int i = 0; text.size() < bytes; ++i) {
        const std::string n = std::to_string(i);
        text += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Filler\\Key" + n + "]\r\n\"Name" + n + "\"=\"value " + n +
                "\"\r\n\"Number\"=dword:0000" + std::to_string(i % 10) +
                "1\r\n\"Data\"=hex:01,02,03,\\\r\n  04,05," + std::string(i % 7, '0') + "6\r\n\r\n";
    }
    return text;
}

const std::string header5 = "Windows Registry Editor Version 5.00\r\n\r\n";
const std::string target = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Target]\r\n\"PATH\"=\"C:\\\\tool.exe\"\r\n";

class BothEncodings : public testing::TestWithParam<bool> {
protected:
    std::string file(const std::string& text) const { return GetParam() ? utf16(widened(text)) : text; }
};

TEST_P(BothEncodings, FindsAKeyAfterManyPieces) {
    const std::string text = header5 + filler(3 << 20) + target + filler(1 << 16);
    const registry_tests::Read read = readValue(file(text), "Software\\target", "path");
    EXPECT_EQ(read.queryStatus, reg::status::success);
    EXPECT_EQ(read.bytes, "C:\\tool.exe\0"s);
    EXPECT_EQ(readValue(file(text), "Software\\Filler\\Key7", "name7").bytes, "value 7\0"s);
}

TEST_P(BothEncodings, ReadsALineLongerThanAPiece) {
    const std::string value(300 << 10, 'v'); // over one piece even as 8-bit text, under the limit as UTF-16
    const std::string text = header5 + filler(1 << 10) + "[HKEY_LOCAL_MACHINE\\Long]\r\n\"s\"=\"" + value +
                             "\"\r\n\"after\"=\"a\"\r\n";
    EXPECT_TRUE(readValue(file(text), "Long", "s").bytes == value + '\0');
    EXPECT_EQ(readValue(file(text), "Long", "after").bytes, "a\0"s);
}

TEST_P(BothEncodings, SkipsALineTooLongToRead) {
    const std::string tooLong(reg::maxLineBytes + 10, 'v');
    const std::string text = header5 + "[HKEY_LOCAL_MACHINE\\Long]\r\n\"s\"=\"" + tooLong +
                             "\"\r\n\"after\"=\"a\"\r\n[HKEY_LOCAL_MACHINE\\Long\\" + tooLong +
                             "]\r\n\"lost\"=\"l\"\r\n[HKEY_LOCAL_MACHINE\\Next]\r\n\"n\"=\"n\"\r\n";
    EXPECT_EQ(readValue(file(text), "Long", "s").queryStatus, reg::status::fileNotFound);
    EXPECT_EQ(readValue(file(text), "Long", "after").bytes, "a\0"s);
    EXPECT_EQ(readValue(file(text), "Next", "n").bytes, "n\0"s);
}

TEST_P(BothEncodings, SkipsAHexValueTooLongToRead) {
    std::string lines = "\"h\"=hex:00";
    for (std::size_t i = 0; i < reg::maxLineBytes / 8; ++i) {
        lines += ",\\\r\n  01,02,03,04,05";
    }
    const std::string text = header5 + "[HKEY_LOCAL_MACHINE\\Long]\r\n" + lines + "\r\n\"after\"=\"a\"\r\n";
    EXPECT_EQ(readValue(file(text), "Long", "h").queryStatus, reg::status::fileNotFound);
    EXPECT_EQ(readValue(file(text), "Long", "after").bytes, "a\0"s);
}

INSTANTIATE_TEST_SUITE_P(Encodings, BothEncodings, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Utf16" : "EightBit");
                         });

// Characters whose UTF-16 bytes hold the byte of '\n' or of '[', on either side: neither ends a line
// or starts a section.
TEST(Utf16File, BytesOfOtherCharactersAreNeitherLineEndsNorSections) {
    const std::u16string text = widened(header5) + u"[HKEY_LOCAL_MACHINE\\Other]\r\n" +
                                u"\u0A5B\u5B0A=\u010A\r\n" + u"\u5B00x\r\n" + widened(target) +
                                u"\"w\"=\"\u0A0A\u010A\"\r\n";
    EXPECT_EQ(readValue(utf16(text), "SOFTWARE\\Target", "PATH").bytes, "C:\\tool.exe\0"s);
    EXPECT_EQ(readValue(utf16(text), "SOFTWARE\\Target", "w").bytes, "\xe0\xa8\x8a\xc4\x8a\0"s);
}

// A file that is nothing but its first line, as long as the file: no header, nothing more is read.
TEST(RegistryFileStream, AFirstLineTooLongIsNoHeader) {
    const std::string text =
        "REGEDIT4" + std::string(reg::maxLineBytes + 10, ' ') + "\n[HKEY_LOCAL_MACHINE\\A]\n";
    EXPECT_EQ(readValue(text, "A", "s").openStatus, reg::status::fileNotFound);
}

} // namespace
