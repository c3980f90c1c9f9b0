/*
 * Runs the delete command: it loads an ini file, deletes the folders listed there one after
 * another and finally deletes the ini file itself.
 */
#include "CCommandExecute.h"

#include "IniObj.h"
#include "std_file.h"
#include "std_ps.h"
#include "std_str.h"

namespace
{

const char* const kDeleteGroup = "DELETE_DIR";
const char* const kCountKey = "Counts";
const char* const kFolderKeyFormat = "temp%d";
// Pause after each entry, so whoever waits on the folders sees them go one by one.
constexpr int kPauseAfterEntryMs = 1000;

} // namespace

int CCommandExecute::exeCommand(const char* command, std::string parameter)
{
    if (command && STD_CompareNoCaseA(command, "deleteFile") == 0)
        deleteFile(parameter);
    return 0;
}

int CCommandExecute::deleteFile(std::string iniPath)
{
    CIniObj ini;
    ini.load(iniPath);
    const int count = ini.getIni_int(kDeleteGroup, kCountKey, 0);
    // Keys are numbered from 1 and the count is inclusive, so a count of 2 reads temp1 and temp2.
    for (int n = 1; n <= count; ++n) {
        const std::string folder = ini.getIni_string(kDeleteGroup, STD_FormatA(kFolderKeyFormat, n), "");
        STD_FILE_DeleteDirA(folder);
        ps_sleep(kPauseAfterEntryMs);
    }
    STD_FILE_DeleteFileA(iniPath);
    return 0;
}
