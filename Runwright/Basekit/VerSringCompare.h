#pragma once

#include <string>

// Dotted version of up to four numeric parts; a plain value object, used on any thread.
class CVerSringCompare
{
public:
    explicit CVerSringCompare(std::string version);

    int compare(CVerSringCompare& other);
    unsigned char getIndex(int index);

private:
    static constexpr int kPartCount = 4;

    std::string m_strVersion;
    unsigned char m_ucParts[kPartCount] = {0, 0, 0, 0};
};
