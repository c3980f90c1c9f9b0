/*
 * Splits a version at its dots into four bytes and compares them from left to right. Parts not
 * given stay 0, and fields after the fourth are ignored.
 */
#include "VerSringCompare.h"

#include <cstdlib>
#include <vector>

#include "std_str.h"

CVerSringCompare::CVerSringCompare(std::string version) : m_strVersion(version)
{
    std::vector<std::string> fields;
    STD_SplitA(m_strVersion, ".", fields);
    for (size_t i = 0; i < fields.size() && i < kPartCount; ++i) {
        // Parts are kept modulo 256, as the stored byte gives them.
        const long value = std::strtol(fields[i].c_str(), nullptr, 10);
        // For example, 300 is stored as 44 and 256 as 0.
        m_ucParts[i] = static_cast<unsigned char>(static_cast<unsigned long>(value));
    }
}

int CVerSringCompare::compare(CVerSringCompare& other)
{
    for (int k = 0; k < kPartCount; ++k) {
        // The first difference decides, by number and not by text: 1.2 against 1.10 gives 2 - 10 =
        // -8.
        if (m_ucParts[k] != other.m_ucParts[k])
            return static_cast<int>(m_ucParts[k]) - static_cast<int>(other.m_ucParts[k]);
    }
    return 0;
}

unsigned char CVerSringCompare::getIndex(int index)
{
    if (index < 0 || index >= kPartCount)
        return 0;
    return m_ucParts[index];
}
