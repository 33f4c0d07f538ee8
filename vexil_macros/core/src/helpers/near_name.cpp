#include "helpers/near_name.h"

#include "base/list.h"

namespace vexil::helpers {
namespace {

char ascii_folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::size_t edit_distance_halves(StringView a, StringView b) {
  // Three rows of the table: two back (for swaps), one back, this one.
  const std::size_t width = b.size() + 1;
  List<std::size_t> before(width, 0), previous(width, 0), row(width, 0);
  for (std::size_t j = 0; j < width; ++j) previous[j] = 2 * j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = 2 * i;
    for (std::size_t j = 1; j < width; ++j) {
      const char x = a[i - 1];
      const char y = b[j - 1];
      const std::size_t change = x == y ? 0 : ascii_folded(x) == ascii_folded(y) ? 1 : 2;
      std::size_t best = previous[j - 1] + change;
      if (previous[j] + 2 < best) best = previous[j] + 2;
      if (row[j - 1] + 2 < best) best = row[j - 1] + 2;
      if (i > 1 && j > 1 && x == b[j - 2] && a[i - 2] == y && x != y && before[j - 2] + 2 < best) {
        best = before[j - 2] + 2;
      }
      row[j] = best;
    }
    before = previous;
    previous = row;
  }
  return previous[b.size()];
}

String did_you_mean(const Optional<StringView>& name) {
  if (!name) return "";
  return " (did you mean `" + String(*name) + "`?)";
}

}  // namespace vexil::helpers
