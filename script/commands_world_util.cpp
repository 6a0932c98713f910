// The world-state utility command Util: the map's trigger list and encounter table, the
// group retreat, edge fill tiles, the amount value and leaving a vehicle.
#include <cstdint>

#include "data/item.h"
#include "data/map.h"
#include "data/map_border.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "game/game.h"
#include "script/commands_world.h"
#include "script/script_option_rules.h"

namespace {

int UtilTriggerList(CGame& game, const ScriptArgView& args, const ScriptOptionWalk& option) {
  CGMapData* data = game.world.mapData.get();
  const std::uint16_t list = args.U16(option.At());
  if (!data || list == data->triggerList) return kOptionGoOn;
  data->triggerList = list;
  if (list && !game.LoadMapTriggers()) return option.Fail("Create failed");
  return kOptionGoOn;
}

// The table loads as on a fresh map, and the map's flags are as they were after it.
int UtilEncTable(CGame& game, const ScriptArgView& args, const ScriptOptionWalk& option) {
  CGMapData* data = game.world.mapData.get();
  const std::uint16_t table = args.U16(option.At());
  if (!data || table == data->encTable) return kOptionGoOn;
  data->encTable = table;
  if (!table) return kOptionGoOn;
  const std::uint8_t flags = data->flags;
  data->flags = static_cast<std::uint8_t>(flags & ~kMapDataInitDone);
  const int loaded = game.LoadMapEncTable();
  if (game.world.mapData.get() == data) data->flags = flags;
  return loaded ? kOptionGoOn : option.Fail("Create failed");
}

int UtilGroupRetreat(CGame& game, const ScriptArgView&, const ScriptOptionWalk&) {
  game.SetGroupRetreatThreshold();
  return kOptionGoOn;
}

constexpr ScriptWordEntry kBorderWords[] = {{"N", kEdgeN},   {"NE", kEdgeNE}, {"E", kEdgeE}, {"SE", kEdgeSE},
                                            {"S", kEdgeS},   {"SW", kEdgeSW}, {"W", kEdgeW}, {"NW", kEdgeNW}};
constexpr ScriptWordTable kBorders = WordTable(kBorderWords, "Invalid border: %s");

int UtilBorderTile(CGame& game, const ScriptArgView& args, const ScriptOptionWalk& option) {
  std::int32_t edge = 0;
  if (!option.Lookup(option.At(), kBorders, &edge)) return kOptionFailed;
  if (CMapBorder* border = game.world.map ? game.world.map->borders[edge] : nullptr)
    border->fillTile = args.U16(option.At() + 1);
  return kOptionGoOn;
}

int UtilAmount(CGame& game, const ScriptArgView& args, const ScriptOptionWalk& option) {
  game.SetScriptAmount(args.S32(option.At()));
  return kOptionGoOn;
}

// A vehicle that can be carried goes into the pack, any other onto the party's cell; where
// neither can take it the party boards it again, so that no vehicle is lost.
int UtilExitVehicle(CGame& game, const ScriptArgView&, const ScriptOptionWalk& option) {
  CGPC* pc = game.turn.currentPC;
  CGVehicle* vehicle = pc ? pc->vehicle : nullptr;
  if (!vehicle) return kOptionEnd;
  CGItem* carried = nullptr;
  if (vehicle->def && vehicle->def->itemDef) {
    carried = game.GetInvItemObj(vehicle->def->itemDef);
    if (!carried) return option.Fail("Could not get item object for secondary vehicle");
    if (game.OverMaxInvItem(carried, 1)) carried = nullptr;
  }
  if (!game.ExitVehicle()) return option.Fail("Exit failed");
  const bool stored = carried ? game.ApplyIncInvItem(carried, 1, 0, vehicle) != nullptr
                              : game.PlaceVehicle(vehicle, game.world.partyX, game.world.partyY) != 0;
  if (!stored) {
    game.BoardVehicle(vehicle);
    return option.Fail(carried ? "Could not apply inventory item" : "Could not push to map");
  }
  game.RequestRedraw();
  return kOptionGoOn;
}

constexpr ScriptOptionRule<CGame> kUtilOptions[] = {
    {"-TRIGGERLIST", Values(kArgU16), UtilTriggerList},
    {"-ENCTABLE", Values(kArgU16), UtilEncTable},
    {"-SETGROUPRETREAT", 0, UtilGroupRetreat},
    {"-SETBORDERTILE", Values(kArgWord, kArgU16), UtilBorderTile},
    {"-SETAMOUNT", Values(kArgS32), UtilAmount},
    {"-EXITVEHICLE", 0, UtilExitVehicle},
};

}  // namespace

int Util(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  return WalkScriptOptions<kUtilOptions>(game, args, 0) == kOptionFailed ? 0 : 1;
}
