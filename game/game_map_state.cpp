// The map state made and freed where its owners see their full types.
#include "game/game_map_state.h"

#include "data/map_data.h"
#include "game/qmap.h"
#include "rules/enc_table.h"

CGameMapState::CGameMapState() = default;
CGameMapState::~CGameMapState() = default;
