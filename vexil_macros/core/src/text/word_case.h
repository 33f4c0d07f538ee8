// The word-case converter: a text split into words, the words joined in one
// of seven word styles.
#pragma once

#include "base/list.h"
#include "base/str.h"

namespace vexil::text {

// The words of `text`. Every character that is not an ASCII letter or digit
// separates words and is dropped, so non-ASCII letters never reach a word.
// Within a run of letters and digits a word ends after a lowercase letter (or
// a digit that follows one) when an uppercase letter comes next, and before
// the last capital of a run of capitals that a lowercase letter follows:
// myEnum -> my Enum, XMLParser -> XML Parser, a1B -> a1 B, A1B -> A1B.
// Words are never empty and hold only ASCII letters and digits.
List<String> split_words(StringView text);

enum class WordStyle {
  Snake,        // lower_case_words
  Kebab,        // lower-case-words
  ShoutySnake,  // UPPER_CASE_WORDS
  Train,        // Capitalized-Words
  Title,        // Capitalized Words
  UpperCamel,   // CapitalizedWords
  LowerCamel,   // firstLowerThenCapitalized
};

// The words of `text` rewritten and joined in `style`; capitalizing a word
// uppercases its first character and lowercases the rest. A text without
// words gives "".
String to_word_style(StringView text, WordStyle style);

}  // namespace vexil::text
