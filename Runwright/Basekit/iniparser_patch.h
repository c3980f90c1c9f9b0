#pragma once

#include <cstdio>
#include <string>

#include <iniparser.h>

// Basekit's INI line rules on top of the iniparser dictionary. Each call keeps its buffers to itself;
// the error callback is a process-wide setting.

struct ST_INI_KEY_VALUE
{
    std::string strKey;
    std::string strValue;
};

// Messages of the loader go here; by default they are printed on standard error. The callback is also
// handed to the library, so both report the same way.
void iniparser_patch_set_error_callback(int (*callback)(const char*, ...));

// Trims line in place; 0 for a line to classify, -2 for an empty line, -3 for a ";" comment.
int iniparser_patch_2017_10_13(char* line);

// Loads path into a new dictionary (release it with iniparser_freedict), or null when the path is no
// regular file, cannot be opened or holds a syntax error (a key line cut by the read limit or holding a
// NUL byte included).
dictionary* iniparser_patch_load(const char* path);

// True when the entry (a dictionary name "group:key" in the stored form and its value) would be
// written so that it reads back, here and through iniparser's own loader: a value holding a line
// break, or holding both quote marks where it needs quotes, is refused. Otherwise the error callback
// is told and the result is false.
bool iniparser_patch_is_writable(const char* name, const char* value);

// Writes the entries that belong to a group, groups sorted by name, each line so that it reads back as
// the same key and value (a value holding both quote marks and ";" or "#" cannot); a value ending in a
// backslash is quoted, so iniparser's own loader does not take the next line for its continuation. An
// entry whose name is not in the stored form is reported through the error callback and left out.
void iniparser_patch_dump_ini(dictionary* d, FILE* f);
