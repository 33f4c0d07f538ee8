// The core's time per output token: one enum of 10, 100, 1,000 and 10,000
// unit variants, lexed as the compiler would hand it over and encoded in the
// wire format, then run through every derive, each phase
// timed on its own (wire decode, parse and generate, wire encode) and the
// whole frame as the C function runs it. Output tokens are counted in the
// encoded output, every token tree at every depth. Each figure is the median
// of repeated runs; it prints one line per size, summed over the derives.
//
// Then the string derives, one by one, on one enum of 20 variants with the
// attributes of the string-heavy crate of scripts/bench-expand.sh, with
// parsing timed apart from generating.
//
// Usage: vexil_core_bench [MIN_SECONDS_PER_FIGURE] [attributes]
// (default 0.3 s; `attributes` runs only the second part, for profiling)
// VEXIL_DEBUG must be unset, or the frame prints every expansion.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/list.h"
#include "derives.h"
#include "frame.h"
#include "syntax/diagnostic.h"
#include "syntax/item.h"
#include "syntax/lex.h"
#include "syntax/wire.h"

namespace {

using vexil::syntax::Diagnostic;
using vexil::syntax::TokenStream;
using Clock = std::chrono::steady_clock;

// Variant names from syllables, varied in length like real ones, made
// unique by their index.
std::string enum_source(std::size_t variants) {
  static const char* const kSyllables[] = {"ba", "ce", "di", "fo", "gu", "ha", "ke", "li",
                                           "mo", "nu", "pa", "re", "si", "to", "vu", "za"};
  std::string text = "#[allow(dead_code)]\npub enum Big {\n";
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  for (std::size_t i = 0; i < variants; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    std::string name = "V";
    for (std::uint64_t k = 0, n = 1 + state % 4; k < n; ++k) {
      name += kSyllables[(state >> (8 * k + 8)) % 16];
    }
    text += "    " + name + std::to_string(i) + ",\n";
  }
  return text + "}\n";
}

// One enum of the attributes layout of scripts/bench-expand.sh: 20
// variants, each with the attributes that layout gives it, the enum with a
// case style and `ascii_case_insensitive`.
std::string attribute_enum_source() {
  std::string text =
      "#[vexil(serialize_all = \"kebab-case\")]\n#[vexil(ascii_case_insensitive)]\n"
      "#[derive(Clone, Copy, Debug, PartialEq)]\npub enum Enum1 {\n";
  for (int v = 1; v <= 20; ++v) {
    const std::string n = std::to_string(v);
    switch (v % 4) {
      case 0:
        text += "    #[vexil(serialize = \"v1_" + n + "\", serialize = \"alias 1." + n + "\")]\n";
        break;
      case 1:
        text += "    #[vexil(to_string = \"Variant " + n + " of 1\", message = \"the variant " + n +
                "\")]\n";
        break;
      case 2:
        text += "    #[vexil(message = \"m" + n + "\", detailed_message = \"in detail " + n +
                "\", props(code = \"c" + n + "\", kind = \"k\"))]\n";
        break;
      default:
        text += "    #[vexil(serialize = \"s" + n +
                "\", ascii_case_insensitive = false, props(code = \"d" + n + "\"))]\n";
    }
    text += "    Variant1x" + n + ",\n";
  }
  return text + "}\n";
}

// Token trees in an encoded buffer, at every depth (see syntax/wire.h).
std::size_t count_tokens(const vexil::List<std::uint8_t>& wire) {
  std::size_t count = 0;
  std::size_t i = 0;
  auto u32_at = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = v << 8 | wire[at + static_cast<std::size_t>(k)];
    return v;
  };
  while (i < wire.size()) {
    switch (wire[i]) {
      case 0:
        i += 1 + 1 + 12;
        ++count;
        break;
      case 1:
        i += 1;
        break;
      case 2:
      case 4:
        i += 1 + 4 + 4 + u32_at(i + 5);
        ++count;
        break;
      case 3:
        i += 1 + 4 + 2;
        ++count;
        break;
      default:
        std::fprintf(stderr, "bad wire tag %u\n", wire[i]);
        std::exit(1);
    }
  }
  return count;
}

double median(vexil::List<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct Figures {
  double decode = 0, parse = 0, generate = 0, encode = 0, frame = 0;  // seconds
  std::size_t tokens = 0;
};

// One derive on one input: the medians of its phases over repeated runs.
Figures measure(vexil::Generator generate, const vexil::List<std::uint8_t>& input,
                double min_seconds) {
  vexil::List<double> decode, parse, work, encode, frame;
  Figures f;
  const auto start = Clock::now();
  auto seconds = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
  };
  while (decode.size() < 3 || seconds(start, Clock::now()) < min_seconds) {
    auto t0 = Clock::now();
    TokenStream tokens = vexil::syntax::decode(input.data(), input.size());
    auto t1 = Clock::now();
    const vexil::syntax::InputItem item = vexil::syntax::parse_item(tokens);
    auto t1p = Clock::now();
    TokenStream output = generate(item);
    auto t2 = Clock::now();
    vexil::List<std::uint8_t> wire = vexil::syntax::encode(output);
    auto t3 = Clock::now();
    vexil::List<std::uint8_t> whole = vexil::run_frame(generate, input.data(), input.size());
    auto t4 = Clock::now();
    decode.push_back(seconds(t0, t1));
    parse.push_back(seconds(t1, t1p));
    work.push_back(seconds(t1p, t2));
    encode.push_back(seconds(t2, t3));
    frame.push_back(seconds(t3, t4));
    if (f.tokens == 0) f.tokens = count_tokens(wire);
  }
  f.decode = median(decode);
  f.parse = median(parse);
  f.generate = median(work);
  f.encode = median(encode);
  f.frame = median(frame);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  const double min_seconds = argc > 1 ? std::atof(argv[1]) : 0.3;
  if (std::getenv("VEXIL_DEBUG") != nullptr) {
    std::fprintf(stderr, "unset VEXIL_DEBUG first: the frame would print every expansion\n");
    return 1;
  }

  vexil::List<std::pair<std::string_view, vexil::Generator>> derives;
  // Every derive but the deprecated alias of VariantNames, which runs the
  // same generator under another name.
  for (const vexil::Registration& r : vexil::kDerives) {
    if (r.derive == "EnumVariantNames") continue;
    derives.emplace_back(std::string_view(r.derive.data(), r.derive.size()), r.generate);
  }
  std::printf("derives run:");
  for (const auto& d : derives)
    std::printf(" %.*s", static_cast<int>(d.first.size()), d.first.data());
  std::printf("\n\n");
  std::printf("%9s %11s %10s %10s %10s %10s   %s\n", "variants", "out tokens", "decode",
              "parse+gen", "encode", "frame", "per output token: parse+gen / wire / frame");

  const bool only_attributes = argc > 2 && std::string_view(argv[2]) == "attributes";
  for (std::size_t variants : {10, 100, 1000, 10000}) {
    if (only_attributes) break;
    vexil::syntax::SourceMap map;
    const vexil::List<std::uint8_t> input =
        vexil::syntax::encode(vexil::syntax::lex(enum_source(variants), map));
    Figures sum;
    for (const auto& d : derives) {
      const Figures f = measure(d.second, input, min_seconds / static_cast<double>(derives.size()));
      sum.decode += f.decode;
      sum.generate += f.parse + f.generate;
      sum.encode += f.encode;
      sum.frame += f.frame;
      sum.tokens += f.tokens;
    }
    const double per = 1e9 / static_cast<double>(sum.tokens);
    std::printf("%9zu %11zu %8.3f ms %7.3f ms %7.3f ms %7.3f ms   %7.1f ns / %5.1f ns / %7.1f ns\n",
                variants, sum.tokens, sum.decode * 1e3, sum.generate * 1e3, sum.encode * 1e3,
                sum.frame * 1e3, sum.generate * per, (sum.decode + sum.encode) * per,
                sum.frame * per);
  }

  // The string derives of an odd enum of the attributes layout, each on its
  // own: what one derive call of that crate costs in the core.
  const char* const kStringDerives[] = {"EnumString",  "AsRefStr",    "IntoStaticStr",
                                        "AsStaticStr", "EnumMessage", "EnumProperty",
                                        "Display",     "VariantNames"};
  std::printf(
      "\none enum of the attributes layout (20 variants with attributes), per derive call\n");
  std::printf("%14s %11s %10s %10s %10s %10s %10s\n", "derive", "out tokens", "decode", "parse",
              "generate", "encode", "frame");
  vexil::syntax::SourceMap map;
  const vexil::List<std::uint8_t> input =
      vexil::syntax::encode(vexil::syntax::lex(attribute_enum_source(), map));
  Figures sum;
  for (const char* name : kStringDerives) {
    const Figures f = measure(vexil::find_generator(name), input, min_seconds / 8);
    std::printf("%14s %11zu %7.1f us %7.1f us %7.1f us %7.1f us %7.1f us\n", name, f.tokens,
                f.decode * 1e6, f.parse * 1e6, f.generate * 1e6, f.encode * 1e6, f.frame * 1e6);
    sum.decode += f.decode;
    sum.parse += f.parse;
    sum.generate += f.generate;
    sum.encode += f.encode;
    sum.frame += f.frame;
    sum.tokens += f.tokens;
  }
  std::printf("%14s %11zu %7.1f us %7.1f us %7.1f us %7.1f us %7.1f us\n", "all eight", sum.tokens,
              sum.decode * 1e6, sum.parse * 1e6, sum.generate * 1e6, sum.encode * 1e6,
              sum.frame * 1e6);
  return 0;
}
