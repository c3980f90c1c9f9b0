/*
 * Multiplies waits by one shared factor: at 0.01, 5000 ms become 50 ms.
 */
#include "ScreenTimeScale.h"

#include <cmath>

double ScreenTimeScale::s_dScale = 1.0;

int ScreenTimeScale::Scaled(int nMs)
{
    return static_cast<int>(std::lround(static_cast<double>(nMs) * s_dScale));
}

void ScreenTimeScale::SetForTests(double dScale)
{
    s_dScale = dScale < 0.0 ? 0.0 : dScale;
}
