#pragma once

#include <string>

// Operating-system services of Basekit. Everything runs on the calling thread except the two
// asynchronous calls, which hand their work to a background thread of their own.

int STD_OBJC_System(const char* commandLine, int* processId, bool wait, int* status);
bool STD_OBJC_CreateProcess(std::string programPath, std::string argument);
void STD_OBJC_ExcuteAsyncTask(void (*function)(void*), void* argument);
void STD_OBJC_KillProcessByPid(int processId);
std::string STD_OBJC_GetCurrentAppPath();
bool STD_OBJC_ProcessExist(std::string processName);
std::string GetOSXVersion();
bool STD_OBJC_FILE_CopyFile(const char* source, const char* destination);
