// The engine's own commands, one routine each, and the table from id to routine.
#include "script/engine_commands.h"

#include <cstring>

#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/random.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "framework/text_utils.h"
#include "platform/keys.h"
#include "script/script_engine.h"
#include "data/script_line.h"
#include "script/script_number.h"
#include "script/script_state.h"

namespace {

int Underrun(CScriptEngine& engine, const char* command) {
  return engine.CommandError("SCRIPT ERROR (%s): Argument underrun", command);
}

void Noop(CScriptEngine&, const CScriptLine&) {}

void Break(CScriptEngine& engine, const CScriptLine& line) {
  // BREAK INC ends a trigger script that leaves its trigger active.
  if (line.GetArgCount() > 0) engine.resultState = static_cast<std::uint8_t>(ScriptStateFromText(line.GetArg(0)));
  engine.End();
}

void Goto(CScriptEngine& engine, const CScriptLine& line) {
  if (line.GetArgCount() < 1) {
    Underrun(engine, "GOTO");
    return;
  }
  if (!engine.GotoTagStr(line.GetArg(0)))
    engine.CommandError("SCRIPT ERROR (GOTO): Invalid tag %s", line.GetArg(0) ? line.GetArg(0) : "");
}

void WaitTurns(CScriptEngine& engine, const CScriptLine& line) {
  if (line.GetArgCount() < 1) {
    Underrun(engine, "WaitTurns");
    return;
  }
  engine.waitTurns = ScriptShort(line.GetArg(0));
}

void WaitTime(CScriptEngine& engine, const CScriptLine& line) {
  if (line.GetArgCount() < 1) {
    Underrun(engine, "WaitTime");
    return;
  }
  const std::int32_t ms = ScriptInt(line.GetArg(0));
  bool async = false;
  if (line.GetArgCount() > 1) {
    const char* type = line.GetArg(1);
    if (type && std::strcmp(type, "-ASYNC") == 0)
      async = true;
    else if (!type || std::strcmp(type, "-SYNC") != 0)
      PrintMessage("SCRIPT ERROR (WaitTime): Ignoring invalid type: %s", type ? type : "");
  }
  // A negative time does not wait (it would be a wait of nearly fifty days).
  if (ms < 0) return;
  if (async)
    ASleep(static_cast<unsigned>(ms));
  else
    ASleepBlocking(static_cast<unsigned>(ms));
}

void Message(CScriptEngine& engine, const CScriptLine& line) {
  if (line.GetArgCount() < 1) {
    Underrun(engine, "Message");
    return;
  }
  PrintText(line.GetArg(0) ? line.GetArg(0) : "");
}

void Dbg(CScriptEngine& engine, const CScriptLine& line) {
  if (line.GetArgCount() < 1) {
    Underrun(engine, "Message");
    return;
  }
  if (IsDebugOutputOn()) PrintText(line.GetArg(0) ? line.GetArg(0) : "");
}

void AddKeyWords(CScriptEngine& engine, const CScriptLine& line) {
  const int count = line.GetArgCount();
  if (count < 1) {
    Underrun(engine, "AddKeyWords");
    return;
  }
  for (int i = 0; i < count; i += 2) {
    const char* word = line.GetArg(i);
    if (!word) {
      engine.CommandError("SCRIPT ERROR (AddKeyWords): Empty argument (argument %d)", i + 1);
      return;
    }
    // A last word without its tag is not added.
    if (i + 1 >= count) {
      Underrun(engine, "AddKeyWords");
      return;
    }
    if (!engine.AddKeyWord(word, ScriptWord(line.GetArg(i + 1)))) {
      engine.CommandError("SCRIPT ERROR (AddKeyWords): Could not add keyword \"%s\"", word);
      return;
    }
  }
}

void DoKeyWord(CScriptEngine& engine, const CScriptLine& line) {
  if (line.GetArgCount() < 1) {
    Underrun(engine, "DoKeyWord");
    return;
  }
  const char* word = line.GetArg(0) ? line.GetArg(0) : "";
  const std::uint16_t tag = engine.FindKeyWord(word);
  // Both failures end the script.
  if (!tag) {
    engine.CommandError("SCRIPT ERROR (DoKeyWord): Invalid tag for \"%s\"", word);
    engine.End();
  } else if (!engine.GotoTag(tag)) {
    engine.CommandError("SCRIPT ERROR (DoKeyWord): Invalid tag %d", tag);
    engine.End();
  }
}

void DoConvInput(CScriptEngine& engine, const CScriptLine& line) {
  // The reply stays for the later conversation inputs of this engine.
  if (line.GetArgCount() > 0 && line.GetArg(0)) UpdateAllocString(&engine.noMatch, line.GetArg(0));
  engine.ConvInput();
}

// The text of a key for the keyword look-up: arrows by name, printable keys as themselves.
bool KeyText(int key, char* text, std::size_t size) {
  static const struct {
    int key;
    const char* name;
  } kArrows[] = {{plat::kVkLeft, "LEFT"}, {plat::kVkUp, "UP"}, {plat::kVkRight, "RIGHT"}, {plat::kVkDown, "DOWN"}};
  for (const auto& arrow : kArrows) {
    if (key == arrow.key) {
      std::snprintf(text, size, "%s", arrow.name);
      return true;
    }
  }
  if (key < 0 || key > 255) return false;
  const char c = FilterPrintableChar(static_cast<char>(key));
  if (!c) return false;
  text[0] = c;
  text[1] = 0;
  return true;
}

void DoKeyInput(CScriptEngine& engine, const CScriptLine& line) {
  bool show = false;
  for (int i = 0; i < line.GetArgCount(); ++i) {
    const char* option = line.GetArg(i);
    if (!option || std::strcmp(option, "-SHOW") != 0) {
      engine.CommandError("SCRIPT ERROR (DoKeyInput): Invalid option: %s", option ? option : "");
      return;
    }
    show = true;
  }
  char text[8];
  if (!KeyText(InputKey(), text, sizeof text)) return;
  const std::uint16_t tag = engine.FindKeyWord(text);
  if (!tag) return;
  if (show) PrintPrompt("%s", text);
  if (!engine.GotoTag(tag)) engine.CommandError("SCRIPT ERROR (DoKeyInput): Invalid tag %d", tag);
}

void DoStringInput(CScriptEngine& engine, const CScriptLine& line) {
  std::uint16_t invalidTag = 0;
  const char* invalidMessage = nullptr;
  bool newline = true;
  bool pause = false;
  const int count = line.GetArgCount();
  for (int i = 0; i < count; ++i) {
    const char* option = line.GetArg(i) ? line.GetArg(i) : "";
    if (std::strcmp(option, "-PROMPT") == 0) {
      PrintPrompt("%s", engine.prompt ? engine.prompt : "");
    } else if (std::strcmp(option, "-ITAG") == 0) {
      if (++i >= count) {
        Underrun(engine, "DoStringInput -ITAG");
        return;
      }
      invalidTag = ScriptWord(line.GetArg(i));
    } else if (std::strcmp(option, "-IMESSAGE") == 0) {
      if (++i >= count) {
        Underrun(engine, "DoStringInput -IMESSAGE");
        return;
      }
      invalidMessage = line.GetArg(i);
    } else if (std::strcmp(option, "-NNL") == 0) {
      newline = false;
    } else if (std::strcmp(option, "-IPAUSE") == 0) {
      pause = true;
    } else {
      engine.CommandError("SCRIPT ERROR (DoStringInput): Invalid option: %s", option);
      return;
    }
  }
  engine.ResetSteps();
  const char* input = InputLineMode(0, 0);
  if (!input[0]) return;
  if (const std::uint16_t tag = engine.FindKeyWord(input)) {
    if (!engine.GotoTag(tag)) engine.CommandError("SCRIPT ERROR (DoStringInput): Invalid tag %d", tag);
    return;
  }
  if (invalidMessage) {
    if (newline)
      PrintText(invalidMessage);
    else
      PrintPrompt("%s", invalidMessage);
  }
  if (pause) InputKey();
  if (invalidTag && !engine.GotoTag(invalidTag))
    engine.CommandError("SCRIPT ERROR (DoStringInput): Invalid tag %d for \"invalid\" (unknown) string", invalidTag);
}

void Verify(CScriptEngine& engine, const CScriptLine& line) {
  const int count = line.GetArgCount();
  if (count < 1) {
    Underrun(engine, "Verify");
    return;
  }
  bool invert = false;
  bool strict = false;
  for (int i = 1; i < count; ++i) {
    const char* option = line.GetArg(i) ? line.GetArg(i) : "";
    if (std::strcmp(option, "-NOT") == 0) {
      invert = true;
    } else if (std::strcmp(option, "-ND") == 0) {
      strict = true;
    } else {
      engine.CommandError("SCRIPT ERROR (Verify): Invalid option: %s", option);
      return;
    }
  }
  engine.ResetSteps();
  bool yes = (strict ? WaitYesNo() : AskYesNo()) != 0;
  if (invert) yes = !yes;
  if (yes && !engine.GotoTagStr(line.GetArg(0)))
    engine.CommandError("SCRIPT ERROR (Verify): Invalid tag %s", line.GetArg(0) ? line.GetArg(0) : "");
}

void Pause(CScriptEngine& engine, const CScriptLine& line) {
  bool wait = true;
  for (int i = 0; i < line.GetArgCount(); ++i) {
    const char* option = line.GetArg(i) ? line.GetArg(i) : "";
    if (std::strcmp(option, "-APINC") == 0) {
      // One more counted line makes the wait below pause even where auto-pause would not.
      if (CTextDisplay* display = GetTextDisplay())
        display->CountPauseLine();
      else
        PrintMessage("SCRIPT ERROR (Pause): No text display for -APINC");
    } else if (std::strcmp(option, "-DONE") == 0) {
      wait = false;
    } else {
      engine.CommandError("SCRIPT ERROR (Pause): Invalid option: %s", option);
      return;
    }
  }
  if (wait) PressAnyKey();
}

void Random(CScriptEngine& engine, const CScriptLine& line) {
  if (line.GetArgCount() < 2) {
    Underrun(engine, "Random");
    return;
  }
  const std::int32_t chance = ScriptInt(line.GetArg(0));
  const int roll = RandomInt(1, 100);
  if (IsDebugOutputOn()) PrintMessage("DBG (Random): Rolled %d (chance %d)", roll, chance);
  if (roll > chance) return;
  const std::uint16_t tag = ScriptWord(line.GetArg(1));
  if (!engine.GotoTag(tag)) engine.CommandError("SCRIPT ERROR (Random): Invalid tag %d", tag);
}

void CRandom(CScriptEngine& engine, const CScriptLine& line) {
  const int count = line.GetArgCount();
  if (count < 4) {
    Underrun(engine, "CRandom");
    return;
  }
  if (count % 2) {
    engine.CommandError("SCRIPT ERROR (CRandom): Missing argument");
    return;
  }
  // Each weight is 16-bit; the sum is 32-bit, so weights above 32767 in total still work.
  std::int32_t sum = 0;
  for (int i = 0; i < count; i += 2) sum += ScriptShort(line.GetArg(i));
  if (sum < 1) {
    engine.CommandError("SCRIPT ERROR (CRandom): Could not find tag");
    return;
  }
  const int roll = RandomInt(1, sum);
  if (IsDebugOutputOn()) PrintMessage("DBG (CRandom): Rolled %d (chance %d)", roll, sum);
  std::int32_t total = 0;
  for (int i = 0; i < count; i += 2) {
    total += ScriptShort(line.GetArg(i));
    if (total < roll) continue;
    const char* tagText = line.GetArg(i + 1) ? line.GetArg(i + 1) : "";
    if (std::strcmp(tagText, "-") == 0) return;
    const std::uint16_t tag = ScriptWord(tagText);
    if (!engine.GotoTag(tag)) engine.CommandError("SCRIPT ERROR (CRandom): Invalid tag %d", tag);
    return;
  }
  engine.CommandError("SCRIPT ERROR (CRandom): Could not find tag");
}

void CheckState(CScriptEngine& engine, const CScriptLine& line) {
  if (line.GetArgCount() < 2) {
    Underrun(engine, "CheckState");
    return;
  }
  const char* text = line.GetArg(0) ? line.GetArg(0) : "";
  const bool differs = text[0] == '!';
  const int state = ScriptStateFromText(differs ? text + 1 : text);
  if ((engine.prevState == state) == differs) return;
  const std::uint16_t tag = ScriptWord(line.GetArg(1));
  if (!engine.GotoTag(tag)) engine.CommandError("SCRIPT ERROR (CheckState): Invalid tag %d", tag);
}

void SetSafety(CScriptEngine& engine, const CScriptLine& line) {
  if (line.GetArgCount() < 1) {
    Underrun(engine, "SetSafety");
    return;
  }
  engine.SetSafety(ScriptShort(line.GetArg(0)));
}

void InitKWList(CScriptEngine& engine, const CScriptLine& line) {
  if (line.GetArgCount() < 1) {
    Underrun(engine, "InitKWList");
    return;
  }
  const std::int16_t size = ScriptShort(line.GetArg(0));
  if (size < 1)
    engine.CommandError("SCRIPT ERROR (InitKWList): Keyword list size %d out of range", size);
  else if (!engine.InitKWList(size))
    engine.CommandError("SCRIPT ERROR (InitKWList): Init failed");
}

void Time(CScriptEngine&, const CScriptLine&) {
  char text[64];
  AFormatTime(text, sizeof text);
  PrintMessage("Time: %s", text);
}

void Ping(CScriptEngine&, const CScriptLine&) { PrintMessage("Script running"); }

}  // namespace

const EngineCommandHandler kEngineCommands[kLastEngineCommand + 1] = {
    nullptr,
    Noop,           // 1 NOOP
    Break,          // 2 BREAK
    Goto,           // 3 GOTO
    WaitTurns,      // 4 WaitTurns
    WaitTime,       // 5 WaitTime
    Message,        // 6 Message, M
    Dbg,            // 7 DBG
    AddKeyWords,    // 8 AddKeyWords
    DoKeyWord,      // 9 DoKeyWord
    DoConvInput,    // 10 DoConvInput
    DoKeyInput,     // 11 DoKeyInput
    DoStringInput,  // 12 DoStringInput
    Verify,         // 13 Verify
    Pause,          // 14 Pause
    Random,         // 15 Random
    CRandom,        // 16 CRandom
    CheckState,     // 17 CheckState
    SetSafety,      // 18 SetSafety
    InitKWList,     // 19 InitKWList
    Noop,           // 20 Def: a line that only holds values
    Time,           // 21 Time
    Ping,           // 22 PING
};
