// The command-word table. Two words are aliases (M for Message, CM for CMessage); ids 99 and
// 187 have no word, so no script line can carry them.
#include "data/command_words.h"

#include <cstring>

// The id is taken from the matching entry and not from its place in the table, so entries can be
// reordered without changing any script's meaning. Order would matter only if one word stood in
// two entries: the upper one would win. Each entry needs a word that is not null, because the
// lookup hands it straight to strcmp.
const ScriptCommandWord kScriptCommandWords[] = {
    kCmdNoop, kCmdBreak, kCmdGoto, kCmdWaitTurns, kCmdWaitTime, kCmdMessage, kCmdM, kCmdDbg, kCmdAddKeyWords,
    kCmdDoKeyWord, kCmdDoConvInput, kCmdDoKeyInput, kCmdDoStringInput, kCmdVerify, kCmdPause, kCmdRandom,
    kCmdCRandom, kCmdCheckState, kCmdSetSafety, kCmdInitKWList, kCmdDef, kCmdTime, kCmdPing, kCmdCMessage, kCmdCM,
    kCmdSound, kCmdFX, kCmdTileFX, kCmdDrawTiles, kCmdTeleport, kCmdAutoSave, kCmdCheckPos, kCmdCCheckPos,
    kCmdCheckMoveAction, kCmdAlterTiles, kCmdCAlterTiles, kCmdReplaceTile, kCmdCheckTile, kCmdPos, kCmdPosItem,
    kCmdAlterPCTile, kCmdCheckCollision, kCmdCheckPCTerrainCollision, kCmdCheckPCTerrain, kCmdPlaceMapObj,
    kCmdPlaceMapItem, kCmdRemoveMapObj, kCmdMakeMapObj, kCmdMoveMapObj, kCmdCheckCreature, kCmdCheckCreatureEx,
    kCmdCheckCreatures, kCmdCheckMapItemEx, kCmdSetCreature, kCmdSetMapCreatures, kCmdSetItem, kCmdAnger,
    kCmdCheckCombat, kCmdCheckZoom, kCmdCheckZM, kCmdInitZMEnemies, kCmdExitZM, kCmdCreateZMEnemies, kCmdVerifyRE,
    kCmdCheckExitMapBuffer, kCmdEnterZM, kCmdSetZMRetreat, kCmdTrap, kCmdDamage, kCmdCreatureDamage, kCmdAbilCheck,
    kCmdCreatureAbilCheck, kCmdSetFlag, kCmdSetSFlag, kCmdCheckFlag, kCmdCCheckFlag, kCmdCheckFlagSwitch,
    kCmdSetBFlag, kCmdCheckBFlag, kCmdFlag, kCmdSetLightSource, kCmdSetDarkness, kCmdCheckDarkness, kCmdCheckVis,
    kCmdSetWind, kCmdSetWindCount, kCmdImage, kCmdCheckCondition, kCmdHeal, kCmdHealVehicle, kCmdSelectTarget,
    kCmdSelectTargetEx, kCmdRangeFX, kCmdSetAttackTargetCreature, kCmdDamageSelectedTarget,
    kCmdDoEffectSelectedTarget, kCmdSelectCreateAlly, kCmdCreateAlly, kCmdEffect, kCmdScriptVal,
    kCmdStartCircleIterator, kCmdSetTargetCircleIterator, kCmdEndCircleIterator, kCmdCheckTarget,
    kCmdFXCircleIterator, kCmdFXCircleIteratorEx, kCmdStartSLineIterator, kCmdSetTargetSLineIterator,
    kCmdCheckIncap, kCmdCure, kCmdGiveSP, kCmdGiveItem, kCmdTakeItem, kCmdTakeItemEx, kCmdPay, kCmdPMessage,
    kCmdCheckItem, kCmdCCheckItem, kCmdAccumOfferItem, kCmdCheckStoredValue, kCmdAdjustStoredValue, kCmdTreasure,
    kCmdMove, kCmdPass, kCmdWin, kCmdLook, kCmdView, kCmdReady, kCmdWear, kCmdBuy, kCmdGet, kCmdSelectAmount,
    kCmdUseContainer, kCmdGiveCargo, kCmdSelectCargo, kCmdSellSelectedCargo, kCmdGivePCMB, kCmdGivePointCM,
    kCmdRemovePointCM, kCmdGiveCSpells, kCmdGiveCSpellsEx, kCmdCheckSPCost, kCmdGivePCRes, kCmdPCRes, kCmdGive,
    kCmdCheck, kCmdCheckVehicle, kCmdCheckScriptType, kCmdCheckMapLoadType, kCmdCheckTriggerDone, kCmdRemoveTrigger,
    kCmdSetTrigger, kCmdCheckTriggers, kCmdPlaceTriggers, kCmdTrigger, kCmdSet, kCmdSetRedraw, kCmdNeedRedraw,
    kCmdSetView, kCmdTurnResults, kCmdUtil, kCmdCreateFrame, kCmdCreateTile, kCmdEditFrame, kCmdDeleteFrame,
    kCmdDeleteTile, kCmdCreateSound, kCmdDeleteSound, kCmdCreateCreatureDef, kCmdDeleteCreatureDef,
    kCmdApplyCreatureTempDefs, kCmdCreateNPCDef, kCmdDeleteNPCDef, kCmdCreateVFrame, kCmdEditVFrame,
    kCmdDeleteVFrame, kCmdCreateVTile, kCmdDeleteVTile, kCmdSwapCreatureID, kCmdScript, kCmdRunCommands,
    kCmdRunTemplateCommands, kCmdInventorySelect, kCmdPicmd, kCmdPartyIterator, kCmdParty, kCmdTest,
};

// The header declares the table without a bound, so sizeof works only here, where the initializer
// fixes the size. The extern declaration in the header also gives this constant external linkage;
// without it a const at namespace scope would be private to this file.
const std::size_t kScriptCommandWordCount = sizeof(kScriptCommandWords) / sizeof(kScriptCommandWords[0]);

// Walks the table from the top and compares whole words, so a beginning is not enough: "M" does
// not match the entry for Message and needs its own.
std::uint16_t GetScriptCommandID(const char* word) {
  // strcmp must not be given a null pointer, so a null word is answered here like an unknown one.
  if (!word) return 0;
  for (const ScriptCommandWord& entry : kScriptCommandWords)
    if (std::strcmp(entry.word, word) == 0) return entry.id;
  // A caller cannot tell this 0 from the one for a null word, nor from an entry whose own id were
  // 0.
  return 0;
}
