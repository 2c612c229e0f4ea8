#pragma once

#include <string>

#include "art/formula.h"
#include "art/library.h"

namespace art {

// The values that `data-each` gives an element: one set for each copy of it.
std::vector<Variables> copiesOf(Element element, const Variables& outer);

// Plain SVG for one element and all that it refers to, with the formulas worked out. Since it holds nothing else, it
// changes only when the picture does.
std::string extract(const Library& library, Element element, const Variables& variables);

}  // namespace art
