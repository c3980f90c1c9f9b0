#include <string>
#include <vector>

#include "CCommandExecute.h"
#include "std_str.h"

namespace
{

constexpr int kExitBadArgument = 106;
const char* const kDeleteCommand = "-deletefile";

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return kExitBadArgument;
    const std::string argument = argv[1];
    if (argument.find('|') == std::string::npos)
        return kExitBadArgument;

    std::vector<std::string> pieces;
    STD_SplitA(argument, "|", pieces);
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string command = pieces[i];
        STD_ToLower(command);
        if (command != kDeleteCommand)
            continue;
        // Only the command word ignores case; the path names a file on a volume that may not.
        const std::string parameter = i + 1 < pieces.size() ? pieces[i + 1] : std::string();
        CCommandExecute execute;
        execute.exeCommand("deleteFile", parameter);
        return 0;
    }
    return 0;
}
