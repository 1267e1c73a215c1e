/*
 * Reads a set of skill flags from a list of names by joining their bits, so a repeated name
 * changes nothing.
 */
#include "foundation/records/enumerations.h"

#include "engine/content/fields.h"

namespace orvell {

void ReadValue(const FieldSource& source, EskillFlags& flags) {
  flags = {};
  for (const ContentNode& item : source.node.Items()) {
    const std::optional<EskillFlags> flag = ParseSkillFlag(item.Text());
    if (!flag) item.Fail("'" + item.text + "' is no EskillFlags");
    flags = flags | *flag;
  }
}

}  // namespace orvell
