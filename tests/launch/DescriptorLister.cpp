// A program for the launcher tests: writes the numbers of the descriptors it was started with, one a line,
// to the file that FROBBI_DESCRIPTORS names, then "end".
#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
    const char* listFile = std::getenv("FROBBI_DESCRIPTORS");
    DIR* fds = opendir("/proc/self/fd");
    if (!listFile || !fds) {
        return 1;
    }
    std::string list;
    while (const dirent* entry = readdir(fds)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && std::stoi(name) != dirfd(fds)) {
            list += name + "\n";
        }
    }
    closedir(fds);
    std::FILE* out = std::fopen(listFile, "w");
    if (!out) {
        return 1;
    }
    std::fputs((list + "end\n").c_str(), out);
    std::fclose(out);
    return 0;
}
