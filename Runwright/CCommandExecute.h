#pragma once

#include <string>

// Carries out one command of the command line; made on the stack of the program's only thread.
class CCommandExecute
{
public:
    int exeCommand(const char* command, std::string parameter);
    int deleteFile(std::string iniPath);
};
