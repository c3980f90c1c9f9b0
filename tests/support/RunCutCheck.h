#pragma once

#include <QString>

class MainWindowFixture;
class ModalAnswerer;

// Waits until a run cut by an unplug has led back to the connection module with every queued
// answer given, then a little longer for late boxes; false when that does not happen. GUI thread.
bool WaitForTheCutRunToEnd(MainWindowFixture& fixture, const ModalAnswerer& answerer);

// Empty when the last box told of the cut, no earlier one did and none was a failure; otherwise
// what went wrong.
QString ToldOnceOfTheCut(const ModalAnswerer& answerer);
