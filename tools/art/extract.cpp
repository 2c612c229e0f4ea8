/*
 * Writes one element of a library out as SVG that stands alone. It walks the element recursively,
 * working out formulas in text and attributes and repeating children as their variables ask. Each
 * reference met on the way is written into a shared list of definitions and replaced by a new id.
 * The style rules join only if some element written had a class.
 */
#include "art/extract.h"

#include <stdexcept>

#include <fmt/core.h>

namespace art {
namespace {

// Bounds how deeply definitions may nest, so that a circle of references ends in an error and not
// in a stack overflow.
constexpr int kDeepestReference = 40;

std::string escaped(std::string_view text) {
  std::string result;
  for (const char c : text) {
    // Character references serve for text and quoted attributes alike: '<' becomes "&#60;".
    result += c == '<' || c == '&' || c == '"' ? fmt::format("&#{};", static_cast<int>(c)) : std::string(1, c);
  }
  return result;
}

class Extractor {
 public:
  explicit Extractor(const Library& library) : library_(library) {}

  std::string document(Element element, const Variables& variables) {
    // The body comes first, since writing it sets styled_ and fills definitions_. The styles may
    // add definitions too, so the whole is put together last.
    const std::string body = markup(element, variables);
    const std::string styles = styled_ ? stylesFor(element) : "";
    return fmt::format("<style>{}</style><defs>{}</defs>{}", escaped(styles), definitions_, body);
  }

 private:
  // The style rules, with what they refer to defined like any other reference.
  std::string stylesFor(Element element) {
    constexpr std::string_view kReference = "url(#";
    std::string styles = library_.styles();
    for (auto at = styles.find(kReference); at != std::string::npos; at = styles.find(kReference, at + 1)) {
      const std::size_t start = at + kReference.size();
      const std::string id = styles.substr(start, styles.find(')', start) - start);
      // Replaces from the '#' on, as define returns its id with one: "url(#glow)" becomes
      // "url(#d0)". The search then goes on just past this match.
      styles.replace(start - 1, id.size() + 1, define(id, element, {}));
    }
    return styles;
  }

  std::string markup(Element element, const Variables& variables) {
    return fmt::format("<{0}{1}>{2}</{0}>", textOf(element->name), attributes(element, variables),
                       children(element, variables));
  }

  std::string attributes(Element element, const Variables& variables) {
    std::string result;
    for (const xmlAttr* each = element->properties; each; each = each->next) {
      const std::string name = textOf(each->name);
      // Ids are dropped because define gives out new ones, and a repeated element would repeat its
      // id. Attributes with an empty value have no child node and are left out.
      if (name == "id" || name.starts_with("data-") || !each->children) continue;
      styled_ |= name == "class";
      // Variables are put in before references are looked at, so a formula can choose what is
      // referred to.
      std::string value = substitute(textOf(each->children->content), variables);
      if (name == "href") value = define(value.substr(1), element, variables);
      if (value.starts_with("url(#")) {
        // Takes off "url(#" and ")", six characters in all: "url(#a)" has 7, which leaves "a".
        value = "url(" + define(value.substr(5, value.size() - 6), element, variables) + ")";
      }
      result += fmt::format(R"( {}="{}")", name, escaped(value));
    }
    return result;
  }

  std::string children(Element element, const Variables& variables) {
    std::string result;
    for (Element child = element->children; child; child = child->next) {
      // Text is repeated with its parent only; comments and other kinds of node fall away.
      if (child->type == XML_TEXT_NODE) result += escaped(substitute(textOf(child->content), variables));
      if (child->type != XML_ELEMENT_NODE) continue;
      for (const Variables& copy : copiesOf(child, variables)) result += markup(child, copy);
    }
    return result;
  }

  // Copies an element into the definitions under an id of its own, once for each way that the variables draw it.
  std::string define(const std::string& id, Element from, const Variables& variables) {
    if (++depth_ > kDeepestReference) throw std::runtime_error(id + " refers to itself");
    const Element element = library_.find(id, from);
    std::string text = markup(element, variables);
    --depth_;
    // Keyed by the markup before it has an id, so equal results share one definition, while one
    // gradient drawn in two colours gets two. The size is read before the insertion, so ids start
    // at d0. Inner references were defined during markup, and their ids are already part of the
    // key.
    const auto [entry, isNew] = ids_.try_emplace(text, fmt::format("d{}", ids_.size()));
    // The id goes in right after "<" and the element's name.
    if (isNew) definitions_ += text.insert(1 + textOf(element->name).size(), fmt::format(R"( id="{}")", entry->second));
    return "#" + entry->second;
  }

  const Library& library_;
  std::map<std::string, std::string> ids_;
  std::string definitions_;
  int depth_ = 0;
  bool styled_ = false;
};

}  // namespace

std::vector<Variables> copiesOf(Element element, const Variables& outer) {
  return combinations(attribute(element, "data-each").value_or(""), outer);
}

std::string extract(const Library& library, Element element, const Variables& variables) {
  // A new Extractor for each call starts the ids at d0 again, so earlier extractions do not alter
  // the text.
  return Extractor(library).document(element, variables);
}

}  // namespace art
