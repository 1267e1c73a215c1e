/*
 * Converts YAML nodes to the basic field types and does the bookkeeping behind Fields. While
 * loading, Describe lists the members: Take notes each name, SetNeeded keeps track of the missing
 * ones, and Finish compares both with the map once Describe has returned. While copying, the same
 * Describe runs on the copy, without a source.
 */
#include "engine/content/fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace orvell {
namespace {

template <class T, class... Options>
bool ParseWhole(std::string_view text, T& value, Options... options) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, options...);
  // Text left over counts as failure: for an int, 3.5 stops at the point and is refused. A number
  // out of range sets error.
  return error == std::errc() && end == text.end();
}

template <class T>
void ReadNumber(const ContentNode& node, T& value) {
  // from_chars accepts inf and nan for floating types, so isfinite has to turn them away.
  if (!ParseWhole(node.Text(), value) || !std::isfinite(value)) {
    node.Fail(fmt::format("'{}' is not a {}number", node.text, std::is_integral_v<T> ? "whole " : ""));
  }
}

}  // namespace

void ReadValue(const FieldSource& source, bool& value) {
  value = source.node.Text() == "true";
  if (!value && source.node.text != "false") source.node.Fail("true or false is expected here");
}

void ReadValue(const FieldSource& source, int& value) { ReadNumber(source.node, value); }
void ReadValue(const FieldSource& source, std::int64_t& value) { ReadNumber(source.node, value); }
void ReadValue(const FieldSource& source, float& value) { ReadNumber(source.node, value); }
void ReadValue(const FieldSource& source, double& value) { ReadNumber(source.node, value); }
void ReadValue(const FieldSource& source, std::string& value) { value = source.node.Text(); }

void ReadValue(const FieldSource& source, Vec2& value) {
  std::array<float, 2> pair{};
  if (source.node.kind == ContentNode::Kind::Scalar) {
    ReadNumber(source.node, pair[0]);
    pair[1] = pair[0];
  } else {
    ReadValue(source, pair);
  }
  value = {pair[0], pair[1]};
}

void ReadValue(const FieldSource& source, Color& value) {
  // Six digits get full alpha: ff8000 becomes ff8000ff, which gives red 1, green 128/255, blue 0
  // and alpha 1.
  const std::string digits = source.node.Text().size() == 6 ? source.node.text + "ff" : source.node.text;
  std::uint32_t bits = 0;
  if (digits.size() != 8 || !ParseWhole(digits, bits, 16)) source.node.Fail("a colour is rrggbb or rrggbbaa");
  const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadValue(const FieldSource& source, Curve& value) {
  ReadValue(source, value.keys);
  if (value.keys.empty() || !std::ranges::is_sorted(value.keys, {}, [](Vec2 key) { return key.x; })) {
    source.node.Fail("a curve needs keys with rising x");
  }
}

void ReadValue(const FieldSource& source, Term& value) {
  value.key = source.node.Text();
  Checks(source.content, source.node).NeedsText(value.key);
}

std::vector<ContentNode> detail::ListItems(const FieldSource& source) {
  const ContentNode& node = source.node;
  if (node.kind != ContentNode::Kind::Scalar || !node.text.ends_with('*')) return node.Items();
  std::vector<ContentNode> items;
  // Stops at the first gap: with slot1, slot2 and slot4 present, slot* gives two items. The copies
  // keep file and line, so errors point to the pattern.
  for (ContentNode item = node;; items.push_back(item)) {
    item.text = fmt::format("{}{}", node.text.substr(0, node.text.size() - 1), items.size() + 1);
    if (source.FindObject(item.text) != nullptr) continue;
    if (items.empty()) node.Fail(fmt::format("there is no object '{}'", item.text));
    return items;
  }
}

void Fields::Copy(const Component& original, Component& copy, const Relinker& links) {
  Fields fields;
  // With the original at 1000 and the copy at 1400 the offset is -400, so a member at 1416 is read
  // from 1016. This needs both to be of the same type.
  fields.originalOffset = reinterpret_cast<std::intptr_t>(&original) - reinterpret_cast<std::intptr_t>(&copy);
  fields.links = &links;
  copy.Describe(fields);
}

const ContentNode* Fields::Take(std::string_view name) {
  // The name is noted even when the map lacks it, so that Finish knows it. A Null value counts as
  // not given.
  listed.push_back(name);
  const ContentNode* node = source->node.Find(name);
  return node != nullptr && node->kind != ContentNode::Kind::Null ? node : nullptr;
}

void Fields::SetNeeded(std::string_view name, bool needed) {
  // Removing the name first lets a later Optional lift the demand that Load made for a reference,
  // and avoids listing it twice.
  std::erase(missing, name);
  if (needed && Take(name) == nullptr) missing.push_back(name);
}

void Fields::Fail(std::string_view name, std::string_view what) const {
  const ContentNode* node = source->node.Find(name);
  (node != nullptr ? *node : source->node).Fail(fmt::format("'{}' {}", name, what));
}

void Fields::Finish() const {
  // Unknown names are reported first, so a misspelt required field is shown at its own line rather
  // than as missing.
  for (const ContentNode& entry : source->node.Entries()) {
    if (std::ranges::find(listed, entry.key) == listed.end()) Fail(entry.key, "is not a known field");
  }
  if (!missing.empty()) Fail(missing.front(), "is missing");
}

}  // namespace orvell
