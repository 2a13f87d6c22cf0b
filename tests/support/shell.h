/*
 * Runs a shell command to its end and gathers its exit code and output.
 */
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace tamblo {

struct Finished {
    int status;
    std::string output;  // with standard error
};

inline Finished runInShell(const std::string& command) {
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    const int status = pclose(pipe);
    // A shell ended by a signal has no exit code, and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace tamblo
