#include "test_support.h"

#include <fstream>
#include <sstream>

#include "scoped_names.h"
#include "syntax/literal.h"

namespace vexil::testing {
namespace {

using syntax::TokenStream;
using syntax::TokenTree;

bool same(const TokenStream& a, const TokenStream& b);

bool same(const TokenTree& a, const TokenTree& b) {
  if (a.kind() != b.kind()) return false;
  if (const auto* g = a.group()) {
    return g->delimiter == b.group()->delimiter && same(g->stream, b.group()->stream);
  }
  if (const auto* p = a.punct()) return p->ch == b.punct()->ch;
  if (const auto* i = a.ident()) return i->text == b.ident()->text;
  // String literals are equal by value: a line continuation or an escape
  // spells the same literal to the compiler.
  auto value_a = syntax::string_value(*a.literal());
  auto value_b = syntax::string_value(*b.literal());
  if (value_a && value_b) return *value_a == *value_b;
  return a.literal()->text == b.literal()->text;
}

// Spacing counts only where it decides what the compiler reads: between two
// punctuation characters that can begin one operator (`: ::a` against
// `:::a`, `> =` against `>=`); `> ,` and `>,` are the same tokens.
bool same_spacing(const TokenStream& a, const TokenStream& b, std::size_t i) {
  static constexpr StringView kPairs[] = {
      "::", "->", "=>", "==", "!=", "<=", ">=", "&&", "||", "+=", "-=",
      "*=", "/=", "%=", "^=", "&=", "|=", "<<", ">>", "..", "<-"};
  const auto* p = a[i].punct();
  if (p == nullptr || i + 1 == a.size() || a[i + 1].punct() == nullptr) return true;
  const char pair[] = {p->ch, a[i + 1].punct()->ch};
  for (StringView known : kPairs) {
    if (known == StringView(pair, 2)) return p->spacing == b[i].punct()->spacing;
  }
  return true;
}

bool same(const TokenStream& a, const TokenStream& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same(a[i], b[i]) || !same_spacing(a, b, i)) return false;
  }
  return true;
}

}  // namespace

::testing::AssertionResult tokens_eq(const TokenStream& actual, StringView expected) {
  TokenStream want = syntax::lex(expected);
  if (same(actual, want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\n  actual:   " << syntax::to_source(actual)
                                       << "\n  expected: " << syntax::to_source(want);
}

String describe(const syntax::Diagnostic& diagnostic, const syntax::SourceMap& map) {
  String out;
  for (const auto& message : diagnostic.messages()) {
    if (!out.empty()) out += "\n";
    auto start = map.range(message.start).start;
    out += decimal(start.line) + ":" + decimal(start.column) + ": " + message.text;
  }
  return out;
}

String diagnostic_of(const std::function<void()>& body, const syntax::SourceMap& map) {
  try {
    body();
  } catch (const syntax::Diagnostic& d) {
    return describe(d, map);
  }
  return "no diagnostic";
}

String find_literal(const syntax::TokenStream& tokens, StringView prefix) {
  for (const syntax::TokenTree& t : tokens) {
    if (const syntax::Literal* l = t.literal(); l != nullptr && l->text.starts_with(prefix)) {
      return l->text;
    }
    if (const syntax::Group* g = t.group()) {
      if (String found = find_literal(g->stream, prefix); !found.empty()) return found;
    }
  }
  return "";
}

syntax::InputItem parse(StringView source, syntax::SourceMap& map) {
  return syntax::parse_item(syntax::lex(source, map));
}

namespace {

// Reports, into `problems`, each token the derive wrote (at the call site:
// the input's tokens carry spans of their own) that the user's scope could
// change: a bare name of the prelude or a primitive type, or a method call
// on a value, which an extension trait in scope can take over.
void check_hygiene(const TokenStream& tokens, String& problems) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const syntax::TokenTree& t = tokens[i];
    if (const syntax::Group* g = t.group()) {
      // `#[repr(u8)]` names no type.
      if (!(i > 0 && tokens[i - 1].is_ident("repr"))) check_hygiene(g->stream, problems);
      continue;
    }
    if (t.span() != syntax::Span::call_site()) continue;
    const syntax::TokenTree* prev = i > 0 ? &tokens[i - 1] : nullptr;
    if (const syntax::Ident* ident = t.ident();
        ident != nullptr &&
        (fuzz::is_prelude_name(ident->text) || fuzz::is_primitive(ident->text) ||
         (fuzz::is_prelude_macro(ident->text) && i + 1 < tokens.size() &&
          tokens[i + 1].is_punct('!')))) {
      bool after_path_sep =
          prev != nullptr && prev->is_punct(':') && i > 1 && tokens[i - 2].is_punct(':');
      bool declared = prev != nullptr && prev->is_ident("type");
      if (!after_path_sep && !declared) problems += " bare `" + ident->text + "`;";
    }
    if (t.is_punct('.') && t.punct()->spacing == syntax::Spacing::Alone &&
        !(prev != nullptr && prev->is_punct('.')) && i + 2 < tokens.size() &&
        tokens[i + 1].ident() != nullptr &&
        (tokens[i + 2].is_group(syntax::Delimiter::Parenthesis) || tokens[i + 2].is_punct(':'))) {
      problems += " method call `." + tokens[i + 1].ident()->text + "(`;";
    }
  }
}

// Reports each trait impl the derive wrote without `#[automatically_derived]`
// directly before it, which lints and coverage tools read to tell generated
// impls from the user's, and each inherent impl with it, which the compiler
// warns about (and means to reject).
void check_impls_marked(const TokenStream& tokens, String& problems) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!tokens[i].is_ident("impl") || tokens[i].span() != syntax::Span::call_site()) continue;
    bool trait_impl = false;
    for (std::size_t j = i + 1; j < tokens.size() && !tokens[j].is_group(syntax::Delimiter::Brace);
         ++j) {
      // `for<'a>` in a where clause binds lifetimes; it names no type.
      if (tokens[j].is_ident("for") && !(j + 1 < tokens.size() && tokens[j + 1].is_punct('<'))) {
        trait_impl = true;
        break;
      }
    }
    const syntax::Group* attr =
        i >= 2 && tokens[i - 2].is_punct('#') ? tokens[i - 1].group() : nullptr;
    const bool marked = attr != nullptr && attr->delimiter == syntax::Delimiter::Bracket &&
                        attr->stream.size() == 1 &&
                        attr->stream[0].is_ident("automatically_derived");
    if (trait_impl && !marked) problems += " a trait impl without #[automatically_derived];";
    if (!trait_impl && marked) problems += " an inherent impl with #[automatically_derived];";
  }
}

// The derive's output for the tokens of an item, as expand's.
syntax::TokenStream expand_tokens(syntax::TokenStream (*generator)(const syntax::InputItem&),
                                  const TokenStream& input) {
  TokenStream out;
  try {
    out = generator(syntax::parse_item(input));
  } catch (const syntax::Diagnostic& d) {
    return d.render();
  }
  String problems;
  check_hygiene(out, problems);
  if (!problems.empty()) {
    ADD_FAILURE() << "output the user's scope can change:" << problems
                  << "\n  in: " << syntax::to_source(out);
  }
  String unmarked;
  check_impls_marked(out, unmarked);
  if (!unmarked.empty()) {
    ADD_FAILURE() << "output with" << unmarked << "\n  in: " << syntax::to_source(out);
  }
  return out;
}

}  // namespace

syntax::TokenStream expand(syntax::TokenStream (*generator)(const syntax::InputItem&),
                           StringView source) {
  // The input keeps spans of its own, so that what the derive wrote shows.
  syntax::SourceMap map;
  return expand_tokens(generator, syntax::lex(source, map));
}

syntax::TokenStream with_invisible_groups(const TokenStream& tokens) {
  TokenStream out;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const syntax::Group* group = tokens[i].group();
    const syntax::Group* next = i + 1 < tokens.size() ? tokens[i + 1].group() : nullptr;
    if (tokens[i].is_punct('$') && next != nullptr &&
        next->delimiter == syntax::Delimiter::Parenthesis) {
      out.push_back(syntax::Group{syntax::Delimiter::None, with_invisible_groups(next->stream),
                                  next->span, next->open, next->close});
      ++i;
    } else if (group != nullptr) {
      out.push_back(syntax::Group{group->delimiter, with_invisible_groups(group->stream),
                                  group->span, group->open, group->close});
    } else {
      out.push_back(tokens[i]);
    }
  }
  return out;
}

syntax::TokenStream expand_from_macro(syntax::TokenStream (*generator)(const syntax::InputItem&),
                                      StringView source) {
  syntax::SourceMap map;
  return expand_tokens(generator, with_invisible_groups(syntax::lex(source, map)));
}

ExpansionFile read_expansion(StringView name) {
  // Appended piece by piece: g++ 12 at -O2 misjudges the bounds when a
  // temporary is appended to.
  std::string path = VEXIL_EXPANSIONS_DIR;
  path += '/';
  path.append(name.data(), name.size());
  path += ".rs";
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  const std::string all = text.str();
  // A marker is a whole line.
  auto after_line = [&](const char* marker) -> std::size_t {
    const std::string line = std::string(marker) + "\n";
    for (std::size_t at = all.find(line); at != std::string::npos; at = all.find(line, at + 1)) {
      if (at == 0 || all[at - 1] == '\n') return at + line.size();
    }
    return std::string::npos;
  };
  const std::size_t input = after_line("// input:");
  const std::size_t output = after_line("// expands to:");
  if (!file || input == std::string::npos || output == std::string::npos || output < input) {
    ADD_FAILURE() << path << ": not found, or without the lines `// input:` and `// expands to:`";
    return {};
  }
  const std::size_t input_end = all.rfind("// expands to:", output);
  return {.input = String(StringView(all.data() + input, input_end - input)),
          .expected = String(StringView(all.data() + output, all.size() - output))};
}

::testing::AssertionResult expands_as_file(
    syntax::TokenStream (*generator)(const syntax::InputItem&), StringView name) {
  const ExpansionFile file = read_expansion(name);
  return tokens_eq(expand(generator, file.input.view()), file.expected.view())
         << "\n  in " << name << ".rs";
}

}  // namespace vexil::testing
