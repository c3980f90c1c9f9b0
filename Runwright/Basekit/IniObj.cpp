#include "IniObj.h"

#include <cstdio>

#include <iniparser.h>

#include "IniName.h"
#include "iniparser_patch.h"
#include "std_file.h"
#include "std_path.h"
#include "std_str.h"

CIniObj::CIniObj() : m_pDict(nullptr) {}

CIniObj::~CIniObj()
{
    unload();
}

bool CIniObj::load(std::string path)
{
    // An object holds one dictionary; a second load replaces the first.
    unload();
    STD_PATH_FormatA(path);
    if (!STD_PATH_ExistA(path)) {
        STD_PATH_FormatA(path);
        // Exclusive creation never follows a dangling link to create its target.
        if (FILE* created = STD_FILE_OpenA(path, "wx"))
            std::fclose(created);
    }
    m_pDict = iniparser_patch_load(path.c_str());
    if (!m_pDict)
        return false;
    m_strPath = path;
    return true;
}

void CIniObj::save()
{
    if (!m_pDict)
        return;
    FILE* out = STD_FILE_OpenA(m_strPath, "w");
    if (!out)
        return;
    iniparser_patch_dump_ini(m_pDict, out);
    std::fclose(out);
}

void CIniObj::unload()
{
    if (m_pDict)
        iniparser_freedict(m_pDict);
    m_pDict = nullptr;
}

bool CIniObj::formatIniKey(const char* group, const char* key, std::string& out)
{
    if (!group || !*group)
        return false;
    // Both names in their stored form, so a ":" inside either cannot shift the split.
    const std::string storedGroup = CIniName::Encode(group, CIniName::eGroup);
    out = key ? STD_FormatA("%s:%s", storedGroup.c_str(), CIniName::Encode(key, CIniName::eKey).c_str())
              : storedGroup;
    return true;
}

const char* CIniObj::FindValue(const std::string& group, const std::string& key)
{
    std::string name;
    if (!m_pDict || !formatIniKey(group.c_str(), key.c_str(), name))
        return nullptr;
    return iniparser_getstring(m_pDict, name.c_str(), nullptr);
}

int CIniObj::getIni_int(std::string group, std::string key, int defaultValue)
{
    // Checked first: the library reads a group entry's missing value as a text.
    if (!FindValue(group, key))
        return defaultValue;
    std::string name;
    formatIniKey(group.c_str(), key.c_str(), name);
    return iniparser_getint(m_pDict, name.c_str(), defaultValue);
}

std::string CIniObj::getIni_string(std::string group, std::string key, std::string defaultValue)
{
    const char* value = FindValue(group, key);
    return value ? std::string(value) : defaultValue;
}

bool CIniObj::setIni_int(std::string group, std::string key, int value)
{
    return setIni_string(group, key, STD_FormatA("%d", value));
}

bool CIniObj::setIni_string(std::string group, std::string key, std::string value)
{
    std::string name;
    if (!m_pDict || !formatIniKey(group.c_str(), key.c_str(), name))
        return false;
    // An entry that would not read back after save() is refused, not written to be lost; a NUL
    // byte would cut the value short where no rule sees it.
    if (value.find('\0') != std::string::npos || !iniparser_patch_is_writable(name.c_str(), value.c_str()))
        return false;
    return iniparser_set(m_pDict, name.c_str(), value.c_str()) == 0;
}
