#include "syntax/quote.h"

#include <cstdint>

#include "base/error.h"
#include "base/list.h"
#include "base/optional.h"
#include "base/str.h"
#include "syntax/diagnostic.h"
#include "syntax/lex.h"

namespace vexil::syntax {
namespace {

// A lexed template: runs of literal tokens, groups, placeholders and
// repetitions.
struct Node {
  enum class Kind : std::uint8_t { Tokens, Group, Placeholder, Repetition };
  explicit Node(Kind k) : kind(k) {}
  Kind kind = Kind::Tokens;
  TokenStream tokens;     // Tokens: one or more, none of them a group
  Delimiter delimiter{};  // Group
  List<Node> children;    // Group contents, Repetition body
  String name;            // Placeholder
  std::size_t slot = 0;   // Placeholder: the index of `name` in Compiled::names
  Punct separator;        // Repetition, when `separated`
  bool separated = false;
  // Placeholder: how often the template uses this name; a use that is the
  // only one may move owned tokens instead of copying them.
  std::size_t uses = 0;
};

[[noreturn]] void template_error(StringView text, const String& what) {
  throw InternalError("template " + what + ": " + String(text.substr(0, 80)));
}

class Compiler {
 public:
  explicit Compiler(StringView text) : text_(text) {}

  List<Node> compile() {
    TokenStream tokens;
    try {
      tokens = lex(text_);
    } catch (const Diagnostic& d) {
      template_error(text_, "does not lex (" + d.messages().front().text + ")");
    }
    List<Node> nodes = nodes_of(tokens, false);
    count_uses(nodes);
    number_names(nodes);
    return nodes;
  }

  // The template's placeholder names, each once, in order of first use.
  List<String> names() { return std::move(names_); }

 private:
  List<Node> nodes_of(const TokenStream& tokens, bool in_repetition) {
    List<Node> out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const TokenTree& t = tokens[i];
      if (t.is_punct('#') && i + 1 < tokens.size()) {
        const TokenTree& next = tokens[i + 1];
        if (const Ident* ident = next.ident()) {
          Node node(Node::Kind::Placeholder);
          node.name = ident->text;
          out.push_back(std::move(node));
          ++i;
          continue;
        }
        if (next.is_group(Delimiter::Parenthesis)) {
          if (in_repetition) template_error(text_, "nests repetitions");
          Node node(Node::Kind::Repetition);
          node.children = nodes_of(next.group()->stream, true);
          std::size_t star = i + 2;
          if (star < tokens.size() && tokens[star].punct() != nullptr &&
              !tokens[star].is_punct('*')) {
            node.separator = *tokens[star].punct();
            node.separator.spacing = Spacing::Alone;
            node.separated = true;
            ++star;
          }
          if (star >= tokens.size() || !tokens[star].is_punct('*')) {
            template_error(text_, "has a repetition without `*`");
          }
          out.push_back(std::move(node));
          i = star;
          continue;
        }
        const bool attribute =
            next.is_group(Delimiter::Bracket) || (next.is_punct('!') && i + 2 < tokens.size() &&
                                                  tokens[i + 2].is_group(Delimiter::Bracket));
        if (!attribute) template_error(text_, "has `#` before neither a name nor `(` nor `[`");
      } else if (t.is_punct('#')) {
        template_error(text_, "ends in `#`");
      }
      if (const Group* g = t.group()) {
        Node node(Node::Kind::Group);
        node.delimiter = g->delimiter;
        node.children = nodes_of(g->stream, in_repetition);
        out.push_back(std::move(node));
        continue;
      }
      if (out.empty() || out.back().kind != Node::Kind::Tokens) {
        out.push_back(Node(Node::Kind::Tokens));
      }
      out.back().tokens.push_back(t);
    }
    // Punctuation before a placeholder or repetition was lexed as joined
    // to the `#`; a placeholder is a token boundary, so it stands alone.
    for (std::size_t k = 0; k + 1 < out.size(); ++k) {
      const bool before_slot =
          out[k + 1].kind == Node::Kind::Placeholder || out[k + 1].kind == Node::Kind::Repetition;
      if (out[k].kind != Node::Kind::Tokens || !before_slot) continue;
      if (auto* p = out[k].tokens.back().punct()) {
        p->spacing = Spacing::Alone;
      }
    }
    return out;
  }

  void count_uses(List<Node>& nodes) { assign(nodes, nodes); }

  // How often `nodes` use `name`. A use inside a repetition counts as many,
  // unless it iterates a list. A template has a handful of names, so
  // counting each from the start costs nothing worth a table.
  static std::size_t uses_of(const List<Node>& nodes, StringView name, bool in_repetition) {
    std::size_t uses = 0;
    for (const Node& node : nodes) {
      if (node.kind == Node::Kind::Placeholder && node.name == name) uses += in_repetition ? 2 : 1;
      uses += uses_of(node.children, name, in_repetition || node.kind == Node::Kind::Repetition);
    }
    return uses;
  }

  static void assign(const List<Node>& all, List<Node>& nodes) {
    for (Node& node : nodes) {
      if (node.kind == Node::Kind::Placeholder) node.uses = uses_of(all, node.name, false);
      assign(all, node.children);
    }
  }

  // Gives each placeholder the slot of its name.
  void number_names(List<Node>& nodes) {
    for (Node& node : nodes) {
      if (node.kind == Node::Kind::Placeholder) {
        std::size_t slot = 0;
        while (slot < names_.size() && names_[slot] != node.name) ++slot;
        if (slot == names_.size()) names_.push_back(node.name);
        node.slot = slot;
      }
      number_names(node.children);
    }
  }

  StringView text_;
  List<String> names_;
};

// The compiled form of each template text, built on first use and kept for
// the life of the thread: template texts are string literals, so the address
// and length identify one. One cache per thread needs no lock (the bridge
// runs every derive on one thread), and the containers it needs are ones the
// core includes anyway, where a map, a mutex and owning pointers would cost
// their headers' compile time.
struct Compiled {
  const char* data;
  std::size_t size;
  List<Node> nodes;
  List<String> names;  // each placeholder name once; Node::slot indexes it
};

// The compiled `text`. The reference lasts until the next call on this
// thread, which may move the cache's entries.
const Compiled& compiled(StringView text) {
  thread_local List<Compiled> cache;  // sorted by (data, size)
  const auto key = [](const char* data) { return reinterpret_cast<std::uintptr_t>(data); };
  const auto before = [&](const Compiled& c) {
    return c.data != text.data() ? key(c.data) < key(text.data()) : c.size < text.size();
  };
  std::size_t low = 0, high = cache.size();
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    if (before(cache[mid])) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  if (low < cache.size() && cache[low].data == text.data() && cache[low].size == text.size()) {
    return cache[low];
  }
  Compiler compiler(text);
  List<Node> nodes = compiler.compile();
  auto at = cache.insert(cache.begin() + static_cast<std::ptrdiff_t>(low),
                         Compiled{text.data(), text.size(), std::move(nodes), compiler.names()});
  return *at;
}

class Filler {
 public:
  Filler(StringView text, const Shared* shared, std::initializer_list<Binding> bindings)
      : text_(text), shared_(shared), bindings_(bindings) {
    if (bindings.size() > 64) template_error(text_, "has more than 64 bindings");
  }

  TokenStream fill(const Compiled& compiled) {
    // Each name is looked up once, before anything is filled in; every
    // placeholder then finds its tokens at its slot.
    if (compiled.names.size() > kMaxNames) template_error(text_, "has more than 64 names");
    for (std::size_t i = 0; i < compiled.names.size(); ++i) found_[i] = find(compiled.names[i]);
    TokenStream out;
    out.reserve(count(compiled.nodes, none));
    fill_into(compiled.nodes, out, none);
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
      if ((used_ & (std::uint64_t{1} << i)) == 0) {
        template_error(text_, "binding #" + String(bindings_.begin()[i].name()) + " is never used");
      }
    }
    return out;
  }

 private:
  static constexpr std::size_t kMaxNames = 64;

  // Where a lookup found a name: one of the template's own bindings, or a
  // shared stream.
  struct Found {
    const Binding* binding;
    const TokenStream* shared;
  };

  Found find(const String& name) {
    std::size_t i = 0;
    for (const Binding& b : bindings_) {
      if (b.name() == name) {
        used_ |= std::uint64_t{1} << i;
        return Found{&b, nullptr};
      }
      ++i;
    }
    if (shared_ != nullptr) {
      if (const TokenStream* s = shared_->find(name)) return Found{nullptr, s};
    }
    template_error(text_, "placeholder #" + name + " is not bound");
  }

  // How many tokens `nodes` fill in at their own level (a group is one), so
  // that the stream they fill grows once.
  std::size_t count(const List<Node>& nodes, Optional<std::size_t> iteration) const {
    std::size_t n = 0;
    for (const Node& node : nodes) {
      switch (node.kind) {
        case Node::Kind::Tokens:
          n += node.tokens.size();
          break;
        case Node::Kind::Group:
          ++n;
          break;
        case Node::Kind::Placeholder:
          n += bound_size(node, iteration);
          break;
        case Node::Kind::Repetition: {
          const std::size_t length = repetitions(node);
          if (node.separated && length > 0) n += length - 1;
          for (std::size_t i = 0; i < length; ++i) n += count(node.children, i);
          break;
        }
      }
    }
    return n;
  }

  // The number of tokens bound to the placeholder `node`; 0 for a list
  // outside a repetition, which filling reports.
  std::size_t bound_size(const Node& node, Optional<std::size_t> iteration) const {
    const Found& found = found_[node.slot];
    if (found.shared != nullptr) return found.shared->size();
    const Binding& b = *found.binding;
    switch (b.kind()) {
      case Binding::Kind::Stream:
        return b.stream().size();
      case Binding::Kind::List:
        return iteration ? b.list()[*iteration].size() : 0;
      default:
        return 1;
    }
  }

  // Fills `nodes` into `out`; inside a repetition, `iteration` picks the
  // element of every list.
  void fill_into(const List<Node>& nodes, TokenStream& out, Optional<std::size_t> iteration) {
    for (const Node& node : nodes) {
      switch (node.kind) {
        case Node::Kind::Tokens:
          append(out, node.tokens);
          break;
        case Node::Kind::Group: {
          Group group;
          group.delimiter = node.delimiter;
          group.stream.reserve(count(node.children, iteration));
          fill_into(node.children, group.stream, iteration);
          out.emplace_back(std::move(group));
          break;
        }
        case Node::Kind::Placeholder:
          fill_placeholder(node, out, iteration);
          break;
        case Node::Kind::Repetition:
          fill_repetition(node, out);
          break;
      }
    }
  }

  void fill_placeholder(const Node& node, TokenStream& out, Optional<std::size_t> iteration) {
    const Found& found = found_[node.slot];
    const std::size_t before = out.size();
    if (found.shared != nullptr) {
      append(out, *found.shared);
    } else {
      const Binding& b = *found.binding;
      switch (b.kind()) {
        case Binding::Kind::Stream:
          if (b.movable() && node.uses == 1) {
            append(out, std::move(b.movable_stream()));
          } else {
            append(out, b.stream());
          }
          break;
        // Each kind through push_back(TokenTree&&), which every stream
        // compiles anyway, rather than one emplace_back per kind.
        case Binding::Kind::Token:
          out.push_back(b.token());
          break;
        case Binding::Kind::Ident:
          out.push_back(TokenTree(b.ident()));
          break;
        case Binding::Kind::Literal:
          out.push_back(TokenTree(b.literal()));
          break;
        case Binding::Kind::Punct:
          out.push_back(TokenTree(b.punct()));
          break;
        case Binding::Kind::Group:
          out.push_back(TokenTree(b.group()));
          break;
        case Binding::Kind::List:
          if (!iteration) template_error(text_, "list #" + node.name + " is outside a repetition");
          if (b.movable() && node.uses == 2) {
            append(out, std::move(b.movable_list()[*iteration]));
          } else {
            append(out, b.list()[*iteration]);
          }
          break;
      }
    }
    // What follows a placeholder is the template's: the bound tokens' last
    // punctuation described their old neighbour and must not join it.
    if (out.size() > before) {
      if (auto* p = out.back().punct()) p->spacing = Spacing::Alone;
    }
  }

  void fill_repetition(const Node& node, TokenStream& out) {
    const std::size_t length = repetitions(node);
    for (std::size_t i = 0; i < length; ++i) {
      if (i > 0 && node.separated) out.push_back(TokenTree(node.separator));
      fill_into(node.children, out, i);
    }
  }

  // How often the repetition `node` repeats: the length of its lists.
  std::size_t repetitions(const Node& node) const {
    Optional<std::size_t> length;
    count_lists(node.children, length);
    if (!length) template_error(text_, "repetition iterates no list");
    return *length;
  }

  void count_lists(const List<Node>& nodes, Optional<std::size_t>& length) const {
    for (const Node& node : nodes) {
      if (node.kind == Node::Kind::Placeholder) {
        const Found& found = found_[node.slot];
        if (found.binding != nullptr && found.binding->kind() == Binding::Kind::List) {
          const std::size_t n = found.binding->list().size();
          if (length && *length != n) template_error(text_, "repeats lists of unequal length");
          length = n;
        }
      }
      count_lists(node.children, length);
    }
  }

  StringView text_;
  const Shared* shared_;
  std::initializer_list<Binding> bindings_;
  std::uint64_t used_ = 0;  // bit i: bindings_[i] was used
  // found_[slot]: where the name at that slot of the template was found;
  // only the template's own slots are written and read.
  Found found_[kMaxNames];
};

}  // namespace

Shared::Shared(std::initializer_list<Binding> bindings) {
  for (const Binding& b : bindings) {
    names_.push_back(b.name());
    switch (b.kind()) {
      case Binding::Kind::Stream:
        streams_.push_back(b.stream());
        break;
      case Binding::Kind::Token:
        streams_.push_back(to_tokens(b.token()));
        break;
      case Binding::Kind::Ident:
        streams_.push_back(to_tokens(b.ident()));
        break;
      case Binding::Kind::Literal:
        streams_.push_back(to_tokens(b.literal()));
        break;
      case Binding::Kind::Punct:
        streams_.push_back(to_tokens(b.punct()));
        break;
      case Binding::Kind::Group:
        streams_.push_back(to_tokens(b.group()));
        break;
      case Binding::Kind::List:
        throw InternalError("shared binding #" + String(b.name()) + " is a list");
    }
  }
}

const TokenStream* Shared::find(StringView name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return &streams_[i];
  }
  return nullptr;
}

TokenStream quote(Template text, std::initializer_list<Binding> bindings) {
  return Filler(text.text(), nullptr, bindings).fill(compiled(text.text()));
}

TokenStream quote(Template text, const Shared& shared, std::initializer_list<Binding> bindings) {
  return Filler(text.text(), &shared, bindings).fill(compiled(text.text()));
}

TokenStream join_comma(List<TokenStream> elements) {
  TokenStream out;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (i > 0) out.emplace_back(Punct{',', Spacing::Alone, Span::call_site()});
    append(out, std::move(elements[i]));
  }
  return out;
}

TokenStream concat(List<TokenStream> elements) {
  TokenStream out;
  for (TokenStream& e : elements) {
    append(out, std::move(e));
  }
  return out;
}

}  // namespace vexil::syntax
