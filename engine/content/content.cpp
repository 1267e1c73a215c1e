/*
 * Turns a folder of YAML into finished content. `ReadFolder` only gathers texts by path, and the
 * constructor does the parsing: settings and layers first, then each file according to its top
 * folder, then the scenes, and at last the builder's `Finish`. Lookups by name afterwards return
 * null or an empty optional for what is unknown, and leave it to the caller to fail.
 */
#include "engine/content/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/content/template_builder.h"

namespace orvell {
namespace {

constexpr std::string_view kSettings = "settings.yaml";

std::optional<int> IndexOf(const std::vector<std::string>& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found != names.end() ? std::optional<int>(found - names.begin()) : std::nullopt;
}

const ContentNode& Setting(const ContentNode& settings, std::string_view name) {
  const ContentNode* node = settings.Find(name);
  if (node == nullptr) settings.Fail(fmt::format("'{}' is missing", name));
  // Reached only with a node, since `Fail` does not return.
  return *node;
}

}  // namespace

Content::Files Content::ReadFolder(const std::filesystem::path& folder) {
  if (!std::filesystem::is_regular_file(folder / kSettings)) {
    throw ContentError(fmt::format("{}:1: the file is missing", (folder / kSettings).string()));
  }
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".yaml") continue;
    std::ifstream stream(entry.path());
    if (!stream) throw ContentError(fmt::format("{}:1: the file cannot be read", entry.path().string()));
    std::ostringstream text;
    text << stream.rdbuf();
    // The key is relative with forward slashes, such as `text/menu.yaml`, which the constructor's
    // prefix tests depend on.
    files[entry.path().lexically_relative(folder).generic_string()] = text.str();
  }
  return files;
}

Content::Content(const Files& files, std::filesystem::path assetFolder) : assetFolder(std::move(assetFolder)) {
  // `at` throws `std::out_of_range`, not `ContentError`, when files passed in directly lack the
  // settings; `ReadFolder` checks for them beforehand.
  const ContentNode settings = ContentNode::Parse(files.at(std::string(kSettings)), std::string(kSettings));
  ReadLayers(settings);

  TemplateBuilder builder(*this);
  // The map goes by path, so `data/` comes before `templates/`, and `text/` last. Whatever needs a
  // text or a template from another file can count on it only after this loop. Files in other
  // folders are ignored.
  for (const auto& [path, yaml] : files) {
    if (path.starts_with("text/")) {
      // The parsed file is named in the loop's own scope to keep it alive while its entries are
      // visited.
      for (const ContentNode file = ContentNode::Parse(yaml, path); const ContentNode& entry : file.Entries()) {
        // `texts` is shared by all text files, so a term repeated in a second file fails too.
        if (!texts.emplace(entry.key, entry.Text()).second) entry.Fail(fmt::format("'{}' is given twice", entry.key));
      }
    } else if (path.starts_with("data/")) {
      // The file name without its extension is passed on with the records: `data/enemies.yaml`
      // gives `enemies`.
      builder.AddRecordFile(std::filesystem::path(path).stem(), ContentNode::Parse(yaml, path));
    } else if (path.starts_with("templates/") || path.starts_with("screens/") || path.starts_with("scenes/")) {
      builder.AddDefinitions(ContentNode::Parse(yaml, path));
    }
  }
  // Scenes keep the order of the settings list, not that of their files.
  for (const ContentNode& name : Setting(settings, "scenes").Items()) scenes.push_back(&builder.Prototype(name));
  builder.Finish();
}

const SceneObject* Content::FindTemplate(std::string_view name) const {
  const auto found = templates.find(name);
  return found != templates.end() ? found->second.get() : nullptr;
}

const std::string* Content::FindText(std::string_view term) const {
  const auto found = texts.find(term);
  return found != texts.end() ? &found->second : nullptr;
}

const std::string& Content::Translate(std::string_view term) const {
  // Static, so that the returned reference outlives the call.
  static const std::string kNone;
  const std::string* text = FindText(term);
  return text != nullptr ? *text : kNone;
}

std::optional<int> Content::SortingLayer(std::string_view name) const { return IndexOf(sortingLayers, name); }

std::optional<int> Content::ContactLayer(std::string_view name) const { return IndexOf(contactLayers, name); }

void Content::ReadLayers(const ContentNode& settings) {
  for (const ContentNode& name : Setting(settings, "sortingLayers").Items()) sortingLayers.push_back(name.Text());

  const ContentNode& matrix = Setting(settings, "contactLayers");
  // All names are gathered before any row is read, so a row may name a layer listed below it.
  for (const ContentNode& row : matrix.Entries()) contactLayers.push_back(row.key);
  // A layer's index is its bit in a 32-bit mask, hence the upper limit.
  if (contactLayers.empty() || contactLayers.size() > 32) matrix.Fail("there must be from 1 to 32 contact layers");
  contacts.resize(contactLayers.size());
  for (const ContentNode& row : matrix.Entries()) {
    const int layer = *ContactLayer(row.key);
    for (const ContentNode& name : row.Items()) {
      const auto other = ContactLayer(name.Text());
      if (!other) name.Fail(fmt::format("there is no contact layer '{}'", name.text));
      // Contact is set both ways, so a pair need be listed on one side only. If layer 1 lists
      // layer 2, `contacts[1]` gains 4 and `contacts[2]` gains 2.
      contacts[layer] |= 1U << *other;
      contacts[*other] |= 1U << layer;
    }
  }
  // This setting is optional; without it the mask stays 0. Layers 0 and 2 would make it 5.
  if (const ContentNode* crowd = settings.Find("crowdedLayers")) {
    for (const ContentNode& name : crowd->Items()) {
      const auto layer = ContactLayer(name.Text());
      if (!layer) name.Fail(fmt::format("there is no contact layer '{}'", name.text));
      crowded |= 1U << *layer;
    }
  }
}

}  // namespace orvell
