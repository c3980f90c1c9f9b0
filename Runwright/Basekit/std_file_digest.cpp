// Digest and text-template helpers of the file unit.
#include "std_file.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include <openssl/evp.h>

#include "std_path.h"
#include "std_str.h"

namespace
{

constexpr int kSha1Length = 20;

// Null data or a length of 0 or less is hashed as empty input, with kNothing lending EVP_Digest a
// valid address. Clearing the digest first keeps its bytes defined should that call fail.
void Sha1(const void* data, int length, unsigned char (&digest)[kSha1Length])
{
    std::memset(digest, 0, sizeof(digest));
    static const unsigned char kNothing = 0;
    const size_t size = data && length > 0 ? static_cast<size_t>(length) : 0;
    EVP_Digest(size ? data : &kNothing, size, digest, nullptr, EVP_sha1(), nullptr);
}

// The digest lives on the caller's stack, so a heap copy is what can be handed out.
unsigned char* CopyDigest(const unsigned char (&digest)[kSha1Length])
{
    unsigned char* copy = new unsigned char[kSha1Length];
    std::memcpy(copy, digest, kSha1Length);
    return copy;
}

std::string FillTemplate(std::string folder, const std::string& name, int count, va_list values)
{
    std::string path = folder + STD_PATH_GetDefaultSeparatorA() + name;
    STD_PATH_FormatA(path);
    if (!STD_PATH_ExistA(path))
        return std::string();
    char* buffer = STD_FILE_ReadBufA(path);
    if (!buffer)
        return std::string();
    // The buffer is taken as a C string, so the text ends at the first zero byte.
    std::string text = buffer;
    std::free(buffer);
    // Takes exactly count pointers off the list; passing fewer is undefined behaviour. For i = 2
    // the placeholder is $$2, and a null pointer puts in empty text.
    for (int i = 1; i <= count; ++i) {
        const char* value = va_arg(values, const char*);
        STD_ReplaceAllA(text, STD_FormatA("$$%d", i), value ? value : "");
    }
    return text;
}

} // namespace

std::string STD_FILE_CalcSha1A(const void* data, int length, unsigned char** digest, int* digestLength)
{
    unsigned char value[kSha1Length];
    Sha1(data, length, value);
    // digestLength is written only when a digest is asked for.
    if (digest) {
        *digest = CopyDigest(value);
        if (digestLength)
            *digestLength = kSha1Length;
    }
    std::string text;
    // Each byte gives two digits with a leading zero, so 0x0a becomes 0a and 20 bytes give 40
    // digits.
    for (unsigned char byte : value)
        text += STD_FormatA("%02x", static_cast<unsigned>(byte));
    return text;
}

std::wstring STD_FILE_CalcSha1W(const void* data, int length, unsigned char** digest, int* digestLength)
{
    return STD_CA2W(STD_FILE_CalcSha1A(data, length, digest, digestLength));
}

std::string STD_FILE_CalcStringSha1A(std::string text)
{
    return STD_FILE_CalcSha1A(text.data(), static_cast<int>(text.size()));
}

std::string STD_FILE_CalcDomainPathSha1A(std::string domain, std::string path)
{
    return STD_FILE_CalcStringSha1A(domain + "-" + path);
}

bool STD_FILE_CalcFileSha1A(std::string path, unsigned char*& digest, int& digestLength)
{
    int length = 0;
    // An empty file reads as null and gives false here, leaving digest and digestLength untouched.
    char* buffer = STD_FILE_ReadBufA(path, &length);
    if (!buffer)
        return false;
    unsigned char value[kSha1Length];
    Sha1(buffer, length, value);
    std::free(buffer);
    digest = CopyDigest(value);
    digestLength = kSha1Length;
    return true;
}

bool STD_FILE_CalcFileSha1W(std::wstring path, unsigned char*& digest, int& digestLength)
{
    return STD_FILE_CalcFileSha1A(STD_CW2A(path), digest, digestLength);
}

std::string STD_FILE_LoadTextTempleteA(std::string folder, std::string name, int count, ...)
{
    va_list values;
    va_start(values, count);
    std::string text = FillTemplate(folder, name, count, values);
    va_end(values);
    return text;
}

std::string STD_FILE_LoadTextTempleteW(std::wstring folder, std::wstring name, int count, ...)
{
    va_list values;
    va_start(values, count);
    // Only folder and name are converted; the values are read as const char*, so callers pass
    // narrow strings here too.
    std::string text = FillTemplate(STD_CW2A(folder), STD_CW2A(name), count, values);
    va_end(values);
    return text;
}
