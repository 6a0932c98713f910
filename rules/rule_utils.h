// The small arithmetic of the rules beside the dice roll (rules/dice_roll.h): tile distance,
// percentages of hit and spell points, rising step costs, and two look-ups on creatures and
// effects. None of these keeps state.
#pragma once
#include <cstdint>

class CGCreature;
class CGEffect;
class CGPC;
class CVPList;

// c + a x max(b / 2, 1).
int MulHalfAdd(int a, int b, int c);
// The larger of two absolute distances plus half the smaller.
int TileDistance(int dx, int dy);
// part of whole in percent, truncated, as a 16-bit value; 0 when either is negative or whole is 0.
int CalcPercent(int part, int whole);
// value x percent x 0.01 in single precision, truncated, at least 1.
int ApplyPercentMin1(std::uint16_t value, int percent);
// Steps 1, 2 ... until their costs (trunc((k + 1) x factor) as a byte, at least 1) add up
// past budget: the number of steps; 0 for a negative budget.
int CountRisingSteps(std::int16_t budget, float factor);
// 1 for a creature retreating, escaped off the map or cornered.
int IsRetreatMode(const CGCreature* creature);
// The spell points a percentage of the class's spell attribute gives (0 means 100 percent).
int CalcCreaturePercent(const CGPC* pc, std::uint8_t percent);
// "No effect" for 1; any other code "[Invalid SHMSG %d]", in a buffer valid until the next call.
const char* GetSHMsgText(std::uint16_t code);
// The effect itself when it has the kind, else for a MULTI effect the first listed effect of
// that kind (one level only); *out nullptr when none. 0 for a missing out or a broken MULTI.
int GetEffectByGID(CGEffect** out, CGEffect* effect, std::int16_t kind, const CVPList* effects);
