/*
 * Looks up the text for a term's key through Application, anew on each call.
 */
#include "engine/content/term.h"

#include "engine/application.h"

namespace orvell {

const std::string& Term::Text() const { return Application::Translate(key); }

}  // namespace orvell
