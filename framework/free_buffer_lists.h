// Frees the tables of CDataBuffer records (terrain groups, resistance groups). Every record
// and the list itself were made with new.
#pragma once

class CVPList;
class CVPIList;

// Every record of the list (data and record), then the list. nullptr does nothing.
void FreeBufferList(CVPList* list);
void FreeBufferIList(CVPIList* list);
