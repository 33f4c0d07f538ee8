// Upper- and lowercase mapping of whole UTF-8 texts, for the case styles
// that map text without splitting it into words.
#pragma once

#include "str.h"

namespace vexil::text {

// `text` mapped by the full Unicode case mapping for these blocks: Basic
// Latin, Latin-1 Supplement, Latin Extended-A, Greek and Coptic
// (U+0370-U+03FF) and Cyrillic (U+0400-U+04FF), including the mappings that
// change length there (ß -> "SS", ŉ -> "ʼN", ΐ and ΰ uppercase; İ -> "i̇"
// lowercase) and the final sigma (Σ lowercases to ς when a cased letter
// precedes it and none follows, case-ignorable characters skipped; both
// properties known below U+0500). Characters of other blocks, and bytes that
// are not UTF-8, are kept as they are.
String to_upper(StringView text);
String to_lower(StringView text);

}  // namespace vexil::text
