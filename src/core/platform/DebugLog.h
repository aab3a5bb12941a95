#pragma once

#include <string>
#include <string_view>

namespace mewlark {

// Off unless the front end switches it on at start-up (LaunchOptions::debugLog).
bool debugLogEnabled();
void setDebugLogEnabled(bool enabled);

// Writes "[mewlark] " and the message to standard output when the debug log is on, escaped.
void dlog(std::string_view message);

// A text safe to put in a log line: control characters (C0, DEL, C1, line and paragraph
// separators) and bytes that are not UTF-8 become "\xNN" for each byte, so a folder or file
// name can neither end the line nor forge another.
std::string escapedForLog(std::string_view text);
// Whether the text is well-formed UTF-8 without control characters: what escapedForLog keeps.
bool isPlainText(std::string_view text);

} // namespace mewlark
