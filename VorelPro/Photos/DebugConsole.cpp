/*
 * Defines the console's constructor and destructor, both of them defaulted.
 */
#include "DebugConsole.h"

namespace Utils
{

DebugConsole::DebugConsole() = default;

DebugConsole::~DebugConsole() = default;

} // namespace Utils
