/*
 * Finds the runs of ASCII letters and digits in a text, cuts each run where its letter case
 * changes, and joins the words again in a chosen style. to_word_style gets a separator and two
 * rewrite functions from joining, then applies them to the words of split_words, which leaves the
 * cutting of each run to split_piece. The rewriting relies on no word being empty.
 */
#include "text/word_case.h"

#include "base/error.h"
#include "base/list.h"

namespace vexil::text {
namespace {

// <cctype> depends on the locale; words are ASCII by definition.
bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_word_char(char c) { return is_upper(c) || is_lower(c) || is_digit(c); }

char upper(char c) { return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

enum class Mode { None, Lower, Upper };

// Splits one run of ASCII letters and digits.
void split_piece(StringView piece, List<String>& words) {
  // The case of the last letter since the latest cut, or None when there has been no letter yet.
  Mode mode = Mode::None;
  std::size_t start = 0;
  // Looks at neighbouring pairs, so the last character is only ever `y`. In XMLParser, the pair P,
  // a at index 3 cuts off XML and moves start to 3; Parser is left for the final append.
  for (std::size_t i = 0; i + 1 < piece.size(); ++i) {
    const char x = piece[i];
    const char y = piece[i + 1];
    // A digit inherits the mode of the letters before it: in a1B the 1 counts as lowercase and B
    // starts a word, while in A1B it counts as uppercase and nothing is cut.
    const Mode m = is_lower(x) ? Mode::Lower : is_upper(x) ? Mode::Upper : mode;
    if (m == Mode::Lower && is_upper(y)) {
      words.emplace_back(piece.substr(start, i + 1 - start));
      start = i + 1;
      mode = Mode::None;
    } else if (mode == Mode::Upper && is_upper(x) && is_lower(y)) {
      // Mode Upper means x follows an uncut capital, so the word is not empty.
      words.emplace_back(piece.substr(start, i - start));
      start = i;
      mode = Mode::None;
    } else {
      mode = m;
    }
  }
  // A cut sets start to at most the last index, so this word has at least one character as long as
  // the piece does.
  words.emplace_back(piece.substr(start));
}

void append_lower(String& out, StringView word) {
  for (char c : word) out += lower(c);
}

void append_upper(String& out, StringView word) {
  for (char c : word) out += upper(c);
}

// The word must not be empty, since front() reads its first character.
void append_capitalized(String& out, StringView word) {
  out += upper(word.front());
  append_lower(out, word.substr(1));
}

using Rewrite = void (*)(String& out, StringView word);

// How a word style rewrites its first word, the later words, and what goes
// between them.
struct Joining {
  StringView separator;
  Rewrite first;
  Rewrite rest;
};

// LowerCamel is the one style whose first word is rewritten differently: XMLParser gives xmlParser
// there and XmlParser in UpperCamel.
Joining joining(WordStyle style) {
  switch (style) {
    case WordStyle::Snake:
      return {"_", append_lower, append_lower};
    case WordStyle::Kebab:
      return {"-", append_lower, append_lower};
    case WordStyle::ShoutySnake:
      return {"_", append_upper, append_upper};
    case WordStyle::Train:
      return {"-", append_capitalized, append_capitalized};
    case WordStyle::Title:
      return {" ", append_capitalized, append_capitalized};
    case WordStyle::UpperCamel:
      return {"", append_capitalized, append_capitalized};
    case WordStyle::LowerCamel:
      return {"", append_lower, append_capitalized};
  }
  // Reached only by a value that is not an enumerator, such as one made by a cast.
  throw InternalError("to_word_style: invalid WordStyle");
}

}  // namespace

List<String> split_words(StringView text) {
  List<String> words;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!is_word_char(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && is_word_char(text[end])) ++end;
    split_piece(text.substr(i, end - i), words);
    i = end;
  }
  return words;
}

String to_word_style(StringView text, WordStyle style) {
  const Joining join = joining(style);
  String out;
  bool is_first = true;
  for (const String& word : split_words(text)) {
    if (!is_first) out += join.separator;
    (is_first ? join.first : join.rest)(out, word);
    is_first = false;
  }
  return out;
}

}  // namespace vexil::text
