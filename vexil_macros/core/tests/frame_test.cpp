/*
 * Tests the frame around the generators: encoded tokens go in, run_frame decodes and parses them,
 * calls a generator and encodes the answer. The point is which failures become an internal error
 * and which reach the user in their own words; both come back as a compile_error! item in a buffer
 * that decodes. Most tests call run_frame through output_of, with a real generator or a lambda
 * that fails on purpose, and the last one goes through the C interface, where a derive is chosen
 * by name.
 */
#include "frame.h"

#include <gtest/gtest.h>

#include <new>
#ifndef _WIN32
#include <pthread.h>
#endif
#include <string>

#include "base/error.h"
#include "base/list.h"
#include "derives.h"
#include "lib.h"
#include "syntax/quote.h"
#include "syntax/wire.h"
#include "test_support.h"

namespace vexil {
namespace {

using syntax::InputItem;
using syntax::TokenStream;

vexil::List<std::uint8_t> encoded(StringView source) { return syntax::encode(syntax::lex(source)); }

// What the compiler would be handed, as source text.
String output_of(Generator generate, const vexil::List<std::uint8_t>& input) {
  vexil::List<std::uint8_t> out = run_frame(generate, input.data(), input.size());
  // Decoding has to work after a failure as well, because the error itself is returned as an
  // encoded token stream.
  return syntax::to_source(syntax::decode(out.data(), out.size()));
}

String via_c_interface(StringView derive, const vexil::List<std::uint8_t>& input) {
  VexilBuffer buffer = vexil_expand(reinterpret_cast<const std::uint8_t*>(derive.data()),
                                    derive.size(), input.data(), input.size());
  // The text is built before the buffer is released, as buffer.data must not be read after
  // vexil_free. Each buffer from vexil_expand is handed back once.
  String text = syntax::to_source(syntax::decode(buffer.data, buffer.len));
  vexil_free(buffer);
  return text;
}

// Both kinds of failure start with compile_error!, so the phrase inside the message is what tells
// ours from the user's.
bool is_internal_error(const String& text) {
  return text.starts_with("::core::compile_error!") &&
         text.find("internal error in vexil") != String::npos;
}

TEST(Frame, EveryFailureOfOursBecomesTheInternalError) {
  const vexil::List<std::uint8_t> item = encoded("enum E { A }");
  struct Case {
    const char* name;
    Generator generate;
    vexil::List<std::uint8_t> input;
  };
  // The faults lie in the generator, in the tokens it returns, or in the input buffer. For the two
  // broken buffers the generator would return an empty stream without complaint, so the error can
  // come only from reading the input.
  const Case cases[] = {
      {"a generator throwing a logic error",
       [](const InputItem&) -> TokenStream { throw InternalError("broken invariant"); }, item},
      {"a generator throwing anything else", [](const InputItem&) -> TokenStream { throw 42; },
       item},
      {"memory exhaustion", [](const InputItem&) -> TokenStream { throw std::bad_alloc(); }, item},
      {"a template mistake", [](const InputItem&) { return syntax::quote("struct #missing;"); },
       item},
      {"a template that does not lex", [](const InputItem&) { return syntax::quote("fn f() {"); },
       item},
      {"an identifier the compiler would reject",
       [](const InputItem&) {
         return TokenStream{syntax::Ident{"not an ident", syntax::Span::call_site()}};
       },
       item},
      {"an identifier that is not even UTF-8",
       [](const InputItem&) {
         return TokenStream{syntax::Ident{"a\xFF", syntax::Span::call_site()}};
       },
       item},
      {"an undecodable buffer", [](const InputItem&) { return TokenStream{}; }, {0xFF, 0xFF, 0xFF}},
      {"a truncated buffer", [](const InputItem&) { return TokenStream{}; },
       vexil::List<std::uint8_t>(item.begin(), item.end() - 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(is_internal_error(output_of(c.generate, c.input)))
        << output_of(c.generate, c.input);
  }
}

// `$crate` reaches a derive only in an enum a `macro_rules!` wrote; copied
// from there it is the compiler's own token, made up it is our fault.
TEST(Frame, CrateOfAMacroPassesThroughOnlyFromTheInput) {
  syntax::SourceMap map;
  TokenStream tokens = syntax::lex("enum E<T: dollar_crate::Tr> { A(T) }", map);
  // The tokens before the name are `enum`, `E`, `<`, `T` and `:`, which puts it at index 5. The
  // check is fatal because replacing any other token would leave nothing to test.
  ASSERT_TRUE(tokens[5].is_ident("dollar_crate"));
  // The span of the lexed token is kept, so the identifier still counts as one that came with the
  // input.
  tokens[5] = syntax::TokenTree(syntax::Ident{"$crate", tokens[5].span()});
  const vexil::List<std::uint8_t> item = syntax::encode(tokens);
  // EnumIs repeats the enum's bounds in its impl header, which is how `$crate` gets from the input
  // into the output.
  String text = output_of(find_generator("EnumIs"), item);
  EXPECT_FALSE(is_internal_error(text)) << text;
  EXPECT_NE(text.find("$crate::Tr"), String::npos) << text;
  // The input is the same and still contains `$crate`, but that does not excuse an identifier the
  // generator makes itself with the call-site span.
  EXPECT_TRUE(is_internal_error(output_of(
      [](const InputItem&) {
        return TokenStream{syntax::Ident{"$crate", syntax::Span::call_site()}};
      },
      item)));
}

TEST(Frame, TheUsersErrorsAndOutputPassThrough) {
  const vexil::List<std::uint8_t> item = encoded("enum E { A }");
  EXPECT_EQ(output_of(
                [](const InputItem&) -> TokenStream {
                  throw syntax::Diagnostic(syntax::Span::call_site(), "bad attribute");
                },
                item),
            R"(::core::compile_error! { "bad attribute" })");
  // The generator receives the parsed item, and what it returns comes out unchanged.
  EXPECT_EQ(output_of([](const InputItem& i) { return TokenStream{i.name}; }, item), "E");
  // Input that is no item is the user's to fix, not an internal error.
  const vexil::List<std::uint8_t> junk = encoded("fn f() {}");
  // This generator cannot fail, so the error has to come from parsing the item before it is
  // called.
  String text = output_of([](const InputItem&) { return TokenStream{}; }, junk);
  EXPECT_TRUE(text.starts_with("::core::compile_error!")) << text;
  EXPECT_FALSE(is_internal_error(text)) << text;
}

// A derive that reports a mistake writes its whole output after the errors,
// as if the faulty part were absent, so that what it declares is there for
// the rest of the user's code; a check that ends the derive leaves only its
// error.
TEST(Frame, ReportedMistakesComeBeforeTheWholeOutput) {
  // The output without the errors, and the errors alone.
  const auto split = [](Generator generate, StringView faulty, StringView clean) {
    const String text = output_of(generate, encoded(faulty));
    const String expected = output_of(generate, encoded(clean));
    // If the clean source failed too, the suffix check below could compare two errors and prove
    // nothing about the output.
    EXPECT_EQ(expected.find("compile_error"), String::npos) << clean;
    EXPECT_TRUE(text.ends_with(expected)) << text;
    // What precedes the expected output, copied into a String because the view points into `text`,
    // which ends with this call.
    return String(StringView(text).substr(0, text.size() - expected.size()));
  };
  // The loop runs over the registry, so a derive added to kDerives is held to this rule too. The
  // source has one mistake on the enum and one on a variant, to catch derives that read just one
  // of the two.
  for (const Registration& r : kDerives) {
    // Every derive reads the variant's attributes or the enum's.
    const String errors =
        split(r.generate,
              R"(#[vexil(serialise_all = "snake_case")] enum E { A, #[vexil(to_sting = "a")] B })",
              "enum E { A, B }");
    EXPECT_TRUE(errors.starts_with("::core::compile_error!")) << r.derive << ": " << errors;
  }
  // A generator's own checks that carry on.
  struct Case {
    StringView derive, faulty, clean, error;
  };
  // `clean` spells out what takes the place of the faulty part. A `default` on a unit variant is
  // ignored, a second `default` variant drops out altogether, and a name that snake_case would
  // leave empty is used as written.
  const Case cases[] = {
      {"EnumString", "enum E { #[vexil(default)] A }", "enum E { A }", "Default only works"},
      {"Display", "enum E { #[vexil(default)] A }", "enum E { A }", "Default only works"},
      {"ToString", "enum E { #[vexil(default)] A }", "enum E { A }", "Default only works"},
      {"EnumString", "enum E { #[vexil(default)] A(String), #[vexil(default)] B(String) }",
       "enum E { #[vexil(default)] A(String) }", "Found multiple occurrences of vexil(default)"},
      {"Display", R"(#[vexil(serialize_all = "snake_case")] enum E { Ä, B })",
       R"(#[vexil(serialize_all = "snake_case")] enum E { #[vexil(to_string = "Ä")] Ä, B })",
       "leaves nothing of the name"},
      {"EnumDiscriminants", "enum E { #[vexil_discriminants()] A, B }", "enum E { A, B }",
       "expected a pass-through attribute"},
  };
  for (const Case& c : cases) {
    const String errors = split(find_generator(c.derive), c.faulty, c.clean);
    EXPECT_NE(errors.find(c.error), String::npos) << c.derive << ": " << errors;
  }
  // A check that ends the derive: the text must equal the one error, so neither output nor a
  // report on the misspelled `serialise_all` may come with it.
  const String text =
      output_of(find_generator("EnumCount"), encoded(R"(#[vexil(serialise_all = "x")] struct S;)"));
  EXPECT_EQ(text, R"(::core::compile_error! { "This macro only supports enums." })");
}

#ifndef _WIN32
// Runs `body` on a thread with a stack of `bytes`, as the bridge runs the
// core: token trees nest, and so do their destructors.
void on_large_stack(std::size_t bytes, void (*body)()) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, bytes);
  pthread_t thread;
  // `body` is a plain function pointer so that it fits the single void* argument of a thread; a
  // lambda passed here therefore cannot capture anything. A failed assertion leaves this helper
  // but not the calling test.
  ASSERT_EQ(pthread_create(
                &thread, &attr,
                [](void* f) -> void* {
                  reinterpret_cast<void (*)()>(f)();
                  return nullptr;
                },
                reinterpret_cast<void*>(body)),
            0);
  // Waits for the body, so that its expectations are recorded before the test ends.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

TEST(Frame, NestingBeyondTheLimitIsDeclinedInTheUsersWords) {
  // 256 << 20 bytes is 256 MiB, room for recursion over the nested groups.
  on_large_stack(std::size_t{256} << 20, [] {
    String source = "enum E { A(";
    // The braces of the enum and the field list of A add two groups, so the depth is kMaxDepth +
    // 2. Lexing and encoding this source happen in encoded(), ahead of run_frame, and have to get
    // through it for the limit to be tested.
    for (std::size_t i = 0; i < syntax::kMaxDepth; ++i) source += "(";
    source += "u8";
    for (std::size_t i = 0; i < syntax::kMaxDepth; ++i) source += ")";
    source += ") }";
    String text = output_of(find_generator("EnumCount"), encoded(source));
    EXPECT_TRUE(text.starts_with("::core::compile_error!")) << text.substr(0, 200);
    EXPECT_FALSE(is_internal_error(text)) << text.substr(0, 200);
    EXPECT_NE(text.find("nested more than"), String::npos) << text.substr(0, 200);
  });
}
#endif

TEST(Frame, DerivesAreFoundByName) {
  const vexil::List<std::uint8_t> item = encoded("enum E { A }");
  EXPECT_EQ(via_c_interface("EnumCount", item),
            "#[automatically_derived] impl ::vexil::EnumCount for E { const COUNT: "
            "::core::primitive::usize = 1usize; }");
  // An unknown derive name is our fault and not the user's, and the lookup is case-sensitive.
  EXPECT_TRUE(is_internal_error(via_c_interface("NoSuchDerive", item)));
  EXPECT_TRUE(is_internal_error(via_c_interface("enumcount", item)));
  // The empty name echoes the input, for the bridge's round trip.
  EXPECT_EQ(via_c_interface("", item), "enum E { A }");
  // Also fails if two entries share a name but not a generator, since a lookup by name can return
  // just one of them.
  for (const Registration& r : kDerives) {
    EXPECT_EQ(find_generator(r.derive), r.generate) << r.derive;
  }
}

}  // namespace
}  // namespace vexil
