#pragma once

// Adds the "code" and "text" columns and a row per failure code of the device's backup, with
// the text of the "Data Analysis Failed" box that reports it, and one for a code the box does
// not list; for a test's _data() function.
void AddBackupFailureRows(int nUnlistedCode);
