/* The plug-in interface, in plain C: what a plug-in library exports for the engine, and the
   four call-backs the engine exports for plug-ins. A plug-in is not linked to the engine: it
   leaves the call-backs undefined and the running engine provides them. Every call happens
   on the engine's one thread, and a plug-in calls back only while the engine is calling it.
   int is 32 bits wide on every system the engine runs on. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#define KELVO_PLUGIN_API __attribute__((visibility("default")))

/* Exported by each plug-in. */
/* Called once right after the library is loaded: non-zero when the plug-in is ready. */
typedef int (*APIPlugInMainFunction)(void);
/* A text command: the answer (read once by the engine, before its next call into the
   plug-in), or a null pointer when the plug-in does not handle the command. */
typedef const char* (*APIPlugInCommandFunction)(const char* command);

KELVO_PLUGIN_API int APIPlugInMain(void);
KELVO_PLUGIN_API const char* APIPlugInCommand(const char* command);

/* Exported by the engine. */
/* Prints "APIAppTest"; the print's result. */
KELVO_PLUGIN_API int APIAppTest(void);
/* Prints the text as it is: a whole line when the low byte of flags is not 0, else without a
   line break. The print's result. */
KELVO_PLUGIN_API int APIMessage(const char* text, int flags);
/* Answers one of the engine's queries ("GetDataDir", "GetFlag", ...): a text valid until the
   engine's next answer, or a null pointer for none. */
KELVO_PLUGIN_API const char* APICommand(const char* command, int argc, const char* const* argv);
/* Runs one script command line on the game's script engine: 1 done, 0 failed. */
KELVO_PLUGIN_API int APIScriptCommand(const char* command, int argc, const char* const* argv);

#ifdef __cplusplus
}
#endif
