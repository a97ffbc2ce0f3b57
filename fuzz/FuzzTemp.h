#pragma once
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

// One scratch folder per fuzzing process, removed at exit.
inline const std::string& FuzzDir()
{
    static const std::string dir = [] {
        char tmpl[] = "/tmp/quorvel-fuzz-XXXXXX";
        if (::mkdtemp(tmpl) == nullptr)
            std::abort();
        std::string d = tmpl;
        static std::string removeAtExit;
        removeAtExit = "rm -rf '" + d + "'";
        std::atexit([] { [[maybe_unused]] const int rc = std::system(removeAtExit.c_str()); });
        return d;
    }();
    return dir;
}

inline void PutFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string GetFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Stops the fuzzer with the input that broke a property.
#define FUZZ_CHECK(cond)                                                                   \
    do {                                                                                   \
        if (!(cond)) {                                                                     \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)
