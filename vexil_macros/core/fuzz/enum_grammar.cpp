/*
 * Turns arbitrary bytes into one enum item, encoded as wire records together with the facts needed
 * to check a derive's answer. `Choices` spends one byte per grammar decision, and `Writer` follows
 * the grammar, appending flat records while it remembers the declared generics and whether the
 * item should parse. `build_enum` runs `item`, then `disturb`, and only then walks the records to
 * number spans and fill the buffer, the source text and the lookup sets, so all of these describe
 * the same final token sequence. Nothing but the input bytes steers the result, so the same bytes
 * rebuild the same item.
 */
#include "enum_grammar.h"

#include <cstdlib>
#include <cstring>

namespace vexil::fuzz {
namespace {

// The fuzzer's bytes as a sequence of choices; 0 once they run out.
class Choices {
 public:
  // Keeps only the pointer, so the bytes must outlive this object and the `Writer` that refers to
  // it.
  Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // A choice in [0, n).
  unsigned pick(unsigned n) {
    // An exhausted read yields 0 and moves nothing. That makes `one_in(n)` false for every n above
    // 1, which is what ends the `while (c_.one_in(3))` attribute loops.
    if (at_ >= size_) return 0;
    // One byte per choice: byte 200 with n = 16 gives 8. `n` must not be 0, so callers test a list
    // for emptiness before picking from it, and above 256 the higher values could never be
    // reached.
    return data_[at_++] % n;
  }
  bool exhausted() const { return at_ >= size_; }
  // One chance in `n`.
  bool one_in(unsigned n) { return pick(n) == n - 1; }
  template <std::size_t N>
  const char* from(const char* const (&list)[N]) {
    // The lists must stay at 256 entries or fewer, or their tail is out of reach of a single byte.
    return list[pick(N)];
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// One token record before spans are given out.
struct Record {
  // `build_enum` writes the wire tags as its own numbers, so reordering these names does not
  // change the encoding, but a new kind needs a case there.
  enum Kind : std::uint8_t { Open, Close, Ident, Punct, Literal };
  explicit Record(Kind k, std::string t = {}) : kind(k), text(std::move(t)) {}
  Kind kind;
  std::string text;  // identifier or literal text
  char ch = 0;       // punctuation
  bool joint = false;
  std::uint8_t delimiter = 0;  // 0 ( ) 1 { } 2 [ ] 3 none
};

// These values go onto the wire as they are and also index `kOpen` and `kClose` in `build_enum`,
// so the numbers and those two tables have to change together.
constexpr std::uint8_t kParen = 0, kBrace = 1, kBracket = 2, kNone = 3;

// Identifier texts as the compiler may hand them over: plain, raw,
// keywords of some editions only, non-ASCII (in NFC, as the compiler
// normalises them). The first of each list is the plainest.
const char* const kVariantNames[] = {
    "A",     "B",     "Red",     "Green",    "XMLParser", "MyVariant2",  "already_snake",
    "V10",   "A_2",   "_2",      "IPv4Addr", "Xml2Json",  "r#match",     "r#type",
    "r#fn",  "r#gen", "r#async", "r#try",    "r#Struct",  "gen",         "async",
    "try",   "dyn",   "await",   "union",    "default",   "macro_rules", "日本",
    "Été",   "Ωmega", "café",    "Straße",   "ǅemal",     "Ñandú",       "a٣",
    "x̃",     "Some",  "None",    "Ok",       "Err",       "Option",      "Iter",
    "Table", "Match", "Self_",   "é",        "ß",         "ΣΑΣ",         "ı",
};

const char* const kNames[] = {
    "T",      "U",    "x",      "range",   "r#type", "gen", "async", "try",
    "dyn",    "日本", "value",  "r#loop",  "Été",    "a٣",  "self_", "N",
    "Option", "Some", "String", "r#async", "union",  "f",   "E",     "K",
};

// Stored without the apostrophe, which `Writer::lifetime` adds as a punctuation record of its own.
const char* const kLifetimes[] = {"a", "b", "_derivative_vexil", "static_", "日本", "r#gen"};

// Each entry is the literal's Rust spelling, quotes, prefix and suffix included, and is copied
// unchanged into the wire and the source. Byte strings, C strings, characters and numbers are
// mixed in on purpose of the grammar: an attribute value that is not a plain string is still valid
// token syntax, so the derive itself has to answer for it.
const char* const kStrings[] = {
    "\"x\"",
    "\"Red\"",
    "\"\"",
    "\"a b\"",
    "\"é\"",
    "\"日本\"",
    "\"{x}\"",
    "\"{{x}}\"",
    "\"p {range} q\"",
    "\"a\\\"b\"",
    "\"\\u{1F600}\"",
    "r\"raw\"",
    "r#\"a\"b\"#",
    "\"\\\\\"",
    "\"\\n\"",
    "\"p_\"",
    "\"kebab-case\"",
    "\"{}\"",
    "\"{0}\"",
    "\"a}b\"",
    "\"match\"",
    "\"r#match\"",
    "\"Red\"x",
    "b\"x\"",
    "c\"x\"",
    "'c'",
    "1",
    "\"\\x41\"",
    "\"A\\\n  B\"",
    "\"\\0\"",
    "br\"x\"",
    "br#\"x\"#",
    "cr\"x\"",
    "b'\\x7f'",
    "'\\u{10FFFF}'",
    "0.5f64",
    "1_2.3_4e-5",
    "0x_1f_u8",
    "\"\\u{e9}\"",
};

// Some entries spell one value in several ways: the plain, the raw and the `\x65` form of
// snake_case differ as token text but are equal once the literal is read.
const char* const kStyles[] = {
    "\"snake_case\"",
    "\"camelCase\"",
    "\"PascalCase\"",
    "\"kebab-case\"",
    "\"SCREAMING_SNAKE_CASE\"",
    "\"SCREAMING-KEBAB-CASE\"",
    "\"lowercase\"",
    "\"UPPERCASE\"",
    "\"title_case\"",
    "\"mixed_case\"",
    "\"Train-Case\"",
    "\"camel_case\"",
    "\"snek_case\"",
    "\"kebab_case\"",
    "\"shouty_snake_case\"",
    "\"shouty_snek_case\"",
    "r\"snake_case\"",
    "\"snake\"",
    "\"snak\\x65_case\"",
};

// The `-1` entry carries its sign inside a single literal record, while `discriminant` can also
// write a separate minus before a literal, so both token forms of a negative number occur.
const char* const kIntegers[] = {
    "0",
    "1",
    "7",
    "255",
    "0x1F",
    "0o7",
    "0b1010",
    "1_000",
    "3u8",
    "42i32",
    "340282366920938463463374607431768211455u128",
    "170141183460469231731687303715884105727i128",
    "-1",
    "9usize",
    "0xFFu8",
    "1e3",
    "b'a'",
    "'a'",
    "1.5",
    "2f32",
};

const char* const kReprs[] = {"u8",   "i8",    "u16",   "i32", "u64",        "u128",
                              "i128", "usize", "isize", "C",   "transparent"};

// Writes the records of one item and knows the scopes it is in.
class Writer {
 public:
  // Shares the caller's `Choices` by reference, so every production advances the same position and
  // the order of the picks decides what each byte means. Adding or moving a pick changes the item
  // that stored inputs produce.
  explicit Writer(Choices& c) : c_(c) {}

  // Groups are kept flat, as an Open record and a later Close. Each production has to close what
  // it opens, because the encoder pairs them with a stack.
  std::vector<Record> records;
  // These three lists grow only in `generics`, so anything written before it finds them empty and
  // falls back to fixed names. Duplicates are not filtered, and an item may declare one name
  // twice.
  std::vector<std::string> lifetimes;  // declared lifetime names
  std::vector<std::string> types;      // declared type parameters
  std::vector<std::string> consts;     // declared const parameters
  // Only ever goes from true to false. The enum target fails when an item marked true is refused
  // by `parse_item`, while false merely skips that check, so a production of doubtful syntax has
  // to clear it.
  bool parses = true;                  // the compiler parses the item

  void ident(std::string text) { records.push_back(Record(Record::Ident, std::move(text))); }
  void punct(char ch, bool joint = false) {
    Record r(Record::Punct);
    r.ch = ch;
    r.joint = joint;
    records.push_back(r);
  }
  // Several punctuation characters that read as one (`::`, `->`).
  void puncts(const char* chars) {
    // Every character but the last is joint: for `->` the minus is joint and the `>` is not, so
    // the next token stays separate.
    for (const char* p = chars; *p != 0; ++p) punct(*p, p[1] != 0);
  }
  void literal(std::string text) { records.push_back(Record(Record::Literal, std::move(text))); }
  void open(std::uint8_t delimiter) {
    Record r(Record::Open);
    r.delimiter = delimiter;
    records.push_back(r);
  }
  void close() { records.push_back(Record(Record::Close)); }
  void lifetime(const std::string& name) {
    // The apostrophe is joint to the identifier after it, the form in which a procedural macro
    // receives a lifetime, and it also makes the source text read `'a` rather than `' a`.
    punct('\'', true);
    ident(name);
  }
  // `$crate::«rest»`, as a path written in a `macro_rules!` arrives.
  void dollar_crate_path(const char* rest) {
    // One identifier record with the dollar sign in its text, not a `$` punctuation followed by
    // `crate`. `build_enum` recognises it by exactly this text.
    ident("$crate");
    puncts("::");
    ident(rest);
  }

  // A name from `list`, sometimes with a number after it.
  template <std::size_t N>
  std::string name(const char* const (&list)[N]) {
    std::string text = c_.from(list);
    // The digit is appended to the whole text, so `Red` may become `Red7` and `r#match` may become
    // `r#match4`, which is no longer a keyword behind the prefix.
    if (c_.one_in(4)) text += std::to_string(c_.pick(10));
    return text;
  }

  void string() { literal(c_.from(kStrings)); }

  void type(int depth) {
    // Beyond depth 2 the type is `u8` and no byte is read, which bounds the recursion. From
    // `type(0)` the levels 0, 1 and 2 choose freely, so nested pairs end in at most 8 leaves.
    const unsigned choice = depth > 2 ? 0 : c_.pick(16);
    switch (choice) {
      case 0:
        ident("u8");
        break;
      case 1:
        ident("String");
        break;
      case 2:
        if (!types.empty()) {
          ident(types[c_.pick(static_cast<unsigned>(types.size()))]);
        } else {
          ident("u16");
        }
        break;
      case 3:
        punct('&');
        if (!lifetimes.empty()) {
          lifetime(lifetimes[c_.pick(static_cast<unsigned>(lifetimes.size()))]);
        } else {
          lifetime("static");
        }
        ident("str");
        break;
      case 4:
        puncts("::");
        ident("core");
        puncts("::");
        ident("option");
        puncts("::");
        ident("Option");
        punct('<');
        type(depth + 1);
        punct('>');
        break;
      case 5:
        dollar_crate_path(c_.one_in(2) ? "Ty" : "m");
        if (c_.one_in(2)) {
          puncts("::");
          ident("Ty");
        }
        break;
      case 6:
        open(kBracket);
        ident("u8");
        punct(';');
        if (!consts.empty()) {
          // The parameter may have been declared as `bool`. The item only has to parse, and types
          // are not checked here.
          ident(consts[c_.pick(static_cast<unsigned>(consts.size()))]);
        } else {
          literal("2");
        }
        close();
        break;
      case 7:
        // A type the compiler captured as a fragment (`$t:ty`).
        open(kNone);
        type(depth + 1);
        close();
        break;
      case 8:
        open(kParen);
        type(depth + 1);
        punct(',');
        type(depth + 1);
        close();
        break;
      case 9:
        ident("Vec");
        punct('<');
        type(depth + 1);
        punct('>');
        break;
      case 10:
        ident("Box");
        punct('<');
        ident("dyn");
        ident("Fn");
        open(kParen);
        close();
        puncts("->");
        ident("u8");
        punct('>');
        break;
      case 11:
        puncts("::");
        ident("core");
        puncts("::");
        ident("marker");
        puncts("::");
        ident("PhantomData");
        punct('<');
        type(depth + 1);
        punct('>');
        break;
      case 12:
        ident("fn");
        open(kParen);
        ident("u8");
        close();
        puncts("->");
        ident("u8");
        break;
      case 13:
        ident("r#gen");
        puncts("::");
        ident(name(kNames));
        break;
      case 14:
        // The name need not be declared anywhere, for the same reason: an unresolved path is still
        // valid syntax.
        ident(name(kNames));
        break;
      default:
        punct('<');
        type(depth + 1);
        ident("as");
        ident("Tr");
        punct('>');
        puncts("::");
        ident("Out");
        break;
    }
  }

  void bound() {
    switch (c_.pick(6)) {
      case 0:
        ident("Clone");
        break;
      case 1:
        punct('?');
        ident("Sized");
        break;
      case 2:
        dollar_crate_path("Tr");
        break;
      case 3:
        ident("Default");
        punct('+');
        puncts("::");
        ident("core");
        puncts("::");
        ident("fmt");
        puncts("::");
        ident("Debug");
        break;
      case 4:
        if (!lifetimes.empty()) {
          lifetime(lifetimes[0]);
        } else {
          ident("Copy");
        }
        break;
      default:
        ident("Into");
        punct('<');
        type(1);
        punct('>');
        break;
    }
  }

  void generics() {
    // A third of the byte values, and exhausted input, give an item without generics.
    if (c_.pick(3) == 0) return;
    punct('<');
    const unsigned n = 1 + c_.pick(4);
    for (unsigned i = 0; i < n; ++i) {
      if (i > 0) punct(',');
      switch (c_.pick(3)) {
        case 0: {
          const std::string l = c_.from(kLifetimes);
          lifetimes.push_back(l);
          lifetime(l);
          // The new lifetime is already in the list, so a size above 1 means that an earlier one
          // exists to serve as the bound. The first lifetime never gets one.
          if (lifetimes.size() > 1 && c_.one_in(2)) {
            punct(':');
            lifetime(lifetimes[0]);
          }
          break;
        }
        case 1: {
          const std::string t = name(kNames);
          ident(t);
          if (c_.one_in(2)) {
            punct(':');
            bound();
          }
          if (c_.one_in(4)) {
            punct('=');
            type(1);
          }
          // Added after the bound and the default are written, so a pick from `types` inside them
          // can reach earlier parameters only.
          types.push_back(t);
          break;
        }
        default: {
          const std::string k = name(kNames);
          ident("const");
          ident(k);
          punct(':');
          ident(c_.one_in(2) ? "usize" : "bool");
          if (c_.one_in(3)) {
            punct('=');
            if (c_.one_in(2)) {
              open(kBrace);
              literal("1");
              punct('+');
              literal("2");
              close();
            } else {
              literal("3");
            }
          }
          consts.push_back(k);
          break;
        }
      }
    }
    if (c_.one_in(4)) punct(',');
    punct('>');
  }

  void where_clause() {
    // Has to run after `generics`, which fills `types`. The emptiness test comes first, so an item
    // without type parameters spends no byte here and the pick below is never taken modulo 0.
    if (types.empty() || !c_.one_in(4)) return;
    ident("where");
    ident(types[c_.pick(static_cast<unsigned>(types.size()))]);
    punct(':');
    bound();
    if (c_.one_in(2)) punct(',');
  }

  // `#[«path»(«...»)]`: opens the attribute and its list.
  void attribute_open(const char* path) {
    punct('#');
    open(kBracket);
    ident(path);
    open(kParen);
  }
  void attribute_close() {
    close();
    close();
  }

  void doc() {
    punct('#');
    open(kBracket);
    ident("doc");
    punct('=');
    string();
    close();
  }

  void enum_attribute() {
    switch (c_.pick(12)) {
      case 0:
        attribute_open("vexil");
        ident("serialize_all");
        punct('=');
        literal(c_.from(kStyles));
        attribute_close();
        break;
      case 1:
        attribute_open("vexil");
        ident("ascii_case_insensitive");
        attribute_close();
        break;
      case 2:
        attribute_open("vexil");
        ident("prefix");
        punct('=');
        string();
        attribute_close();
        break;
      case 3:
        attribute_open("vexil");
        ident("use_phf");
        attribute_close();
        break;
      case 4:
        attribute_open("vexil");
        ident("crate");
        punct('=');
        // The braced list becomes a temporary array that lives until the end of the full
        // expression. The pointer returned from it refers to a string literal, so it stays valid.
        literal(c_.from({"\"::vexil\"", "\"vexil\"", "\"self::v\"", "\"$crate\"", "\"a b\""}));
        attribute_close();
        break;
      case 5:
        attribute_open("repr");
        ident(c_.from(kReprs));
        if (c_.one_in(3)) {
          punct(',');
          ident(c_.from(kReprs));
        }
        attribute_close();
        break;
      case 6:
        attribute_open("vexil_discriminants");
        switch (c_.pick(4)) {
          case 0:
            ident("derive");
            open(kParen);
            ident("Hash");
            punct(',');
            puncts("::");
            ident("core");
            puncts("::");
            ident("cmp");
            puncts("::");
            ident("Ord");
            close();
            break;
          case 1:
            ident("name");
            open(kParen);
            ident(name(kVariantNames));
            close();
            break;
          case 2:
            ident("vis");
            open(kParen);
            // Choice 0 leaves `vis()` empty, and the bare `crate` choice clears `parses` for the
            // whole item even though it stands inside an attribute here.
            visibility();
            close();
            break;
          default:
            ident("serde");
            open(kParen);
            ident("rename");
            punct('=');
            string();
            close();
            break;
        }
        attribute_close();
        break;
      case 7:
        doc();
        break;
      case 8:
        attribute_open("allow");
        ident("dead_code");
        attribute_close();
        break;
      case 9:
        // A malformed helper attribute.
        punct('#');
        open(kBracket);
        ident("vexil");
        // Gives `#[vexil = ...]`, `#[vexil(name)]` or a bare `#[vexil]`. All three are well-formed
        // attribute syntax, so `parses` stays true and a refusal has to come from the derive, not
        // from the item parser.
        if (c_.one_in(2)) {
          punct('=');
          string();
        } else if (c_.one_in(2)) {
          open(kParen);
          ident(name(kNames));
          close();
        }
        close();
        break;
      case 10:
        attribute_open("vexil");
        ident("serialize_all");
        punct('=');
        // A value the compiler captured as a fragment (`$s:literal`).
        open(kNone);
        literal(c_.from(kStyles));
        close();
        attribute_close();
        break;
      default:
        attribute_open("vexil");
        ident("prefix");
        punct('=');
        string();
        punct(',');
        ident("ascii_case_insensitive");
        attribute_close();
        break;
    }
  }

  void variant_attribute(bool has_fields) {
    switch (c_.pick(14)) {
      case 0:
      case 1:
        attribute_open("vexil");
        ident("serialize");
        punct('=');
        string();
        attribute_close();
        break;
      case 2:
        attribute_open("vexil");
        ident("to_string");
        punct('=');
        string();
        attribute_close();
        break;
      case 3:
        attribute_open("vexil");
        ident("disabled");
        attribute_close();
        break;
      case 4:
        attribute_open("vexil");
        // With fields this is `default` and reads no byte. Without fields one more pick decides,
        // and `default` comes up one time in four, so a unit variant marked that way stays the
        // rarer case.
        ident(has_fields || c_.one_in(4) ? "default" : "disabled");
        attribute_close();
        break;
      case 5:
        attribute_open("vexil");
        ident("default_with");
        punct('=');
        literal(c_.from({"\"make\"", "\"r#gen\"", "\"a::b\"", "\"\"", "\"1\"", "\"日本\""}));
        attribute_close();
        break;
      case 6:
        attribute_open("vexil");
        ident("ascii_case_insensitive");
        if (c_.one_in(2)) {
          punct('=');
          ident(c_.one_in(2) ? "true" : "false");
        }
        attribute_close();
        break;
      case 7:
        attribute_open("vexil");
        ident("message");
        punct('=');
        string();
        attribute_close();
        break;
      case 8:
        attribute_open("vexil");
        ident("detailed_message");
        punct('=');
        string();
        attribute_close();
        break;
      case 9:
        attribute_open("vexil");
        ident("props");
        open(kParen);
        ident(c_.from({"k", "type", "r#fn", "日本", "Key"}));
        punct('=');
        string();
        if (c_.one_in(2)) punct(',');
        close();
        attribute_close();
        break;
      case 10:
        doc();
        break;
      case 11:
        attribute_open("vexil_discriminants");
        ident("serde");
        open(kParen);
        ident("rename");
        punct('=');
        string();
        close();
        attribute_close();
        break;
      case 12:
        attribute_open("vexil");
        ident("serialize");
        punct('=');
        string();
        punct(',');
        ident("serialize");
        punct('=');
        string();
        attribute_close();
        break;
      default:
        attribute_open("allow");
        ident("unused");
        attribute_close();
        break;
    }
  }

  void visibility() {
    switch (c_.pick(7)) {
      case 0:
        break;
      case 1:
        ident("pub");
        break;
      case 2:
        ident("pub");
        open(kParen);
        ident("crate");
        close();
        break;
      case 3:
        ident("pub");
        open(kParen);
        ident("super");
        close();
        break;
      case 4:
        ident("pub");
        open(kParen);
        ident("in");
        ident("$crate");
        puncts("::");
        ident("m");
        close();
        break;
      case 5:
        // A visibility the compiler captured as a fragment (`$v:vis`).
        open(kNone);
        ident("pub");
        close();
        break;
      default:
        // The old `crate` visibility, which the compiler no longer parses.
        ident("crate");
        // Skips the must-parse check for this item, but the derives still run on it.
        parses = false;
        break;
    }
  }

  void discriminant() {
    punct('=');
    switch (c_.pick(8)) {
      case 0:
      case 1:
        literal(c_.from(kIntegers));
        break;
      case 2:
        punct('-');
        literal(c_.from(kIntegers));
        break;
      case 3:
        dollar_crate_path("C");
        break;
      case 4:
        // Plain identifiers that nothing in the item declares, so the derive meets a discriminant
        // it cannot evaluate from the tokens alone.
        ident(c_.one_in(2) ? "X_DISCRIMINANT" : "A_DISCRIMINANT");
        break;
      case 5:
        open(kBrace);
        literal("1");
        puncts("<<");
        literal("3");
        close();
        break;
      case 6:
        // An expression the compiler captured as a fragment (`$e:expr`).
        open(kNone);
        literal(c_.from(kIntegers));
        close();
        break;
      default:
        open(kParen);
        literal("2");
        punct('+');
        ident(c_.one_in(2) ? "N" : "u8");
        puncts("::");
        ident("MAX");
        close();
        break;
    }
  }

  void variant() {
    // Chosen before the attributes because `variant_attribute` depends on whether there are
    // fields, although the shape is written after them.
    const unsigned shape = c_.pick(3);  // unit, tuple, struct
    while (c_.one_in(3)) variant_attribute(shape != 0);
    ident(name(kVariantNames));
    if (shape == 1) {
      open(kParen);
      const unsigned n = c_.pick(4);
      for (unsigned i = 0; i < n; ++i) {
        if (i > 0) punct(',');
        if (c_.one_in(6)) doc();
        type(0);
      }
      // The comma needs a field before it, since `(,)` does not parse. The braces below and the
      // variant list in `item` keep the same rule.
      if (n > 0 && c_.one_in(4)) punct(',');
      close();
    } else if (shape == 2) {
      open(kBrace);
      const unsigned n = c_.pick(4);
      for (unsigned i = 0; i < n; ++i) {
        if (i > 0) punct(',');
        if (c_.one_in(6)) {
          attribute_open("vexil");
          ident("default_with");
          punct('=');
          literal(c_.from({"\"make\"", "\"r#gen\"", "\"a::b\""}));
          attribute_close();
        }
        if (c_.one_in(8)) ident("pub");
        ident(name(kNames));
        punct(':');
        type(0);
      }
      if (n > 0 && c_.one_in(4)) punct(',');
      close();
    }
    // Written after any shape, so tuple and struct variants can carry a discriminant too.
    if (c_.one_in(4)) discriminant();
  }

  void item() {
    while (c_.one_in(3)) enum_attribute();
    visibility();
    // Now and then not an enum: every derive must refuse those well.
    if (c_.one_in(32)) {
      // A struct or union with the body of an enum.
      ident(c_.one_in(2) ? "struct" : "union");
      // The keyword no longer fits a body of variants, so the item is exempt from the must-parse
      // check.
      parses = false;
    } else {
      ident("enum");
    }
    ident(name(kVariantNames));
    generics();
    where_clause();
    open(kBrace);
    // How many variants: a few, dozens, hundreds, or as many as the bytes
    // allow (a few dozen per kilobyte of input).
    const unsigned size_class = c_.pick(4);
    // At most one more byte is read. The classes give 0 to 3 variants, 0 to 63, or multiples of 4
    // up to 1020; a byte of 100 in the third class means 400. If the input ends before that count
    // is reached, the remaining variants all come out as a unit `A`.
    const std::size_t count = size_class == 0   ? c_.pick(4)
                              : size_class == 1 ? c_.pick(64)
                              : size_class == 2 ? c_.pick(256) * 4
                                                : SIZE_MAX;
    std::size_t i = 0;
    // The last class has no real count and stops when the bytes do. Each variant reads at least
    // its shape byte, so the loop ends. Nothing is left for `disturb` then, so items of this class
    // are never disturbed.
    for (; i < count && !(size_class == 3 && c_.exhausted()); ++i) {
      if (i > 0) punct(',');
      variant();
    }
    if (i > 0 && c_.one_in(3)) punct(',');
    close();
  }

  // Now and then a token too many or too few: the parser's errors.
  void disturb() {
    if (!c_.one_in(16) || records.empty()) return;
    // One byte picks the position, so only the first 256 records can be hit.
    const std::size_t at =
        c_.pick(static_cast<unsigned>(records.size() < 256 ? records.size() : 256));
    if (c_.one_in(2)) {
      // Removing half of a group would break the pairing that the encoder's stack needs. When a
      // delimiter is picked, nothing changes and `parses` keeps its value.
      if (records[at].kind != Record::Open && records[at].kind != Record::Close) {
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(at));
        parses = false;
      }
    } else {
      static const char kPuncts[] = "=<>!~+-*/%^&|@.,;:#$?'";
      Record r(Record::Punct);
      // The array size includes the terminating zero, and the minus 1 keeps it from being picked.
      r.ch = kPuncts[c_.pick(sizeof kPuncts - 1)];
      records.insert(records.begin() + static_cast<std::ptrdiff_t>(at), r);
      parses = false;
    }
  }

 private:
  Choices& c_;
};

// Copies the bytes in the machine's own order: on a little-endian host 1 becomes 01 00 00 00.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  std::uint8_t bytes[4];
  std::memcpy(bytes, &v, 4);
  out.insert(out.end(), bytes, bytes + 4);
}

// The length counts UTF-8 bytes, not characters, so `日本` is written with length 6. There is no
// terminator.
void put_text(std::vector<std::uint8_t>& out, const std::string& text) {
  put_u32(out, static_cast<std::uint32_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

// With empty input every choice is 0 and the source is `enum A { }`: spans 1 and 2 go to the two
// identifiers, 3 to 5 to the brace group, and the buffer is 13 + 10 + 14 + 1 = 38 bytes long.
EnumInput build_enum(const std::uint8_t* data, std::size_t size) {
  Choices choices(data, size);
  Writer w(choices);
  w.item();
  w.disturb();

  EnumInput in;
  in.parses = w.parses;
  // Numbering starts at 1 and no number is reused, so 0 never belongs to the input and a span
  // identifies exactly one record.
  std::uint32_t next_span = 1;
  auto span = [&] {
    // Registers the number and writes it to the wire in one step, so the set and the buffer cannot
    // drift apart. It has to be called at the exact place in the record where the span belongs.
    in.spans.insert(next_span);
    put_u32(in.wire, next_span);
    return next_span++;
  };
  // A Close record does not say which delimiter it ends, so the source text takes it from this
  // stack. `back()` relies on the records being balanced.
  std::vector<std::uint8_t> open_delimiters;
  static const char* const kOpen[] = {"(", "{", "[", "/*(*/"};
  static const char* const kClose[] = {")", "}", "]", "/*)*/"};
  bool glue = false;  // the previous punctuation was joint
  for (const Record& r : w.records) {
    // A space separates all tokens except after joint punctuation, so `::` and `'a` stay whole.
    // The flag is cleared at once and therefore affects only the very next record.
    if (!glue && !in.source.empty()) in.source += ' ';
    glue = false;
    switch (r.kind) {
      case Record::Open:
        in.wire.push_back(0);
        in.wire.push_back(r.delimiter);
        // A group takes three consecutive spans, all written with its opening; the closing record
        // is a bare tag.
        span(), span(), span();
        open_delimiters.push_back(r.delimiter);
        in.source += kOpen[r.delimiter];
        break;
      case Record::Close:
        in.wire.push_back(1);
        in.source += kClose[open_delimiters.back()];
        open_delimiters.pop_back();
        break;
      case Record::Ident: {
        in.wire.push_back(2);
        const std::uint32_t s = span();
        put_text(in.wire, r.text);
        // Only identifier records count. The string literal `"$crate"` that an attribute may hold
        // does not enter this set.
        if (r.text == "$crate") in.dollar_crate.insert(s);
        in.idents.add(r.text, syntax::Span{s});
        in.source += r.text;
        break;
      }
      case Record::Punct:
        in.wire.push_back(3);
        span();
        in.wire.push_back(static_cast<std::uint8_t>(r.ch));
        in.wire.push_back(r.joint ? 1 : 0);
        in.source += r.ch;
        glue = r.joint;
        break;
      case Record::Literal:
        in.wire.push_back(4);
        span();
        put_text(in.wire, r.text);
        in.idents.add_literal(r.text);
        in.source += r.text;
        break;
    }
  }
  return in;
}

}  // namespace vexil::fuzz
