// Formats that come from data files (a store's verify prompt, a repair shop's cost
// question): texts the program fills with values of its own. Such a text is never handed to
// printf; only "%d", "%s" and "%%" mean anything in it, and only in the order the program
// offers its values.
#pragma once
#include <cstdint>
#include <string>

// One offered value: the number of a "%d" or the text of a "%s".
struct DataFormatValue {
  std::int64_t number = 0;
  const char* text = nullptr;  // nullptr prints as nothing
};

// true when every "%" of format is "%%" or the next of the conversions offered, read left to
// right from conversions ("sdd": a text, then two numbers). A format may use fewer values
// than offered, never more, and no other conversion, width or flag.
bool DataFormatFits(const char* format, const char* conversions);

// format with values[i] in place of its i-th conversion; a format that does not fit the
// conversions is the text as it stands ("%" and all).
std::string FormatDataText(const char* format, const char* conversions, const DataFormatValue* values);
