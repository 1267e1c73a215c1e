/*
 * Reads the services' settings from a text file into a ServicesConfig. Read loads the file and
 * passes its text to FromText, which parses it into content nodes and walks them from sections
 * down to single values. Each reader returns false for a key it does not know, and EachEntry turns
 * that into a failure. A ContentError from any depth ends in FromText, which logs it and gives
 * back the defaults.
 */
#include "services/services_config.h"

#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/content/content_node.h"
#include "engine/core/engine_local.h"
#include "engine/core/log.h"

namespace orvell {
namespace {

// The whole text has to be a number: "2.5" is read, while "2.5s" and an empty text fail. The range
// is not checked here, so a negative number is accepted.
double Number(const ContentNode& node) {
  const std::string& text = node.Text();
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) node.Fail("'" + text + "' is no number");
  return value;
}

// Takes exactly "true" or "false"; "True" and "1" fail.
bool Flag(const ContentNode& node) {
  if (node.Text() == "true") return true;
  if (node.Text() != "false") node.Fail("'" + node.text + "' is neither true nor false");
  return false;
}

/// Calls `read` with each entry's key and value, and fails on a key that `read` does not take.
template <class Read>
void EachEntry(const ContentNode& map, const Read& read) {
  for (const ContentNode& entry : map.Entries()) {
    // The failure is raised on the entry itself, not on the map that holds it.
    if (!read(entry.key, entry)) entry.Fail("'" + entry.key + "' is not known here");
  }
}

AdvertBehaviour::Load LoadOf(const ContentNode& node) {
  if (node.Text() == "fills") return AdvertBehaviour::Load::Fills;
  if (node.Text() == "noFill") return AdvertBehaviour::Load::NoFill;
  if (node.Text() != "never") node.Fail("'" + node.text + "' is none of fills, noFill and never");
  return AdvertBehaviour::Load::Never;
}

// Holds the keys that all four advert kinds share. False tells the caller that the key is not
// among them.
bool ReadBehaviour(std::string_view key, const ContentNode& node, AdvertBehaviour& behaviour) {
  if (key == "load") {
    behaviour.load = LoadOf(node);
  } else if (key == "loadSeconds") {
    behaviour.loadSeconds = Number(node);
  } else if (key == "showFails") {
    behaviour.showFails = Flag(node);
  } else if (key == "revenue") {
    behaviour.revenue = Number(node);
  } else {
    return false;
  }
  return true;
}

// True means that the step is set to fail, so "works" gives false.
bool Fails(const ContentNode& node) {
  if (node.Text() == "fails") return true;
  if (node.Text() != "works") node.Fail("'" + node.text + "' is neither works nor fails");
  return false;
}

void ReadAdverts(const ContentNode& adverts, ServicesConfig& config) {
  EachEntry(adverts, [&config](std::string_view kind, const ContentNode& node) {
    if (kind == "rewarded") {
      EachEntry(node, [&config](std::string_view key, const ContentNode& value) {
        // Only rewarded adverts have this key, so it is picked out before the shared ones are
        // tried.
        if (key != "rewardReportDelay") return ReadBehaviour(key, value, config.rewarded);
        config.rewardReportDelay = Number(value);
        return true;
      });
    } else if (kind == "interstitial" || kind == "banner") {
      AdvertBehaviour& behaviour = kind == "banner" ? config.banner : config.interstitial;
      EachEntry(node, [&behaviour](std::string_view key, const ContentNode& value) {
        return ReadBehaviour(key, value, behaviour);
      });
    } else if (kind == "appOpen") {
      // Remembers whether the section listed its own tiers, which decides the fill after the loop.
      bool tiersGiven = false;
      EachEntry(node, [&config, &tiersGiven](std::string_view key, const ContentNode& value) {
        if (key != "tiers") return ReadBehaviour(key, value, config.appOpen);
        // The count is checked before the items are indexed, and a longer list fails as well as a
        // shorter one.
        if (value.Items().size() != 3) value.Fail("three tiers are expected here");
        for (int i = 0; i < 3; ++i) config.appOpenTiers[i] = LoadOf(value.Items()[i]);
        tiersGiven = true;
        return true;
      });
      // Runs after all entries are read, so "load" may stand anywhere in the section. With load
      // set to noFill and no tiers, all three tiers become NoFill; with tiers given, they keep
      // their own values.
      if (!tiersGiven) config.appOpenTiers.fill(config.appOpen.load);
    } else {
      return false;
    }
    return true;
  });
}

void ReadKeys(const ContentNode& keys, ServicesConfig& config) {
  EachEntry(keys, [&config](std::string_view key, const ContentNode& value) {
    if (key == "mediationAppKey") {
      config.mediationAppKey = value.Text();
    } else if (key == "mediationAppKeyOther") {
      config.mediationAppKeyOther = value.Text();
    } else if (key == "attributionDevKey") {
      config.attributionDevKey = value.Text();
    } else if (key == "adPlatform") {
      config.adPlatform = value.Text();
    } else if (key == "appOpenUnits") {
      // Exactly three ids are needed, because the loop below reads items 0 to 2.
      if (value.Items().size() != 3) value.Fail("three unit ids are expected here");
      for (int i = 0; i < 3; ++i) config.appOpenUnits[i] = value.Items()[i].Text();
    } else {
      return false;
    }
    return true;
  });
}

/// One of the small sections' settings; false for one that is not known.
bool ReadSetting(std::string_view section, std::string_view key, const ContentNode& value, ServicesConfig& config) {
  using Readiness = ServicesConfig::Readiness;
  if (section == "network" && key == "offline") {
    config.offline = Flag(value);
  } else if (section == "analytics" && key == "readiness") {
    const std::string& text = value.Text();
    // Other texts are rejected first, so the last branch of the choice below stands for "never"
    // alone.
    if (text != "ready" && text != "fails" && text != "never") {
      value.Fail("'" + text + "' is none of ready, fails and never");
    }
    config.readiness = text == "ready" ? Readiness::Ready : text == "fails" ? Readiness::Fails : Readiness::Never;
  } else if (section == "analytics" && key == "readySeconds") {
    config.readySeconds = Number(value);
  } else if (section == "remoteConfig" && key == "fetchSeconds") {
    config.fetchSeconds = Number(value);
  } else if (section == "review" && key == "request") {
    config.reviewRequestFails = Fails(value);
  } else if (section == "review" && key == "launch") {
    config.reviewLaunchFails = Fails(value);
  } else if (section == "events" && key == "limitBytes") {
    const double limit = Number(value);
    // The limit is tested as a double, before the cast to an unsigned type, so a negative number
    // never reaches the cast. 1024 passes, 1023.9 fails, and 2048.7 is cut to 2048.
    if (limit < 1024) value.Fail("must be at least 1024");
    config.eventsLimitBytes = static_cast<std::size_t>(limit);
  } else {
    return false;
  }
  return true;
}

void ReadAll(const ContentNode& root, ServicesConfig& config) {
  EachEntry(root, [&config](std::string_view section, const ContentNode& node) {
    if (section == "keys") {
      ReadKeys(node, config);
    } else if (section == "adverts") {
      ReadAdverts(node, config);
    } else {
      // An unknown section is noticed through its entries: ReadSetting takes none of them, so the
      // first one fails.
      EachEntry(node, [&config, section](std::string_view key, const ContentNode& value) {
        return ReadSetting(section, key, value, config);
      });
    }
    return true;
  });
}

}  // namespace

ServicesConfig ServicesConfig::Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  // An empty path or a file that cannot be opened gives the defaults, with no log entry.
  if (file.empty() || !in) return {};
  std::stringstream text;
  text << in.rdbuf();
  return FromText(text.str(), file.filename().string());
}

ServicesConfig ServicesConfig::FromText(const std::string& text, const std::string& name) {
  ServicesConfig config;
  try {
    ReadAll(ContentNode::Parse(text, name), config);
  } catch (const ContentError& error) {
    Log::Error(fmt::format("{} is ignored: {}", name, error.what()));
    // Returns fresh defaults and not the half-filled config, so one bad entry also discards the
    // settings read before it. A file with a valid "keys" section followed by a misspelt key
    // elsewhere leaves no keys set from it.
    return {};
  }
  return config;
}

ServicesConfig& ServicesConfig::Current() { return EngineLocal<ServicesConfig>(); }

}  // namespace orvell
