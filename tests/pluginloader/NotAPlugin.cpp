// A shared library whose name matches the plug-in pattern but that carries no plug-in metadata.
extern "C" int NotAPluginAnswer()
{
    return 42;
}
