// The enhanced full-screen creation form: eleven entries the player moves between freely,
// with typed values corrected where they break the scenario's limits.
#pragma once

class CGame;
class CGPC;

// 1 complete (the values in pc), 2 cancelled, 0 error.
int CreateCharInputFSv2(CGame* game, CGPC* pc);
