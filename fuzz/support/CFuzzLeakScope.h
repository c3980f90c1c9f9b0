#pragma once

#include <cstddef>
#include <cstdint>

// Qt 5.15's JSON parser loses the value a repeated key replaces. The leak pass knows that leak by
// the frame of QJsonDocument::fromJson, which the unwinder records only within its 255 innermost
// frames, and the parser spends two or three frames per level of nesting. For an input nested
// deeper than the pass can see through, this thread's allocations are left out of the leak check
// while the scope lives; such an input is still checked for every other fault.
class CFuzzLeakScope
{
public:
    explicit CFuzzLeakScope(const uint8_t* data, size_t size);
    ~CFuzzLeakScope();
    CFuzzLeakScope(const CFuzzLeakScope&) = delete;
    CFuzzLeakScope& operator=(const CFuzzLeakScope&) = delete;

    // False for an input nested too deep: its JSON must then be parsed on this thread only.
    bool IsLeakChecked() const;
    // The deepest nesting of arrays and objects outside strings, as a JSON parser meets it.
    static size_t NestingOf(const uint8_t* data, size_t size);

private:
    bool m_bLeakChecked;
};
