/*
 * Reads the current factor before setting the new one, so nested scopes unwind correctly in
 * reverse order.
 */
#include "ScopedScreenTimeScale.h"

#include "ScreenTimeScale.h"

ScopedScreenTimeScale::ScopedScreenTimeScale(double dFactor) : m_dPrevious(ScreenTimeScale::Factor())
{
    ScreenTimeScale::SetForTests(dFactor);
}

ScopedScreenTimeScale::~ScopedScreenTimeScale()
{
    ScreenTimeScale::SetForTests(m_dPrevious);
}
