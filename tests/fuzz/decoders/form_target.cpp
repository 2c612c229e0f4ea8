// Form bodies and queries, as any client may send them to the server.

#include "base/form.h"
#include "fuzz/target.h"

fuzz::Misses fuzz::play(std::string_view input) {
  const base::Form form = base::Form::parse(input);
  // Whatever was read is written so that it reads the same again.
  fuzz::require(base::Form::parse(form.encode()).fields() == form.fields(), "a parsed form encodes to itself");
  return {};
}
