// Conversion of a save of an older scenario save version: the commands of saveconv.dat
// applied to its trigger saves, the result built beside the current save and swapped in.
#pragma once

struct CSaveConvList;

// Converts source into destination (made when missing): every TYPE block in order, then the
// target version file and every other file of the source the destination lacks. 1/0.
int ConvertSave(const CSaveConvList* commands, const char* source, const char* destination, const char* version);
// Converts "trigsave<t>.dat" of source into destination with the commands after the TYPE
// command at typePosition, up to the next TYPE. 1 done (also when the source has no such
// file), 2 the trigger count did not match (the rest of the file copied unchanged), 0 failed.
int ConvertTrigSave(const CSaveConvList* commands, const char* source, const char* destination, int t,
                    int typePosition);
// Asks and converts the save in directory into the current save of dataSet, which then waits
// (uncommitted) for the caller to take it up or put the old one back. 1 converted, 2
// cancelled, 3 nothing to do, 0 failed.
int CheckConvertSave(const char* directory, const char* version, int dataSet);
