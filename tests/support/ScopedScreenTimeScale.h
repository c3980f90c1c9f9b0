#pragma once

// Shortens every timer of the screens by the factor while it lives (the one time scale the
// screens keep for tests), then puts the previous factor back. GUI thread.
class ScopedScreenTimeScale
{
public:
    explicit ScopedScreenTimeScale(double dFactor);
    ~ScopedScreenTimeScale();

    ScopedScreenTimeScale(const ScopedScreenTimeScale&) = delete;
    ScopedScreenTimeScale& operator=(const ScopedScreenTimeScale&) = delete;

private:
    double m_dPrevious;
};
