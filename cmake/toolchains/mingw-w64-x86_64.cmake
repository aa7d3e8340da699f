# 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64). The posix-thread compilers, because the
# win32-thread ones have no std::thread, std::mutex or std::condition_variable.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(FROBBI_MINGW_TARGET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${FROBBI_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FROBBI_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${FROBBI_MINGW_TARGET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${FROBBI_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs run in a fresh Wine prefix, which has none of the compiler's runtime DLLs: link them in.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
