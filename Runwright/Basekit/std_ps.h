/*
 * Lets callers start, find and end processes by id or by name.
 */
#pragma once

#include <string>
#include <vector>

// Process helpers of Basekit; all run on the calling thread.

void ps_sleep(int milliseconds);
// processId may be null when the caller has no use for the id. With wait set, the call blocks
// until the process ends.
bool ps_createProcess(std::string commandLine, int* processId, bool wait);
bool ps_killProcess(int processId);
// A null or empty name gives false.
bool ps_killAllProcess(const char* processName);
bool ps_ExistProcess(const char* processName);
bool ps_getAllProcessID(std::vector<int>& ids);
bool ps_getProcessNameByID(int processId, std::string& name);
void* ps_loadLibrary(const char* libraryName);
void* ps_getProcAddress(void* library, const char* functionName);
void* ps_getProcAddress(const char* libraryName, int offset);
bool ps_getEnv(std::string name, std::string& value);
bool ps_addEnv(std::string name, std::string value);
bool ps_killProcessWhenPathInFolder(std::vector<std::string>& processes, std::vector<std::string>& folders);
