// The known name nearest to a misspelt one, for "did you mean" hints.
#pragma once

#include "base/optional.h"
#include "base/str.h"

namespace vexil::helpers {

// The candidate nearest to `word` by edit distance (insertions, deletions,
// substitutions and swaps of two neighbours; a difference of ASCII case
// alone counts half), when it is near enough to be what was meant: at most
// a third of the longer of the two, and at least one edit is always
// allowed. The first of equally near candidates wins; `word` itself is
// never offered.
template <class Candidates, class Text>
Optional<StringView> near_name(StringView word, const Candidates& candidates, Text text_of);

// " (did you mean `«name»`?)" for the nearest candidate, or "".
String did_you_mean(const Optional<StringView>& name);

// The edit distance behind near_name, in half edits.
std::size_t edit_distance_halves(StringView a, StringView b);

template <class Candidates, class Text>
Optional<StringView> near_name(StringView word, const Candidates& candidates, Text text_of) {
  Optional<StringView> best;
  std::size_t best_distance = 0;
  for (const auto& candidate : candidates) {
    const StringView name = text_of(candidate);
    if (name == word) continue;
    const std::size_t longer = name.size() > word.size() ? name.size() : word.size();
    const std::size_t allowed = longer / 3 > 1 ? longer / 3 : 1;
    const std::size_t distance = edit_distance_halves(word, name);
    if (distance > 2 * allowed) continue;
    if (!best || distance < best_distance) {
      best = name;
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace vexil::helpers
