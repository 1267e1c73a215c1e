#pragma once

#include <string>

namespace orvell {

/// A field that names a text of `content/text/`.
struct Term {
  std::string key;

  const std::string& Text() const;
};

}  // namespace orvell
