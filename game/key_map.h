// The scenario's key map: keymap.dat read into definitions, and the two lists the application
// object holds (keys that override a built-in key, keys the built-in table leaves free).
#pragma once
#include <cstdint>

#include "framework/typed_lists.h"

class CTextInput;

// One key-map definition, three bytes, owned by the list that holds it.
struct CKMDef {
  std::uint8_t key = 0;        // the key character while loading; the virtual-key code once the lists are made
  std::uint8_t modifiers = 0;  // kKMShift, kKMCtrl; 0 matches whatever is held
  std::uint8_t command = 0;    // 1-47; 0 for an unknown command word
};

// Every key list is made as this view of a CVPList (the routines below make and free them so).
using CKMList = CVPListOf<CKMDef>;

constexpr std::uint8_t kKMShift = 2;
constexpr std::uint8_t kKMCtrl = 4;

// The definitions of a keymap.dat in file order at positions 1, 2, 3 ... of a list sized by
// its "LIST:" line; nullptr when the file cannot be opened (no message) or is faulty.
CVPList* LoadKeymap(const char* path);
// "DATA%d\keymap.dat".
CVPList* LoadKeymapForDataSet(int dataSet);
// The code of a command word (1-47); 0 for a word the key map does not know.
int KeyMapCommandCode(const char* word);
// The virtual-key code of a key character (0: the character is its own code) and whether the
// key also has a built-in meaning. 0 for a character no key makes.
int TranslateKMKey(std::uint8_t character, std::uint8_t* vkOut, int* overridesOut);
// Moves every definition of the source into one of two new lists and sets its key to the
// virtual-key code; an empty list comes out as nullptr. 1/0.
int CreateKMLists(CVPList* definitions, CVPList** unusedOut, CVPList** overrideOut);
// "DATA%d\keymap.dat" into the two lists; a missing file leaves both untouched. 1/0.
int LoadCreateKMLists(int dataSet, CVPList** unusedKeys, CVPList** overrideKeys);
// Frees the definitions the list still holds and the list.
void FreeKMList(CVPList* list);
// The first definition of key whose modifiers are held (input gives Shift and Ctrl; without
// it none are); nullptr when none matches.
const CKMDef* FindKMDef(const CVPList* list, int key, const CTextInput* input);
