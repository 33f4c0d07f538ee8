#include "syntax/quote.h"

#include <stdexcept>
#include <string>

#include "syntax/lex.h"

namespace vexil::syntax {
namespace {

struct Substitution {
  const std::initializer_list<Binding>& bindings;
  std::vector<bool> used = std::vector<bool>(bindings.size(), false);

  const TokenStream* find(std::string_view name) {
    std::size_t i = 0;
    for (const Binding& b : bindings) {
      if (b.name == name) {
        used[i] = true;
        return &b.tokens;
      }
      ++i;
    }
    return nullptr;
  }

  TokenStream fill(const TokenStream& input) {
    TokenStream out;
    out.reserve(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
      const TokenTree& t = input[i];
      if (const Group* g = t.group()) {
        Group copy = *g;
        copy.stream = fill(g->stream);
        out.emplace_back(std::move(copy));
        continue;
      }
      if (t.is_punct('#') && i + 1 < input.size() && input[i + 1].ident() != nullptr) {
        const std::string& name = input[i + 1].ident()->text;
        const TokenStream* bound = find(name);
        if (bound == nullptr) {
          throw std::logic_error("template placeholder #" + name + " is not bound");
        }
        append(out, *bound);
        ++i;
        continue;
      }
      out.push_back(t);
    }
    mend_spacing(out);
    return out;
  }

  // A template punctuation character written before a placeholder was
  // lexed as joined to the `#`; once the placeholder is filled it must stand
  // alone unless punctuation really follows (a lifetime's `'` always joins).
  static void mend_spacing(TokenStream& out) {
    for (std::size_t i = 0; i < out.size(); ++i) {
      auto* p = std::get_if<Punct>(&out[i].value);
      if (p == nullptr || p->spacing != Spacing::Joint || p->ch == '\'') continue;
      if (i + 1 == out.size() || out[i + 1].punct() == nullptr) p->spacing = Spacing::Alone;
    }
  }
};

}  // namespace

TokenStream quote(std::string_view template_text, std::initializer_list<Binding> bindings) {
  Substitution substitution{bindings};
  TokenStream out = substitution.fill(lex(template_text));
  std::size_t i = 0;
  for (const Binding& b : bindings) {
    if (!substitution.used[i++]) {
      throw std::logic_error("template binding #" + std::string(b.name) + " is never used");
    }
  }
  return out;
}

TokenStream join_comma(const std::vector<TokenStream>& elements) {
  TokenStream out;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (i > 0) out.emplace_back(Punct{',', Spacing::Alone, Span::call_site()});
    append(out, elements[i]);
  }
  return out;
}

TokenStream concat(const std::vector<TokenStream>& elements) {
  TokenStream out;
  for (const TokenStream& e : elements) append(out, e);
  return out;
}

}  // namespace vexil::syntax
