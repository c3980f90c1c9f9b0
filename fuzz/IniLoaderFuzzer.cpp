// Feeds Basekit's INI loader (CIniObj::load) with arbitrary files, reads them as Runwright does and
// sends what the writer makes of them through the loader again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "IniObj.h"
#include "iniparser_patch.h"
#include "std_str.h"

#include "CFuzzScratch.h"

namespace
{

// Runwright reads "temp1" to "temp<Counts>"; entries beyond these read no other way.
constexpr int kMaxFolderEntries = 64;

int DropMessage(const char*, ...)
{
    return 0;
}

// Everything Runwright reads of a loaded file, short of removing the folders it names.
void ReadAsRunwright(CIniObj& ini)
{
    const int count = ini.getIni_int("DELETE_DIR", "Counts", 0);
    for (int n = 1; n <= count && n <= kMaxFolderEntries; ++n)
        ini.getIni_string("DELETE_DIR", STD_FormatA("temp%d", n), "");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    iniparser_patch_set_error_callback(DropMessage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = CFuzzScratch::PathOf("input.ini");
    if (!CFuzzScratch::WriteFile(path, data, size))
        return 0;
    CIniObj ini;
    if (!ini.load(path))
        return 0;
    ReadAsRunwright(ini);
    ini.save();
    if (ini.load(path))
        ReadAsRunwright(ini);
    return 0;
}
