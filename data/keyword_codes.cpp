/*
 * Holds the tables that pair keywords with codes, and thin routines over them. The parsers hand a
 * word and their table to ParseWordCode, the name routines a code and their table to CodeWord.
 * Item reference types, location entry types, modifier targets and resistance kinds use one table
 * for both directions, so a word written from a code parses back to that code. AI modes have a
 * separate table for each direction.
 */
#include "data/keyword_codes.h"

#include "framework/keyword_table.h"

namespace {

constexpr KeywordCode kObjKinds[] = {{"CREATURE", 1}, {"VEHICLE", 2}, {"LOCATION", 3},
                                     {"ITEM", 4},     {"TRIGGER", 5}, {"SCRIPT", 6}};

// 9 and 10 have no word here; they are kAIModePC and kAIEscaped. TEST is left out too, so that
// word parses as 0 like other unknown words.
constexpr KeywordCode kAIModes[] = {
    {"INACTIVE", 1}, {"STATIC", 2},   {"HOSTILE", 3},   {"FOLLOW", 4},
    {"WANDER", 5},   {"RETREAT", 6},  {"ENRAGED", 7},   {"ATTACK", 8},
    {"CORNERED", 11}, {"MERCHANT", 12}, {"NONE", 0}};

// Adds TEST to the words above. 9 and 10 are still without one, so AIModeName gives nullptr for
// them and its callers must allow for that.
constexpr KeywordCode kAIModeNames[] = {
    {"NONE", 0},     {"INACTIVE", 1}, {"STATIC", 2},    {"HOSTILE", 3},   {"FOLLOW", 4},
    {"WANDER", 5},   {"RETREAT", 6},  {"ENRAGED", 7},   {"ATTACK", 8},    {"CORNERED", 11},
    {"MERCHANT", 12}, {"TEST", 13}};

// These codes must stay equal to the kItem constants in the header, because an item's kind is
// compared with those: VEHICLE gives 15, which BindItem tests as kItemVehicle.
constexpr KeywordCode kItemTypes[] = {
    {"CURRENCY", 1}, {"FOOD", 2},       {"DOOR", 3},     {"KEY", 4},         {"TOOL", 5},
    {"WEAPON", 6},   {"ARMOR", 7},      {"SHIELD", 8},   {"AMMO", 9},        {"SPELL", 10},
    {"LIGHT", 11},   {"CONTAINER", 12}, {"NEGATE", 13},  {"VIEW", 14},       {"VEHICLE", 15},
    {"ICONTAINER", 16}, {"SCRIPT", 17}};

// A word has its code only within its own table: SCRIPT is 3 here but 17 as an item type.
constexpr KeywordCode kItemRefTypes[] = {{"NONE", 0}, {"TRAP", 1}, {"KEY", 2}, {"SCRIPT", 3}};

// The codes match kLinkNormal to kLinkEnterBorder. kLinkObject, 6, has no word, so
// LocEntryTypeName(6) gives nullptr.
constexpr KeywordCode kLocEntryTypes[] = {
    {"NORMAL", 1}, {"ENTER", 2}, {"EXIT", 3}, {"BORDER", 4}, {"ENTERBORDER", 5}};

// Codes are not positions in the table: UPDOWN is the fourth entry but has code 5, and 4 has no
// word.
constexpr KeywordCode kLocKinds[] = {
    {"NORMAL", 1}, {"UP", 2}, {"DOWN", 3}, {"UPDOWN", 5}, {"SIGN", 6}};

// NONE gives 0, just as an unknown word does, so a caller cannot tell the two apart by the result.
constexpr KeywordCode kPosTypes[] = {
    {"GIVEN", 1}, {"OFFSET", 2}, {"CURRENT", 3}, {"MAP", 4}, {"NONE", 0}};

constexpr KeywordCode kPowerKinds[] = {
    {"LPARALYZE", 1}, {"APARALYZE", 2}, {"THEFT", 3},     {"DARKNESS", 4}, {"DAMAGE", 5},
    {"POISON", 6},    {"SLEEP", 7},     {"STUN", 8},      {"HEALSELF", 9}, {"TRANSFERHP", 10},
    {"SLEEPEX", 11},  {"PENALTY", 12},  {"SCRIPT", 13}};

constexpr KeywordCode kEffectKinds[] = {
    {"POWER", 1}, {"COUNTER", 2}, {"LDOOR", 3},  {"BOARD", 4}, {"GET", 5},
    {"UD", 6},    {"USE", 7},     {"HIDDEN", 8}, {"MULTI", 9}};

constexpr KeywordCode kModTargets[] = {{"NONE", 0}, {"ALL", 1}, {"AC", 2}, {"AB", 3},
                                       {"FORT", 4}, {"REF", 5}, {"WILL", 6}};

constexpr KeywordCode kResKinds[] = {{"NONE", 0}, {"ITEM", 1}, {"PDEF", 2}, {"PPOOL", 3}};

// The codes are the values of CGItemSpell::kind.
constexpr KeywordCode kSpellEffects[] = {
    {"LIGHT", 1}, {"TELEPORT_UP", 2},   {"TELEPORT_DOWN", 3}, {"TELEPORT_RANDOM", 4},
    {"EXIT", 5},  {"REMOVE_MAPOBJ", 6}, {"DAMAGE", 7},        {"KILL", 8},
    {"SCRIPT", 9}};

constexpr KeywordCode kSaveTypes[] = {{"FORT", 1}, {"REF", 2}, {"WILL", 3}, {"NONE", 0}};

constexpr KeywordCode kOfferKinds[] = {
    {"ITEM", 1}, {"XHP", 2}, {"VEHICLE", 3}, {"FLAG", 4}, {"ATTRIB", 5}};

constexpr KeywordCode kAttackTypes[] = {{"NORMAL", 1}, {"CLOSEST", 2}, {"ZOOM", 3}};

constexpr KeywordCode kStatusFields[] = {{"HP", 1},  {"FOOD", 2},    {"XP", 3},   {"GOLD", 4},
                                         {"VHP", 5}, {"TORCHES", 6}, {"WIND", 7}, {"SP", 8}};

// Both codes lie above 100 because the same field also holds a percentage: SAFE gives 101, while
// 75 is not in the table and is read as the number 75.
constexpr KeywordCode kSecurity[] = {{"SAFE", 101}, {"UNSAFE", 102}};

// 1, 2 and 7 have no word here and can be given only as numbers.
constexpr KeywordCode kColors[] = {{"WHITE", 3}, {"RED", 4},    {"GREEN", 5},  {"BLUE", 6},
                                   {"GREY", 8},  {"DGREY", 9},  {"BLACK", 10}, {"TEST", 11},
                                   {"NONE", 0}};

}  // namespace

int ParseObjKind(const char* word) { return ParseWordCode(word, kObjKinds); }
int ParseAIMode(const char* word) { return ParseWordCode(word, kAIModes); }
int ParseItemType(const char* word) { return ParseWordCode(word, kItemTypes); }
int ParseItemRefType(const char* word) { return ParseWordCode(word, kItemRefTypes); }
int ParseLocEntryType(const char* word) { return ParseWordCode(word, kLocEntryTypes); }
int ParseLocKind(const char* word) { return ParseWordCode(word, kLocKinds); }
int ParsePosType(const char* word) { return ParseWordCode(word, kPosTypes); }
int ParsePowerKind(const char* word) { return ParseWordCode(word, kPowerKinds); }
int ParseEffectKind(const char* word) { return ParseWordCode(word, kEffectKinds); }
int ParseModTarget(const char* word) { return ParseWordCode(word, kModTargets); }
int ParseResKind(const char* word) { return ParseWordCode(word, kResKinds); }
int ParseSpellEffect(const char* word) { return ParseWordCode(word, kSpellEffects); }
int ParseSaveType(const char* word) { return ParseWordCode(word, kSaveTypes); }
int ParseOfferKind(const char* word) { return ParseWordCode(word, kOfferKinds); }
int ParseAttackType(const char* word) { return ParseWordCode(word, kAttackTypes); }
int ParseStatusField(const char* word) { return ParseWordCode(word, kStatusFields); }
int ParseSecurity(const char* word) { return ParseWordCode(word, kSecurity); }
int ParseColor(const char* word) { return ParseWordCode(word, kColors); }

const char* AIModeName(int code) { return CodeWord(code, kAIModeNames); }
const char* ItemRefTypeName(int code) { return CodeWord(code, kItemRefTypes); }
const char* LocEntryTypeName(int code) { return CodeWord(code, kLocEntryTypes); }
const char* ModTargetName(int code) { return CodeWord(code, kModTargets); }
const char* ResKindName(int code) { return CodeWord(code, kResKinds); }
