// The About box's "&System Info..." over a whole machine's registry export: generates a 250 MB UTF-16
// export in the folder it is given, with the tool's key near its end, and measures one StartSysInfo over
// it (its time, and its peak memory above the idle game with the About window open) against the time
// to read the file once, the floor. Also over a small file of many keys and as many deletions, and over
// one that holds nothing but the tool's key, which is what starting the tool costs. Prints
// key=value lines for bench.sh. Usage: sysinfo_export <scratch folder>
#include "game/Program.h"
#include "platform/MessageBoxes.h"
#include "platform/ProcessExit.h"
#include "platform/RealClock.h"
#include "platform/registry/FileRegistry.h"
#include "platform/registry/RegularFile.h"
#include "tests/support/RegistryFileText.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::quoted;
using testing_support::windowsStyle;
using Clock = std::chrono::steady_clock;

constexpr std::size_t exportBytes = 250'000'000;
constexpr int runs = 5;

// Any box means the tool was not started, and the figures would not be those of a start.
struct CountedBoxes : platform::MessageBoxes {
    int shown = 0;
    int show(const std::string&, int, const std::string&) override { return ++shown, platform::IdOk; }
};

// One key of a machine's export, numbered: strings, numbers, an expandable string and binary data in
// continuation lines, as regedit writes them.
std::string exportKey(int n) {
    const std::string id = std::to_string(n);
    return "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\CLSID\\{6C736DB1-BD94-11D0-8A23-00AA00B5" + id +
           "}\\InprocServer32]\r\n@=\"C:\\\\Windows\\\\System32\\\\component" + id +
           ".dll\"\r\n\"ThreadingModel\"=\"Both\"\r\n\"Flags\"=dword:000000" + std::to_string(n % 90 + 10) +
           "\r\n\"Location\"=hex(2):25,00,53,00,79,00,73,00,74,00,65,00,6d,00,52,00,6f,00,6f,00,74,00,25,00,"
           "\\\r\n"
           "  5c,00,73,00,79,00,73,00,74,00,65,00,6d,00,33,00,32,00,00,00\r\n"
           "\"Data\"=hex:4c,00,00,00,01,14,02,00,00,00,00,00,c0,00,00,00,00,00,00,46,83,00,\\\r\n"
           "  00,00,20,00,00,00,a0,c2,9b,1e,63,5b,d5,01,80,8f,3a,21,63,5b,d5,01,80,8f,3a,\\\r\n"
           "  21,63,5b,d5,01,00,00,00,00,00,00,00,00,01,00,00,00,00,00,00,00,00,00,00,00\r\n\r\n";
}

void writeUtf16(std::ofstream& out, const std::string& text) {
    out << testing_support::utf16le(testing_support::widened(text));
}

// The export: its keys up to 95% of its size, then `toolKeys`, then keys to the end.
void writeExport(const fs::path& file, const std::string& toolKeys) {
    std::ofstream out(file, std::ios::binary);
    out.write("\xff\xfe", 2);
    writeUtf16(out, "Windows Registry Editor Version 5.00\r\n\r\n");
    bool toolWritten = false;
    for (int n = 0; static_cast<std::size_t>(out.tellp()) < exportBytes; ++n) {
        std::string chunk;
        for (int i = 0; i < 1000; ++i) {
            chunk += exportKey(n * 1000 + i);
        }
        if (!toolWritten && static_cast<std::size_t>(out.tellp()) > exportBytes / 100 * 95) {
            chunk += toolKeys;
            toolWritten = true;
        }
        writeUtf16(out, chunk);
    }
}

// 40,000 keys whose names start alike, then 40,000 deletions of short names that start many of them: a
// deletion that walked past every key starting with the same letters would walk past thousands.
void writeDeletions(const fs::path& file, const std::string& toolKeys) {
    std::ofstream out(file, std::ios::binary);
    out << "REGEDIT4\r\n\r\n";
    for (int i = 0; i < 40000; ++i) {
        out << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Keys\\Name" << i << "]\r\n\"v\"=\"" << i << "\"\r\n";
    }
    for (int i = 0; i < 40000; ++i) {
        out << "[-HKEY_LOCAL_MACHINE\\SOFTWARE\\Keys\\Name" << 1 + i % 4 << "]\r\n";
    }
    out << toolKeys;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double statusMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stod(line.substr(std::string(field).size())) / 1024;
        }
    }
    return 0;
}

// The peak from here on starts at what is resident now.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double readOnce(const fs::path& file) {
    const auto start = Clock::now();
    platform::registry::RegularFile source(file);
    std::vector<char> piece(1 << 19);
    std::size_t total = 0;
    for (std::size_t got; (got = source.read(piece.data(), piece.size())) > 0;) {
        total += got;
    }
    const double ms = msSince(start);
    return total > 0 ? ms : -1;
}

struct Figures {
    double ms;
    double peakAboveIdleMiB;
};

Figures startSysInfo(about::frmAbout& about, const CountedBoxes& boxes, double idleMiB) {
    std::vector<double> times;
    double peak = 0;
    for (int i = 0; i < runs; ++i) {
        resetPeak();
        const auto start = Clock::now();
        about.StartSysInfo();
        times.push_back(msSince(start));
        peak = std::max(peak, statusMiB("VmHWM:") - idleMiB);
    }
    if (boxes.shown > 0) {
        std::fprintf(stderr, "the tool did not start\n");
        std::exit(1);
    }
    return {median(times), peak};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sysinfo_export <scratch folder>\n");
        return 2;
    }
    const fs::path work = argv[1];
    // The tool: a program that ends at once, named by PATH in one export and found as the MSINFO32.EXE of
    // the folder that MSINFO names in the other.
    const fs::path toolFolder = work / "MSInfo";
    fs::create_directories(toolFolder);
    fs::copy_file("/bin/true", toolFolder / "MSINFO32.EXE", fs::copy_options::overwrite_existing);
    const std::string toolKey =
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n\"PATH\"=" +
        quoted(windowsStyle(toolFolder / "MSINFO32.EXE")) + "\r\n\r\n";
    const std::string folderKeys =
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\r\n\"MSINFO\"=" +
        quoted(windowsStyle(toolFolder)) + "\r\n\r\n";

    const fs::path withPath = work / "export-path.reg";
    const fs::path withFolder = work / "export-folder.reg";
    const fs::path deletions = work / "deletions.reg";
    const fs::path small = work / "small.reg";
    std::ofstream(small, std::ios::binary) << "REGEDIT4\r\n\r\n" << toolKey;
    writeExport(withPath, toolKey);
    writeExport(withFolder, folderKeys);
    writeDeletions(deletions, toolKey);

    QApplication qt(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::RealClock clock;
    CountedBoxes boxes;
    platform::RealProcessExit processExit;
    platform::registry::FileRegistry registry(withPath);
    game::Program program({clock, boxes, processExit}, registry);
    program.frmAbout.Show();
    QCoreApplication::processEvents();
    const double idleMiB = statusMiB("VmRSS:");

    const auto measure = [&](const char* name, const fs::path& file) {
        readOnce(file); // into the page cache, as a file read a moment ago would be
        std::vector<double> floors;
        for (int i = 0; i < runs; ++i) {
            floors.push_back(readOnce(file));
        }
        registry = platform::registry::FileRegistry(file);
        const Figures figures = startSysInfo(program.frmAbout, boxes, idleMiB);
        std::printf("%s_mb=%.1f\n%s_floor_ms=%.1f\n%s_ms=%.1f\n%s_peak_above_idle_mib=%.1f\n", name,
                    fs::file_size(file) / 1e6, name, median(floors), name, figures.ms, name,
                    figures.peakAboveIdleMiB);
    };
    measure("path", withPath);
    measure("folder", withFolder);
    measure("deletions", deletions);
    measure("small", small);
    std::printf("idle_mib=%.1f\n", idleMiB);
    return 0;
}
