/*
 * Turns a failed condition, or a text or template name that the content lacks, into a failure
 * reported at the node where the checked thing is defined.
 */
#include "engine/content/checks.h"

#include <fmt/core.h>

#include "engine/content/content.h"

namespace orvell {

void Checks::That(bool holds, std::string_view otherwise) const {
  if (!holds) where.Fail(otherwise);
}

void Checks::NeedsText(std::string_view term) const {
  That(content.FindText(term) != nullptr, fmt::format("there is no text '{}'", term));
}

void Checks::NeedsTemplate(std::string_view name) const {
  That(content.FindTemplate(name) != nullptr, fmt::format("there is no template '{}'", name));
}

}  // namespace orvell
