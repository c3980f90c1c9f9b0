#pragma once

// The one time scale of the screens' long waits and countdowns: waits keep their values in
// milliseconds, and tests shorten them here (1 unless a test sets it). GUI thread.
class ScreenTimeScale
{
public:
    // nMs multiplied by the scale, rounded, never below 0.
    static int Scaled(int nMs);
    // For tests only; a negative scale counts as 0.
    static void SetForTests(double dScale);

private:
    static double s_dScale;
};
