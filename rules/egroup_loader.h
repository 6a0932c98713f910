// The enemy groups of egroup%d.dat.
#pragma once
#include <memory>

#include "rules/egroup.h"

// A group may name another file's copy of itself ("FILEIDREF:") this many times deep.
constexpr int kMaxEGroupDepth = 8;

// Group groupId of "DATA%d\egroup%d.dat", following FILEIDREF: lines from depth; nullptr when
// the file or the group is missing or the group has an error.
std::unique_ptr<CEGroup> LoadEGroup(int dataSet, int fileNumber, int groupId, int depth);
