// The quality map's position-trigger IDs as the trigger readers of data/ see them.
#pragma once
#include "data/trigger_cells.h"

class CQMap;

// A view borrowing qmap; it must not outlive it. A nullptr qmap gives an empty view (owner
// nullptr), which callers pass as "no quality map".
CTriggerCells QMapTriggerCells(CQMap* qmap);
