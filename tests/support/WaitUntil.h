#pragma once

#include <functional>

// How long a test waits for the engine or the simulation before it gives up.
constexpr int kWaitUntilMs = 15000;

// Runs the calling thread's events until the condition holds; false once the time is up. GUI
// thread.
bool WaitUntil(const std::function<bool()>& condition, int nTimeoutMs = kWaitUntilMs);

// Runs the calling thread's events until every event posted to it before the call has been
// delivered, signals queued from other threads included; false once the time is up. GUI thread.
bool WaitForPostedEvents(int nTimeoutMs = kWaitUntilMs);
