#pragma once

// Qt set up for a fuzz target: no message output (the readers warn on every bad input, which
// would drown libFuzzer's own report) and, for readers that ask for the program folder or the
// application name, one QCoreApplication kept for the process. libFuzzer's thread.
class CFuzzQt
{
public:
    static void SilenceMessages();
    static void StartApplication(int& argc, char** argv);
};
