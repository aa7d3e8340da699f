// The started program inherits standard input, output and error and nothing else, however the rest of the
// program opened its descriptors.
#include "tests/support/ScratchFolder.h"
#include "tests/support/WaitForFile.h"

#include "platform/launch/ProgramStart.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

TEST(StartProgram, PassesOnlyTheStandardDescriptors) {
    testing_support::ScratchFolder folder;
    const std::filesystem::path list = folder.path() / "descriptors";
    setenv("FROBBI_DESCRIPTORS", list.c_str(), 1);

    // Opened without close-on-exec, each in its own way, one of them far above the others.
    const int file = open("/dev/null", O_RDONLY);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    int sockets[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    const int high = dup2(file, 200);
    ASSERT_GE(file, 0);
    ASSERT_EQ(high, 200);
    std::string expected;
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) {
            expected += std::to_string(fd) + "\n";
        }
    }

    platform::launch::startProgram(FROBBI_DESCRIPTOR_LISTER);
    const std::string inherited = testing_support::waitForFile(list);

    for (const int fd : {file, pipeEnds[0], pipeEnds[1], sockets[0], sockets[1], high}) {
        close(fd);
    }
    unsetenv("FROBBI_DESCRIPTORS");
    EXPECT_EQ(inherited, expected + "end\n");
}

} // namespace
