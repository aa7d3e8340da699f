// What the registry file's name may point at: only a regular file is read; anything else holds no keys,
// and finding that out never blocks and never reads without end.
#include "tests/registry/ReadValue.h"
#include "tests/support/ScratchFolder.h"

#include "platform/registry/FileRegistry.h"
#include "platform/registry/RegularFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace reg = platform::registry;

const std::string fileText = "REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"s\"=\"x\"\n";

reg::Status openA(reg::Registry& registry) {
    return registry_tests::readValue(registry, "A", "s").openStatus;
}

struct KindCase {
    const char* id;
    std::function<void(const fs::path& folder, const fs::path& name)> make; // makes `name` in `folder`
    reg::Status expected;
};

void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.id;
}

void writeFile(const fs::path& name) {
    testing_support::ScratchFolder::writeAt(name, fileText);
}

const KindCase kindCases[] = {
    {"RegularFile", [](const fs::path&, const fs::path& name) { writeFile(name); }, reg::status::success},
    {"LinkToARegularFile",
     [](const fs::path& folder, const fs::path& name) {
         writeFile(folder / "real.reg");
         fs::create_symlink("real.reg", name);
     },
     reg::status::success},
    // Its keys come first, but nothing of a file this large is read (sparse: it takes no disk).
    {"LargerThanAnyExport",
     [](const fs::path&, const fs::path& name) {
         writeFile(name);
         fs::resize_file(name, reg::largestRegistryFile + 1);
     },
     reg::status::fileNotFound},
    {"Folder", [](const fs::path&, const fs::path& name) { fs::create_directory(name); },
     reg::status::fileNotFound},
    {"LinkToAFolder",
     [](const fs::path& folder, const fs::path& name) {
         fs::create_directory(folder / "dir");
         fs::create_directory_symlink("dir", name);
     },
     reg::status::fileNotFound},
    {"FifoWithoutAWriter",
     [](const fs::path&, const fs::path& name) { ASSERT_EQ(mkfifo(name.c_str(), 0600), 0); },
     reg::status::fileNotFound},
    {"EndlessDevice", [](const fs::path&, const fs::path& name) { fs::create_symlink("/dev/zero", name); },
     reg::status::fileNotFound},
    {"DanglingLink", [](const fs::path&, const fs::path& name) { fs::create_symlink("absent.reg", name); },
     reg::status::fileNotFound},
    {"LoopOfLinks",
     [](const fs::path& folder, const fs::path& name) {
         fs::create_symlink("other.reg", name);
         fs::create_symlink(name.filename(), folder / "other.reg");
     },
     reg::status::fileNotFound},
};

class RegistryFileKind : public testing::TestWithParam<KindCase> {};

TEST_P(RegistryFileKind, OnlyARegularFileIsRead) {
    testing_support::ScratchFolder folder;
    const fs::path name = folder.path() / "registry.reg";
    GetParam().make(folder.path(), name);
    reg::FileRegistry registry(name);
    EXPECT_EQ(openA(registry), GetParam().expected);
    EXPECT_EQ(registry.openKeyCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegistryFileKind, testing::ValuesIn(kindCases),
                         [](const testing::TestParamInfo<KindCase>& info) {
                             return std::string(info.param.id);
                         });

// The default place, when nothing names a file, is no safer a place: a folder there holds no keys either.
TEST(RegistryFileKind, AFolderAtTheDefaultPlaceHoldsNoKeys) {
    testing_support::ScratchFolder folder;
    fs::create_directories(folder.path() / "frobbi" / "registry.reg");
    unsetenv("FROBBI_REGISTRY");
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    const auto registry = reg::systemRegistry();
    EXPECT_EQ(openA(*registry), reg::status::fileNotFound);
}

// A file its reader may not read. The superuser may read anything, so then the read runs in a child that
// has given up the superuser's rights.
TEST(RegistryFileKind, AnUnreadableFileHoldsNoKeys) {
    testing_support::ScratchFolder folder;
    const fs::path name = folder.write("registry.reg", fileText);
    fs::permissions(name, fs::perms::none);
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_exec);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const uid_t nobody = 65534;
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) {
            _exit(2);
        }
        reg::FileRegistry registry(name);
        _exit(openA(registry) == reg::status::fileNotFound ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fs::permissions(name, fs::perms::owner_all);
}

} // namespace
