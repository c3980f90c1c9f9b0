/*
 * Hands control to NSApplicationMain, whose result becomes the exit code if it returns.
 */
#include "NSApplication.h"

int main(int argc, const char* argv[])
{
    return NSApplicationMain(argc, argv);
}
