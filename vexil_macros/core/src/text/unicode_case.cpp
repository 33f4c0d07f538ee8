#include "text/unicode_case.h"

#include <cstdint>

#include "list.h"

namespace vexil::text {
namespace {

// A byte that does not begin a well-formed sequence decodes to kStray plus
// the byte, so that it is written back unchanged.
constexpr char32_t kStray = 0x110000;

std::size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// A List rather than a std::u32string: a second instantiation of the
// standard string costs more to compile than all the rest of this file.
List<char32_t> decode(StringView text) {
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};  // no overlong forms
  List<char32_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t len = sequence_length(lead);
    char32_t cp = len == 1 ? lead : lead & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
      const auto next = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
      if ((next & 0xC0) != 0x80) {
        len = 0;
        break;
      }
      cp = (cp << 6) | (next & 0x3F);
    }
    if (len == 0 || cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kStray + lead);
      ++i;
    } else {
      out.push_back(cp);
      i += len;
    }
  }
  return out;
}

void encode(char32_t cp, String& out) {
  const auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
  if (cp >= kStray) {
    byte(cp - kStray);
    return;
  }
  if (cp < 0x80) {
    byte(cp);
    return;
  }
  const int tail = cp < 0x800 ? 1 : cp < 0x10000 ? 2 : 3;
  constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
  byte(kLeadBits[tail] | (cp >> (6 * tail)));
  for (int k = tail - 1; k >= 0; --k) byte(0x80 | ((cp >> (6 * k)) & 0x3F));
}

// Uppercase letters first, first + step, ..., up to last, whose lowercase is
// the letter plus delta, and the other way round.
struct CasePairs {
  std::int32_t first;
  std::int32_t last;
  std::int32_t delta;
  std::int32_t step;
};

constexpr CasePairs kPairs[] = {
    {0x41, 0x5A, 32, 1},       // A-Z
    {0xC0, 0xD6, 32, 1},       // À-Ö
    {0xD8, 0xDE, 32, 1},       // Ø-Þ
    {0x100, 0x12E, 1, 2},      // Ā-Į
    {0x132, 0x136, 1, 2},      // Ĳ-Ķ
    {0x139, 0x147, 1, 2},      // Ĺ-Ň
    {0x14A, 0x176, 1, 2},      // Ŋ-Ŷ
    {0x178, 0x178, -0x79, 1},  // Ÿ ÿ
    {0x179, 0x17D, 1, 2},      // Ź-Ž
    {0x370, 0x372, 1, 2},      // Ͱ Ͳ
    {0x376, 0x376, 1, 1},      // Ͷ
    {0x37F, 0x37F, 116, 1},    // Ϳ ϳ
    {0x386, 0x386, 38, 1},     // Ά
    {0x388, 0x38A, 37, 1},     // Έ-Ί
    {0x38C, 0x38C, 64, 1},     // Ό
    {0x38E, 0x38F, 63, 1},     // Ύ Ώ
    {0x391, 0x3A1, 32, 1},     // Α-Ρ
    {0x3A3, 0x3AB, 32, 1},     // Σ-Ϋ
    {0x3CF, 0x3CF, 8, 1},      // Ϗ ϗ
    {0x3D8, 0x3EE, 1, 2},      // Ϙ-Ϯ
    {0x3F7, 0x3F7, 1, 1},      // Ϸ
    {0x3F9, 0x3F9, -7, 1},     // Ϲ ϲ
    {0x3FA, 0x3FA, 1, 1},      // Ϻ
    {0x3FD, 0x3FF, -130, 1},   // Ͻ-Ͽ ͻ-ͽ
    {0x400, 0x40F, 80, 1},     // Ѐ-Џ
    {0x410, 0x42F, 32, 1},     // А-Я
    {0x460, 0x480, 1, 2},      // Ѡ-Ҁ
    {0x48A, 0x4BE, 1, 2},      // Ҋ-Ҿ
    {0x4C0, 0x4C0, 15, 1},     // Ӏ ӏ
    {0x4C1, 0x4CD, 1, 2},      // Ӂ-Ӎ
    {0x4D0, 0x4FE, 1, 2},      // Ӑ-Ӿ
};

struct OneWay {
  char32_t from;
  char32_t to;
};

// Letters whose uppercase does not lowercase back to them.
constexpr OneWay kExtraUpper[] = {
    {0xB5, 0x39C},   // µ Μ
    {0x131, 0x49},   // ı I
    {0x17F, 0x53},   // ſ S
    {0x3C2, 0x3A3},  // ς Σ
    {0x3D0, 0x392},  // ϐ Β
    {0x3D1, 0x398},  // ϑ Θ
    {0x3D5, 0x3A6},  // ϕ Φ
    {0x3D6, 0x3A0},  // ϖ Π
    {0x3F0, 0x39A},  // ϰ Κ
    {0x3F1, 0x3A1},  // ϱ Ρ
    {0x3F5, 0x395},  // ϵ Ε
};

// Letters whose lowercase does not uppercase back to them (İ is special).
constexpr OneWay kExtraLower[] = {
    {0x3F4, 0x3B8},  // ϴ θ
};

char32_t simple_lower(char32_t c) {
  const auto cp = static_cast<std::int32_t>(c);
  for (const CasePairs& p : kPairs) {
    if (cp >= p.first && cp <= p.last && (cp - p.first) % p.step == 0) {
      return static_cast<char32_t>(cp + p.delta);
    }
  }
  for (const OneWay& m : kExtraLower) {
    if (c == m.from) return m.to;
  }
  return c;
}

char32_t simple_upper(char32_t c) {
  const auto cp = static_cast<std::int32_t>(c);
  for (const CasePairs& p : kPairs) {
    const std::int32_t u = cp - p.delta;
    if (u >= p.first && u <= p.last && (u - p.first) % p.step == 0) {
      return static_cast<char32_t>(u);
    }
  }
  for (const OneWay& m : kExtraUpper) {
    if (c == m.from) return m.to;
  }
  return c;
}

struct CodeRange {
  char32_t first;
  char32_t last;
};

template <std::size_t N>
bool in(const CodeRange (&table)[N], char32_t c) {
  for (const CodeRange& r : table) {
    if (c >= r.first && c <= r.last) return true;
  }
  return false;
}

// The Cased and Case_Ignorable properties below U+0500, for the final sigma.
constexpr CodeRange kCased[] = {
    {0x41, 0x5A},   {0x61, 0x7A},   {0xAA, 0xAA},   {0xB5, 0xB5},   {0xBA, 0xBA},
    {0xC0, 0xD6},   {0xD8, 0xF6},   {0xF8, 0x1BA},  {0x1BC, 0x1BF}, {0x1C4, 0x293},
    {0x295, 0x2B8}, {0x2C0, 0x2C1}, {0x2E0, 0x2E4}, {0x345, 0x345}, {0x370, 0x373},
    {0x376, 0x377}, {0x37A, 0x37D}, {0x37F, 0x37F}, {0x386, 0x386}, {0x388, 0x38A},
    {0x38C, 0x38C}, {0x38E, 0x3A1}, {0x3A3, 0x3F5}, {0x3F7, 0x481}, {0x48A, 0x4FF},
};
constexpr CodeRange kCaseIgnorable[] = {
    {0x27, 0x27},   {0x2E, 0x2E},   {0x3A, 0x3A},   {0x5E, 0x5E},   {0x60, 0x60},   {0xA8, 0xA8},
    {0xAD, 0xAD},   {0xAF, 0xAF},   {0xB4, 0xB4},   {0xB7, 0xB8},   {0x2B0, 0x36F}, {0x374, 0x375},
    {0x37A, 0x37A}, {0x384, 0x385}, {0x387, 0x387}, {0x483, 0x489},
};

bool is_cased(char32_t c) { return in(kCased, c); }
bool is_case_ignorable(char32_t c) { return in(kCaseIgnorable, c); }

// Whether the nearest character before `chars[i]` that is not
// case-ignorable is cased.
bool cased_before(const List<char32_t>& chars, std::size_t i) {
  while (i > 0 && is_case_ignorable(chars[i - 1])) --i;
  return i > 0 && is_cased(chars[i - 1]);
}

// Whether the nearest character after `chars[i]` that is not
// case-ignorable is cased.
bool cased_after(const List<char32_t>& chars, std::size_t i) {
  ++i;
  while (i < chars.size() && is_case_ignorable(chars[i])) ++i;
  return i < chars.size() && is_cased(chars[i]);
}

// Full mappings that change the length of the text.
struct Expansion {
  char32_t from;
  char32_t to[3];  // ends at the first 0
};

constexpr Expansion kLongerUpper[] = {
    {0xDF, {'S', 'S'}},              // ß
    {0x149, {0x2BC, 'N'}},           // ŉ
    {0x390, {0x399, 0x308, 0x301}},  // ΐ
    {0x3B0, {0x3A5, 0x308, 0x301}},  // ΰ
};
constexpr Expansion kLongerLower[] = {
    {0x130, {'i', 0x307}},  // İ
};

template <std::size_t N>
bool expand(const Expansion (&table)[N], char32_t c, String& out) {
  for (const Expansion& e : table) {
    if (e.from != c) continue;
    for (char32_t to : e.to) {
      if (to != 0) encode(to, out);
    }
    return true;
  }
  return false;
}

constexpr char32_t kCapitalSigma = 0x3A3;
constexpr char32_t kFinalSigma = 0x3C2;

}  // namespace

String to_upper(StringView text) {
  String out;
  for (char32_t c : decode(text)) {
    if (!expand(kLongerUpper, c, out)) encode(simple_upper(c), out);
  }
  return out;
}

String to_lower(StringView text) {
  const List<char32_t> chars = decode(text);
  String out;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (expand(kLongerLower, chars[i], out)) continue;
    const bool word_final =
        chars[i] == kCapitalSigma && cased_before(chars, i) && !cased_after(chars, i);
    encode(word_final ? kFinalSigma : simple_lower(chars[i]), out);
  }
  return out;
}

}  // namespace vexil::text
