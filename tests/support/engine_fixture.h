#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/content/content.h"
#include "engine/engine.h"

namespace orvell {

/// An engine with a few templates of the test's own.
class EngineFixture : public testing::Test {
 protected:
  /// `assets` holds the atlases that sprite fields name; none when empty. Settings of the test's own in `more` stand
  /// in for the few layers given here.
  static std::shared_ptr<const Content> ContentOf(const std::string& templates, Content::Files more = {},
                                                  const std::filesystem::path& assets = {}) {
    if (!more.contains("settings.yaml")) {
      more["settings.yaml"] =
          "sortingLayers: [BackGround, Default, Object, UI]\n"
          "contactLayers: {Default: [], Player: [Enemy], Enemy: [PlayerBullet], PlayerBullet: []}\n"
          "scenes: " +
          std::string(more.contains("scenes/all.yaml") ? "[First, Second]" : "[]");
    }
    more["templates/test.yaml"] = templates;
    return std::make_shared<const Content>(more, assets);
  }

  void Start(const std::string& templates = "", Content::Files more = {}) {
    engine.reset();
    content = ContentOf(templates, std::move(more), assetFolder);
    engine.emplace(EngineSetup{.content = content, .seed = 1});
  }

  SceneObject& Spawn(std::string_view name) { return Instantiate(*content->FindTemplate(name)); }

  void Run(double seconds, int fps = 60) {
    for (long i = std::lround(seconds * fps); i > 0; --i) engine->Frame(1.0 / fps);
  }

  std::filesystem::path assetFolder;  ///< For `Start`.
  std::shared_ptr<const Content> content;
  std::optional<Engine> engine;
};

}  // namespace orvell
