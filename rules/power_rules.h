// The small pieces the power routines share: whose character a creature is, the character a
// power acts on made the active one for the inventory steps, and the evaded sound.
#pragma once
#include <cstdint>

class CGame;
class CGCreature;
class CGPC;
class CGPower;

constexpr std::uint16_t kSoundEvaded = 8;

// The character a creature of the party stands for: the one its private definition names,
// else the active character; nullptr for a creature of the map.
CGPC* PCOfCreature(CGame& game, CGCreature* creature);
// 1 for the creature of a player character.
int IsPCCreature(const CGCreature* creature);
const char* PowerName(const CGPower* power);
const char* CreatureName(const CGCreature* creature);
int CreatureMaxHP(const CGCreature* creature);
// Plays the evaded sound; a scenario without it still goes on.
void PlayEvadedSound(CGame& game);
// A SCRIPT power's script as script type POWER, with the user as the current creature and
// the target in the script-object slot; the starter's creature and slot come back after.
int RunPowerScript(CGame& game, CGPower* power, CGCreature* source, CGCreature* target);

// The inventory and resistance routines serve the active character: while one lives, the
// character a power hits is the active one.
class CActingPC {
 public:
  CActingPC(CGame& game, CGPC* pc);
  ~CActingPC();
  CActingPC(const CActingPC&) = delete;
  CActingPC& operator=(const CActingPC&) = delete;

 private:
  CGame& game_;
  CGPC* saved_;
};
