// The map state made and freed where its owners see their full types, and the free routines
// behind the owners of the map's object lists.
#include "game/game_map_state.h"

#include "data/def_list_routines.h"
#include "data/map_data.h"
#include "game/qmap.h"
#include "rules/enc_table.h"

CGameMapState::CGameMapState() = default;
CGameMapState::~CGameMapState() = default;

void CCreatureListFree::operator()(CCreatureList* list) const { FreeCreatureList(list); }
void CLocationListFree::operator()(CLocationList* list) const { FreeLocationList(list); }
void CVehicleListFree::operator()(CVehicleList* list) const { FreeVehicleList(list); }
void CItemListFree::operator()(CItemList* list) const { FreeItemList(list); }
