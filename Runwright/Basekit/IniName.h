#pragma once

#include <string>

// How group and key names stand in an INI file and in the dictionary, so that any name reads back as
// written. A name the line rules would change (one holding ":" or a control character, a group holding
// "[" or "]", a key holding "=" or starting with ";" or "#", outer blanks, a name wrapped in double
// quotes, an empty key) is written in double quotes with those characters as "\xhh"; every other name
// stands as it is, so files written before read as before. No state; any thread.
class CIniName
{
public:
    enum Role
    {
        eGroup,
        eKey
    };

    // The form written to the file and stored in the dictionary (never holds ":").
    static std::string Encode(const std::string& name, Role role);
    // The stored form of a name as the loader found it (trimmed, lower case): a quoted name in the
    // writer's form is taken as the name it stands for, any other text as the name itself.
    static std::string Canonical(const std::string& text, Role role);

private:
    static bool NeedsQuotes(const std::string& name, Role role);
    static bool Decode(const std::string& text, std::string& name);
};
