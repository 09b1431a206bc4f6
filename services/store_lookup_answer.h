#pragma once
// The store lookup's answer, read with care: it comes from outside the game. The first result's
// "trackId" (the store id, a number or a text) and "artworkUrl512" are what the promotion uses.

#include <cstddef>
#include <optional>
#include <string>

struct StoreLookupAnswer {
  enum class Kind {
    Unusable,  // not JSON, no "results" array, no results, or a result without the two fields
    One,
    Many,      // more than one result: the lookup did not name one app
  };
  Kind kind = Kind::Unusable;
  std::string trackId, artworkUrl512;
  std::string problem;  // why it is unusable

  // No answer naming one app comes near this; a larger one is refused unread.
  static constexpr size_t kMaxBytes = 1024 * 1024;

  static StoreLookupAnswer Read(const std::string& json);
  // The answer reduced to what the promotion reads (the results' count and the first result's
  // two fields), in the same form, for keeping; none when it is unusable.
  static std::optional<std::string> Compact(const std::string& json);
};
