// The command-word table. Two words are aliases (M for Message, CM for CMessage); ids 99 and
// 187 have no word, so no script line can carry them.
#include "data/command_words.h"

#include <cstring>

const ScriptCommandWord kScriptCommandWords[] = {
    {"NOOP", 1}, {"BREAK", 2}, {"GOTO", 3}, {"WaitTurns", 4}, {"WaitTime", 5}, {"Message", 6},
    {"M", 6}, {"DBG", 7}, {"AddKeyWords", 8}, {"DoKeyWord", 9}, {"DoConvInput", 10},
    {"DoKeyInput", 11}, {"DoStringInput", 12}, {"Verify", 13}, {"Pause", 14}, {"Random", 15},
    {"CRandom", 16}, {"CheckState", 17}, {"SetSafety", 18}, {"InitKWList", 19}, {"Def", 20},
    {"Time", 21}, {"PING", 22}, {"CMessage", 23}, {"CM", 23}, {"Sound", 24}, {"FX", 25},
    {"TileFX", 26}, {"DrawTiles", 27}, {"Teleport", 28}, {"AutoSave", 29}, {"CheckPos", 30},
    {"CCheckPos", 31}, {"CheckMoveAction", 32}, {"AlterTiles", 33}, {"CAlterTiles", 34},
    {"ReplaceTile", 35}, {"CheckTile", 36}, {"Pos", 37}, {"PosItem", 38}, {"AlterPCTile", 39},
    {"CheckCollision", 40}, {"CheckPCTerrainCollision", 41}, {"CheckPCTerrain", 42},
    {"PlaceMapObj", 43}, {"PlaceMapItem", 44}, {"RemoveMapObj", 45}, {"MakeMapObj", 46},
    {"MoveMapObj", 47}, {"CheckCreature", 48}, {"CheckCreatureEx", 49}, {"CheckCreatures", 50},
    {"CheckMapItemEx", 51}, {"SetCreature", 52}, {"SetMapCreatures", 53}, {"SetItem", 54},
    {"Anger", 55}, {"CheckCombat", 56}, {"CheckZoom", 57}, {"CheckZM", 58}, {"InitZMEnemies", 59},
    {"ExitZM", 60}, {"CreateZMEnemies", 61}, {"VerifyRE", 62}, {"CheckExitMapBuffer", 63},
    {"EnterZM", 64}, {"SetZMRetreat", 65}, {"Trap", 66}, {"Damage", 67}, {"CreatureDamage", 68},
    {"AbilCheck", 69}, {"CreatureAbilCheck", 70}, {"SetFlag", 71}, {"SetSFlag", 72},
    {"CheckFlag", 73}, {"CCheckFlag", 74}, {"CheckFlagSwitch", 75}, {"SetBFlag", 76},
    {"CheckBFlag", 77}, {"Flag", 78}, {"SetLightSource", 79}, {"SetDarkness", 80},
    {"CheckDarkness", 81}, {"CheckVis", 82}, {"SetWind", 83}, {"SetWindCount", 84}, {"Image", 85},
    {"CheckCondition", 86}, {"Heal", 87}, {"HealVehicle", 88}, {"SelectTarget", 89},
    {"SelectTargetEx", 90}, {"RangeFX", 91}, {"SetAttackTargetCreature", 92},
    {"DamageSelectedTarget", 93}, {"DoEffectSelectedTarget", 94}, {"SelectCreateAlly", 95},
    {"CreateAlly", 96}, {"Effect", 97}, {"ScriptVal", 98}, {"StartCircleIterator", 100},
    {"SetTargetCircleIterator", 101}, {"EndCircleIterator", 102}, {"CheckTarget", 103},
    {"FXCircleIterator", 104}, {"FXCircleIteratorEx", 105}, {"StartSLineIterator", 106},
    {"SetTargetSLineIterator", 107}, {"CheckIncap", 108}, {"Cure", 109}, {"GiveSP", 110},
    {"GiveItem", 111}, {"TakeItem", 112}, {"TakeItemEx", 113}, {"Pay", 114}, {"PMessage", 115},
    {"CheckItem", 116}, {"CCheckItem", 117}, {"AccumOfferItem", 118}, {"CheckStoredValue", 119},
    {"AdjustStoredValue", 120}, {"Treasure", 121}, {"Move", 122}, {"Pass", 123}, {"Win", 124},
    {"Look", 125}, {"View", 126}, {"Ready", 127}, {"Wear", 128}, {"Buy", 129}, {"Get", 130},
    {"SelectAmount", 131}, {"UseContainer", 132}, {"GiveCargo", 133}, {"SelectCargo", 134},
    {"SellSelectedCargo", 135}, {"GivePCMB", 136}, {"GivePointCM", 137}, {"RemovePointCM", 138},
    {"GiveCSpells", 139}, {"GiveCSpellsEx", 140}, {"CheckSPCost", 141}, {"GivePCRes", 142},
    {"PCRes", 143}, {"Give", 144}, {"Check", 145}, {"CheckVehicle", 146}, {"CheckScriptType", 147},
    {"CheckMapLoadType", 148}, {"CheckTriggerDone", 149}, {"RemoveTrigger", 150},
    {"SetTrigger", 151}, {"CheckTriggers", 152}, {"PlaceTriggers", 153}, {"Trigger", 154},
    {"Set", 155}, {"SetRedraw", 156}, {"NeedRedraw", 157}, {"SetView", 158}, {"TurnResults", 159},
    {"Util", 160}, {"CreateFrame", 161}, {"CreateTile", 162}, {"EditFrame", 163},
    {"DeleteFrame", 164}, {"DeleteTile", 165}, {"CreateSound", 166}, {"DeleteSound", 167},
    {"CreateCreatureDef", 168}, {"DeleteCreatureDef", 169}, {"ApplyCreatureTempDefs", 170},
    {"CreateNPCDef", 171}, {"DeleteNPCDef", 172}, {"CreateVFrame", 173}, {"EditVFrame", 174},
    {"DeleteVFrame", 175}, {"CreateVTile", 176}, {"DeleteVTile", 177}, {"SwapCreatureID", 178},
    {"Script", 179}, {"RunCommands", 180}, {"RunTemplateCommands", 181}, {"InventorySelect", 182},
    {"PICMD", 183}, {"PartyIterator", 184}, {"Party", 185}, {"Test", 186},
};

const std::size_t kScriptCommandWordCount = sizeof(kScriptCommandWords) / sizeof(kScriptCommandWords[0]);

std::uint16_t GetScriptCommandID(const char* word) {
  if (!word) return 0;
  for (const ScriptCommandWord& entry : kScriptCommandWords)
    if (std::strcmp(entry.word, word) == 0) return entry.id;
  return 0;
}
