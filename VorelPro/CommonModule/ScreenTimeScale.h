#pragma once

// The one time scale of every timer of the screens: waits keep their values in milliseconds and
// pass them through Ms(); only tests change the factor. GUI thread.
class ScreenTimeScale
{
public:
    // The wait as it runs now; a wait that is not 0 stays at least 1 ms.
    static int Ms(int nMilliseconds);

    // Tests only: every wait is multiplied by the factor (1 by default; 0 = as short as possible).
    static void SetForTests(double dFactor);
    static double Factor();

private:
    static double s_dFactor;
};
