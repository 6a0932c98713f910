// The command groups, each defined in its own file script/commands_<group>.cpp.
#pragma once
#include "data/command_words.h"  // the rows name their commands by these
#include "script/script_command_table.h"

extern const ScriptCommandGroup kMessageCommands;      // messages, pictures, sounds, effects
extern const ScriptCommandGroup kFlagCommands;         // flags and stored values
extern const ScriptCommandGroup kIteratorCommands;     // area iterators
extern const ScriptCommandGroup kTriggerCallCommands;  // triggers, calls of other script code
extern const ScriptCommandGroup kPositionCommands;     // positions and movement
extern const ScriptCommandGroup kWorldCommands;        // world state
extern const ScriptCommandGroup kTileCommands;
extern const ScriptCommandGroup kMapObjectCommands;
extern const ScriptCommandGroup kCreatureCommands;
extern const ScriptCommandGroup kZoomMapCommands;
extern const ScriptCommandGroup kTargetingCommands;    // targeting and allies
extern const ScriptCommandGroup kPartyCommands;
extern const ScriptCommandGroup kItemCommands;
extern const ScriptCommandGroup kConditionCommands;    // character condition
extern const ScriptCommandGroup kStoreCommands;        // stores and cargo
extern const ScriptCommandGroup kAdvancementCommands;
extern const ScriptCommandGroup kFrameCommands;        // frames, tiles and sounds
extern const ScriptCommandGroup kDefinitionCommands;   // creature and NPC definitions
extern const ScriptCommandGroup kVectorCommands;       // vector frames and vector tiles
