// Writes seeds for wire_fuzz: each Rust file given is lexed with numbered
// spans and encoded, behind a first byte that picks a derive (the files take
// the derives in turn).
//
//   wire_seeds OUT_DIR FILE...
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "base/list.h"
#include "checks.h"
#include "syntax/diagnostic.h"
#include "syntax/lex.h"
#include "syntax/wire.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR FILE...\n", argv[0]);
    return 2;
  }
  const std::string out_dir = argv[1];
  int written = 0;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    vexil::List<std::uint8_t> bytes;
    try {
      vexil::syntax::SourceMap map;
      bytes = vexil::syntax::encode(vexil::syntax::lex(text, map));
    } catch (const vexil::syntax::Diagnostic&) {
      continue;  // a seed for the lexer's errors
    }
    bytes.insert(bytes.begin(),
                 static_cast<std::uint8_t>(i % (std::size(vexil::fuzz::kDerives) + 1)));
    std::ofstream out(out_dir + "/seed-" + std::to_string(i - 1), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    ++written;
  }
  std::printf("%d wire seeds in %s\n", written, out_dir.c_str());
  return 0;
}
