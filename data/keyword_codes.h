// The word-to-code parsers shared by the data files, the save files and the script
// commands, and the name routines that turn a code back into its word for the save files.
// A parser compares the whole word with case; any other word gives the number written
// (0 for a word that is no number). A name routine gives nullptr for a code without a word.
#pragma once

int ParseObjKind(const char* word);
int ParseAIMode(const char* word);
int ParseItemType(const char* word);
int ParseItemRefType(const char* word);
int ParseLocEntryType(const char* word);
int ParseLocKind(const char* word);
int ParsePosType(const char* word);
int ParsePowerKind(const char* word);
int ParseEffectKind(const char* word);
int ParseModTarget(const char* word);
int ParseResKind(const char* word);
int ParseSpellEffect(const char* word);
int ParseSaveType(const char* word);
int ParseOfferKind(const char* word);
int ParseAttackType(const char* word);
int ParseStatusField(const char* word);
int ParseSecurity(const char* word);
int ParseColor(const char* word);

// Also names TEST 13, which no data file may set.
const char* AIModeName(int code);
const char* ItemRefTypeName(int code);
const char* LocEntryTypeName(int code);
const char* ModTargetName(int code);
const char* ResKindName(int code);

// Item types.
constexpr int kItemCurrency = 1;
constexpr int kItemFood = 2;
constexpr int kItemDoor = 3;
constexpr int kItemKey = 4;
constexpr int kItemTool = 5;
constexpr int kItemWeapon = 6;
constexpr int kItemArmor = 7;
constexpr int kItemShield = 8;
constexpr int kItemAmmo = 9;
constexpr int kItemSpell = 10;
constexpr int kItemLight = 11;
constexpr int kItemContainer = 12;
constexpr int kItemNegate = 13;
constexpr int kItemView = 14;
constexpr int kItemVehicle = 15;
constexpr int kItemIContainer = 16;
constexpr int kItemScript = 17;

constexpr int kAIModePC = 9;      // the private definition of a player character
// AI states a creature's turn and its description read.
constexpr int kAIInactive = 1;
constexpr int kAIStatic = 2;
constexpr int kAIHostile = 3;  // watches for the party, then attacks
constexpr int kAIFollow = 4;
constexpr int kAIWander = 5;
constexpr int kAIRetreat = 6;
constexpr int kAIEnraged = 7;
constexpr int kAIAttack = 8;
constexpr int kAIEscaped = 10;  // has left the map
constexpr int kAICornered = 11;
constexpr int kAIMerchant = 12;
constexpr int kAITest = 13;
