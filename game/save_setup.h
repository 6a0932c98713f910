// Choosing a save to load: a named save directory or a combined save file unpacked into the
// current save. This build has the shell only.
#pragma once

// 0 cancelled or failed, 1 a save directory in outPath, 2 unpacked into the current save.
// outPath holds outSize bytes.
int PromptSetupLoad(char* outPath, int outSize, const char* defaultName, int dataSet);
