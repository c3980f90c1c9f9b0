#pragma once

// Runs the events until a screen timer of nMs (on the screens' time scale) armed now has fired, so
// every timer of the screens armed before it with no longer a wait has had its turn; false when that
// takes as long as only a hang would. GUI thread.
bool WaitOutScreenTimer(int nMs);
