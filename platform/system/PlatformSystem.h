#pragma once

#include <string>

// Answers the questions the programs would ask macOS, in their Linux form. Plain C++ so the
// command-line programs can use it too; safe to call from any thread.
namespace PlatformSystem
{

// The running program's file, symbolic links resolved; empty when it cannot be read.
std::string ExecutablePath();

// The folder holding the running program, without a trailing "/"; empty when unknown.
std::string ExecutableFolder();

// The folder holding every user's home folder, with a trailing "/".
std::string UsersRoot();

} // namespace PlatformSystem
