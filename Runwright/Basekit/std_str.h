/*
 * Declares the text helpers in pairs, A for narrow and W for wide strings, plus two case templates
 * that work on either. Functions taking a non-const text reference edit it in place, apart from
 * the vector joiners, which only read their list.
 */
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

// Text helpers of Basekit: free functions, no state, safe on any thread.

char* STD_FormatArgBufferA(char const* format, va_list args);
// Both buffer functions hand over an array that the caller releases with delete[]; STD_FormatA and
// STD_FormatW do this themselves.
wchar_t* STD_FormatArgBufferW(wchar_t const* format, va_list args);
// The attribute lets the compiler check arguments against the format; the wide version has no such
// check.
std::string STD_FormatA(char const* format, ...) __attribute__((format(printf, 1, 2)));
std::wstring STD_FormatW(wchar_t const* format, ...);

int STD_CompareNoCaseA(std::string first, std::string second);
int STD_CompareNoCaseW(std::wstring first, std::wstring second);

void STD_ReplaceAllA(std::string& text, std::string search, std::string replacement);
void STD_ReplaceAllW(std::wstring& text, std::wstring search, std::wstring replacement);

// fields is emptied first, so earlier entries are lost.
void STD_SplitA(std::string text, const char* delimiters, std::vector<std::string>& fields);
void STD_SplitW(std::wstring text, const wchar_t* delimiters, std::vector<std::wstring>& fields);

std::string STD_FormatVectorA(std::vector<std::string>& texts, std::string separator);
std::wstring STD_FormatVectorW(std::vector<std::wstring>& texts, std::wstring separator);

std::string STD_GetMidStrA(std::string text, std::string begin, std::string end, int start);
std::wstring STD_GetMidStrW(std::wstring text, std::wstring begin, std::wstring end, int start);

void STD_TrimA(std::string& text);
void STD_TrimW(std::wstring& text);

void STD_RemoveLastCharIfExistA(std::string& text, char c);
void STD_RemoveLastCharIfExistW(std::wstring& text, char c);
void STD_EnsureLastCharExistA(std::string& text, char c);
void STD_EnsureLastCharExistW(std::wstring& text, char c);

bool STD_IsNumA(std::string text);
bool STD_IsNumW(std::wstring text);
// Saturates at the limits of int and gives 0 when no number leads the text.
int STD_GetNumA(std::string text);
int STD_GetNumW(std::wstring text);

// Only the ASCII letters change, whatever locale the process runs in.
template <typename TString> void STD_ToUpper(TString& text)
{
    for (auto& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<typename TString::value_type>(c - 'a' + 'A');
    }
}

// Bytes of a multi-byte UTF-8 character lie outside A to Z, so they pass through unchanged.
template <typename TString> void STD_ToLower(TString& text)
{
    for (auto& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<typename TString::value_type>(c - 'A' + 'a');
    }
}

std::string STD_Utf8ToStringA(std::string text);
std::string STD_ToUtf8A(std::string text);
// UTF-8 to and from UTF-32; malformed input turns into U+FFFD.
std::wstring STD_CA2W(std::string text);
std::wstring STD_Utf8ToStringW(std::string text);
std::string STD_CW2A(std::wstring text);
std::string STD_ToUtf8W(std::wstring text);

std::string STD_UrlDecodingA(std::string text);

void* STD_Malloc(int size, unsigned char fill);

int STD_CompareVerionA(std::string first, std::string second);
