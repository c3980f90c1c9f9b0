#pragma once

#include <string>

typedef struct _dictionary_ dictionary;

// One INI file held as an iniparser dictionary, entries named "group:key". Not locked: used from one
// thread at a time.
class CIniObj
{
public:
    CIniObj();
    ~CIniObj();
    CIniObj(const CIniObj&) = delete;
    CIniObj& operator=(const CIniObj&) = delete;

    bool load(std::string path);
    void save();
    void unload();

    bool formatIniKey(const char* group, const char* key, std::string& out);
    int getIni_int(std::string group, std::string key, int defaultValue);
    std::string getIni_string(std::string group, std::string key, std::string defaultValue);
    bool setIni_int(std::string group, std::string key, int value);
    // False, with nothing changed, for an entry that would not read back after save(): a name that
    // cannot be kept, a line too long, a value holding a line break or a NUL byte.
    bool setIni_string(std::string group, std::string key, std::string value);

private:
    // The stored text of a key entry; null when it is missing or is a group entry (which has no value).
    const char* FindValue(const std::string& group, const std::string& key);

    std::string m_strPath;
    dictionary* m_pDict;
};
