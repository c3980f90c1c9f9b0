#include "ScreenTimeScale.h"

#include <cmath>

#include <QtGlobal>

double ScreenTimeScale::s_dFactor = 1.0;

int ScreenTimeScale::Ms(int nMilliseconds)
{
    if (nMilliseconds <= 0 || s_dFactor == 1.0) {
        return nMilliseconds;
    }
    // A repeating timer of 0 ms would fire on every turn of the event loop.
    return qMax(1, static_cast<int>(std::lround(nMilliseconds * s_dFactor)));
}

void ScreenTimeScale::SetForTests(double dFactor)
{
    s_dFactor = dFactor < 0 ? 0 : dFactor;
}

double ScreenTimeScale::Factor()
{
    return s_dFactor;
}
