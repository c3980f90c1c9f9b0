#pragma once

// Posts a measure of no app sizes and runs the events until the engine's worker has started its
// job ("apps.scan" in the job log): by then every task queued before it has run or been dropped,
// so a test can tell that none of them is still to start. The measure's callback clears the
// engine's shared cancel flag, as every post does. False without a device or when that takes as
// long as only a hang would. GUI thread.
bool WaitForTheWorkerToPassItsQueue();
