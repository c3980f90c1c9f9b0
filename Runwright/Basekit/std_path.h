/*
 * Offers text operations on paths in pairs, A for narrow and W for wide strings. Functions that
 * take a non-const reference change the caller's text or fill a result, while those that take a
 * path by value work on their own copy.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Path text helpers of Basekit: "/" is the separator, a backslash is a foreign one. Any thread.

const char* STD_PATH_GetDefaultSeparatorA();
// Points to a literal, so the caller must not free it.
const wchar_t* STD_PATH_GetDefaultSeparatorW();

void STD_PATH_FormatA(std::string& path);
void STD_PATH_FormatW(std::wstring& path);

bool STD_PATH_ExistA(std::string path);
bool STD_PATH_ExistW(std::wstring path);

void STD_PATH_RemoveSlashA(std::string& path);
void STD_PATH_RemoveSlashW(std::wstring& path);
void STD_PATH_AddSlashA(std::string& path);
void STD_PATH_AddSlashW(std::wstring& path);

// parent is set only when the result is true, which needs at least one separator in path.
bool STD_PATH_GetUpFolderA(std::string path, std::string& parent);
bool STD_PATH_GetUpFolderW(std::wstring path, std::wstring& parent);
std::string STD_PATH_GetNameA(std::string path);
std::wstring STD_PATH_GetNameW(std::wstring path);

std::string STD_PATH_GetExeDirA();
std::wstring STD_PATH_GetExeDirW();

bool STD_PATH_GetAllDriverPathA(std::vector<std::string>& volumes);
bool STD_PATH_GetAllDriverPathW(std::vector<std::wstring>& volumes);
int64_t STD_PATH_GetDriverByteSizeA(std::string volume);
int64_t STD_PATH_GetDriverByteSizeW(std::wstring volume);
// On false, volume keeps what it held before.
bool STD_PATH_GetMaximumFreeSpaceDiskA(std::string& volume);
bool STD_PATH_GetMaximumFreeSpaceDiskW(std::wstring& volume);

void STD_PATH_SplitA(const char* source, char* drive, char* folder, char* name, char* extension);
void STD_PATH_SplitW(const wchar_t* source, wchar_t* drive, wchar_t* folder, wchar_t* name,
                     wchar_t* extension);
