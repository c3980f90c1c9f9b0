#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// File and folder helpers of Basekit. Each call does its work on the calling thread and keeps no
// state; paths are taken by value and normalised on the call's own copy. The wide forms convert
// their paths to UTF-8 and do the work of their 8-bit twins.

FILE* STD_FILE_OpenA(std::string path, std::string mode);
FILE* STD_FILE_OpenW(std::wstring path, std::wstring mode);

// Sizes of 2 GiB or more do not fit the 32-bit result and read as 0.
int STD_FILE_GetFileSizeA(std::string path);
int STD_FILE_GetFileSizeW(std::wstring path);
int STD_FILE_CalcSizeA(std::string path);
int STD_FILE_CalcSizeW(std::wstring path);
int64_t STD_FILE_GetDirSizeA(std::string path);
int64_t STD_FILE_GetDirSizeW(std::wstring path);

bool STD_FILE_GetDirInfoA(std::string path, std::vector<std::string>& files,
                          std::vector<std::string>& folders, int64_t& total, bool recursive);
bool STD_FILE_GetDirInfoW(std::wstring path, std::vector<std::wstring>& files,
                          std::vector<std::wstring>& folders, int64_t& total, bool recursive);
bool STD_FILE_GetDirFileListA(std::string path, std::vector<std::string>& files);
bool STD_FILE_GetDirFileListW(std::wstring path, std::vector<std::wstring>& files);
bool STD_FILE_IsDirEmptyA(std::string path);
bool STD_FILE_IsDirEmptyW(std::wstring path);

// The block holds the file's bytes and one zero byte; release it with free().
char* STD_FILE_ReadBufA(std::string path, int* length = nullptr);
char* STD_FILE_ReadBufW(std::wstring path, int* length = nullptr);
bool STD_FILE_WriteBufA(std::string path, const void* data, int size);
bool STD_FILE_WriteBufW(std::wstring path, const void* data, int size);

bool STD_FILE_EnsureDirExistA(std::string path);
bool STD_FILE_EnsureDirExistW(std::wstring path);
bool STD_FILE_DeleteFileA(std::string path);
bool STD_FILE_DeleteFileW(std::wstring path);
// Removes the entry and everything below it without following symbolic links (TreeRemoval::Remove):
// the path is normalised whole first, and the root folder and paths ending in "." or ".." are refused.
bool STD_FILE_DeleteDirA(std::string path);
bool STD_FILE_DeleteDirW(std::wstring path);
bool STD_FILE_DeleteEmptyDirA(std::string path);
bool STD_FILE_DeleteEmptyDirW(std::wstring path);

// True when the whole file was copied; the destination is only truncated once the source is open,
// and a file is never copied onto itself.
bool STD_FILE_CopyFileA(std::string source, std::string destination, bool failIfExists);
bool STD_FILE_CopyFileW(std::wstring source, std::wstring destination, bool failIfExists);
// Copies a file or a folder tree (links as links) into an existing folder or to a new path; true
// when everything was copied. A folder is never copied into itself. The copy runs in this process,
// so processId is left alone.
bool STD_FILE_CopyDirA(std::string source, std::string destination, int* processId = nullptr);
bool STD_FILE_CopyDirW(std::wstring source, std::wstring destination, int* processId = nullptr);
// Moves into an existing folder or renames; across file systems the source is removed only after a
// complete copy. True when the source was moved.
bool STD_FILE_RenameDirA(std::string source, std::string destination);
bool STD_FILE_RenameDirW(std::wstring source, std::wstring destination);

bool STD_FILE_SHFileOperationA(int operation, const char* from, const char* to);
bool STD_FILE_SHFileOperationW(int operation, const wchar_t* from, const wchar_t* to);
std::string STD_PATH_InitConfigFileA(std::string name);
std::wstring STD_PATH_InitConfigFileW(std::wstring name);

// SHA-1 digests as 40 lower-case hex digits; a digest array handed out is released with delete[].
std::string STD_FILE_CalcSha1A(const void* data, int length, unsigned char** digest = nullptr,
                               int* digestLength = nullptr);
std::wstring STD_FILE_CalcSha1W(const void* data, int length, unsigned char** digest = nullptr,
                                int* digestLength = nullptr);
std::string STD_FILE_CalcStringSha1A(std::string text);
std::string STD_FILE_CalcDomainPathSha1A(std::string domain, std::string path);
bool STD_FILE_CalcFileSha1A(std::string path, unsigned char*& digest, int& digestLength);
bool STD_FILE_CalcFileSha1W(std::wstring path, unsigned char*& digest, int& digestLength);

// Loads folder/name and replaces "$$1" ... "$$count" by the count zero-terminated strings that follow.
std::string STD_FILE_LoadTextTempleteA(std::string folder, std::string name, int count, ...);
std::string STD_FILE_LoadTextTempleteW(std::wstring folder, std::wstring name, int count, ...);
