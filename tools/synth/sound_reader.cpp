/*
 * Turns the YAML text of a description into a checked `Sound`, stopping at the first mistake with
 * a `DescriptionError`. `Node` ties a piece of YAML to its file and line, and `Fields` hands out a
 * map's fields while noting which were taken. `ReadSound` takes the common fields, passes the same
 * `Fields` to `ReadEffect` or `ReadTune`, and calls `Finish` last, when whatever is still untaken
 * is refused. Both readers append to `instruments` and `notes`, with `Note::instrument` an index
 * into the former, and work out `length`, from which the renderer sizes its buffer.
 */
#include "tools/synth/sound_reader.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

#include "tools/synth/renderer.h"

namespace orvell::synth {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// A node of the description, with the file it came from, for messages.
struct Node {
  YAML::Node yaml;
  // Held by reference, so the file name given to `ReadSound` must outlive the nodes made from it.
  const std::string& file;
  int line;

  Node(const YAML::Node& node, const std::string& file, int fallbackLine)
      : yaml(node), file(file), line(yaml.Mark().line >= 0 ? yaml.Mark().line + 1 : fallbackLine) {}

  [[noreturn]] void Fail(std::string_view what) const {
    throw DescriptionError(fmt::format("{}:{}: {}", file, line, what));
  }

  std::string Text() const {
    if (!yaml.IsScalar()) Fail("a single value is expected here");
    return yaml.Scalar();
  }

  double Number() const {
    const std::string text = Text();
    std::istringstream stream(text);
    // The classic locale keeps the point as the decimal sign, whatever the global locale is.
    stream.imbue(std::locale::classic());
    double value = 0;
    // The stream must be used up, so `12ms` is refused although it starts with a number.
    if (!(stream >> value) || !stream.eof() || !std::isfinite(value)) Fail(fmt::format("'{}' is not a number", text));
    return value;
  }

  /// One number, or a list of them.
  std::vector<double> Numbers() const {
    if (!yaml.IsSequence()) return {Number()};
    std::vector<double> numbers;
    for (const auto& item : yaml) numbers.push_back(Node(item, file, line).Number());
    // `Glide` reads the last point of its list, so an empty one must not get through.
    if (numbers.empty()) Fail("a list of numbers is expected here");
    return numbers;
  }

  std::vector<Node> Items() const {
    if (!yaml.IsSequence()) Fail("a list is expected here");
    std::vector<Node> items;
    for (const auto& item : yaml) items.emplace_back(item, file, line);
    return items;
  }

  /// Keys with their values, in the order written.
  std::vector<std::pair<Node, Node>> Entries() const {
    if (!yaml.IsMap()) Fail("a map is expected here");
    std::vector<std::pair<Node, Node>> entries;
    for (const auto& entry : yaml) entries.emplace_back(Node(entry.first, file, line), Node(entry.second, file, line));
    return entries;
  }
};

/// Takes the fields of a map one by one, and refuses any that nobody took.
class Fields {
 public:
  explicit Fields(const Node& node) : node(node), entries(node.Entries()) {}

  std::optional<Node> Take(std::string_view key) {
    for (const auto& [name, value] : entries) {
      if (name.Text() == key) {
        taken.emplace_back(key);
        return value;
      }
    }
    return std::nullopt;
  }

  std::optional<double> OptionalNumber(std::string_view key, double least, double most) {
    const std::optional<Node> value = Take(key);
    if (!value) return std::nullopt;
    const double number = value->Number();
    if (number < least || number > most) {
      value->Fail(most == kEndless ? fmt::format("'{}' must be at least {}", key, least)
                                   : fmt::format("'{}' must be from {} to {}", key, least, most));
    }
    return number;
  }

  double Number(std::string_view key, double fallback, double least, double most) {
    return OptionalNumber(key, least, most).value_or(fallback);
  }

  std::vector<double> Numbers(std::string_view key, std::vector<double> fallback, double least, double most) {
    const std::optional<Node> value = Take(key);
    if (!value) return fallback;
    std::vector<double> numbers = value->Numbers();
    for (const double number : numbers) {
      if (number < least || number > most) value->Fail(fmt::format("'{}' must be from {} to {}", key, least, most));
    }
    return numbers;
  }

  // The position of the text in `names` becomes the enum's value, so the names must keep the
  // enum's order: `square` is at 2 in `kWaves`, thus `Wave::Square`. It serves `loop` too, where
  // `false` is at 0 and `true` at 1.
  template <class E, std::size_t count>
  E Choice(std::string_view key, E fallback, const std::array<std::string_view, count>& names) {
    const std::optional<Node> value = Take(key);
    if (!value) return fallback;
    const std::string text = value->Text();
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) value->Fail(fmt::format("'{}' is no {}", text, key));
    return static_cast<E>(found - names.begin());
  }

  // Has to come after the last `Take`, as a field that is yet to be taken would be refused here.
  // It catches a misspelt name, which would otherwise leave the default in place without a word.
  void Finish() const {
    for (const auto& [name, value] : entries) {
      if (std::ranges::find(taken, name.Text()) == taken.end())
        name.Fail(fmt::format("'{}' is not a known field", name.Text()));
    }
  }

  const Node node;

 private:
  std::vector<std::pair<Node, Node>> entries;
  std::vector<std::string> taken;
};

constexpr std::array<std::string_view, 5> kWaves{"sine", "triangle", "square", "saw", "noise"};
constexpr std::array<std::string_view, 3> kFilters{"lowpass", "highpass", "bandpass"};

/// A map of the fields that `fill` takes, and no others.
template <class T>
T ReadMap(const Node& node, const auto& fill) {
  Fields fields(node);
  // The defaults of `T` serve as fallbacks: `fill` passes a member's present value for the case
  // that its field is absent.
  T value;
  fill(fields, value);
  fields.Finish();
  return value;
}

Envelope ReadEnvelope(const Node& node) {
  return ReadMap<Envelope>(node, [](Fields& fields, Envelope& envelope) {
    envelope.attack = fields.Number("attack", envelope.attack, 0.001, 60);  // Faster would click.
    envelope.decay = fields.Number("decay", envelope.decay, 0, 60);
    envelope.sustain = fields.Number("sustain", envelope.sustain, 0, 1);
    // `Level` divides by the release, as it does by the attack, so neither may be 0; a decay of 0
    // has a case of its own there.
    envelope.release = fields.Number("release", envelope.release, 0.002, 60);
  });
}

Filter ReadFilter(const Node& node) {
  return ReadMap<Filter>(node, [](Fields& fields, Filter& filter) {
    filter.kind = fields.Choice("type", filter.kind, kFilters);
    // `Glide` moves by ratios between points, which a 0 would break; this range and that of `bend`
    // both start above it.
    filter.cutoff = fields.Numbers("cutoff", filter.cutoff, 20, 20000);
    filter.q = fields.Number("q", filter.q, 0.1, 20);
  });
}

Echo ReadEcho(const Node& node) {
  return ReadMap<Echo>(node, [](Fields& fields, Echo& echo) {
    echo.delay = fields.Number("delay", echo.delay, 0.01, 2);
    echo.feedback = fields.Number("feedback", echo.feedback, 0, 0.9);
    echo.mix = fields.Number("mix", echo.mix, 0, 1);
  });
}

/// The fields that effects' and instruments' layers share; the caller takes its own and finishes.
Layer ReadLayer(Fields& fields) {
  Layer layer;
  layer.wave = fields.Choice("wave", layer.wave, kWaves);
  layer.duty = fields.Number("duty", layer.duty, 0.05, 0.95);
  layer.pitch = fields.OptionalNumber("pitch", 20, 20000);
  layer.semitones = fields.Number("semitones", layer.semitones, -48, 48);
  layer.bend = fields.Numbers("bend", layer.bend, 0.01, 100);
  layer.bendTime = fields.Number("bendTime", layer.bendTime, 0, 60);
  // An empty `vibrato: {}` still gives 5 Hz and 10 cents, while a layer without the field keeps a
  // depth of 0 and has none.
  if (const auto vibrato = fields.Take("vibrato")) {
    std::tie(layer.vibratoRate, layer.vibratoDepth) =
        ReadMap<std::pair<double, double>>(*vibrato, [](Fields& inner, std::pair<double, double>& rateAndDepth) {
          rateAndDepth = {inner.Number("rate", 5, 0, 30), inner.Number("depth", 10, 0, 1200)};  // Hz and cents.
        });
  }
  if (const auto envelope = fields.Take("envelope")) layer.envelope = ReadEnvelope(*envelope);
  if (const auto filter = fields.Take("filter")) layer.filter = ReadFilter(*filter);
  layer.gain = fields.Number("gain", layer.gain, 0, 4);
  layer.at = fields.Number("at", layer.at, 0, 600);
  return layer;
}

/// The top fields of either kind.
void ReadCommon(Fields& fields, Sound& sound) {
  sound.peak = fields.Number("peak", sound.peak, -60, -1);  // Headroom, so that nothing clips.
  sound.seed = static_cast<std::uint64_t>(fields.Number("seed", 1, 0, 1e9));
}

/// Each layer becomes an instrument that plays one note, so that each keeps its own length.
void ReadEffect(Fields& top, const Node& layers, Sound& sound) {
  std::optional<Echo> echo;
  if (const auto node = top.Take("echo")) echo = ReadEcho(*node);
  for (const Node& item : layers.Items()) {
    Fields fields(item);
    Layer layer = ReadLayer(fields);
    const double length = fields.Number("length", 0.1, 0, 60);
    fields.Finish();
    if (!layer.pitch && layer.wave != Wave::Noise) item.Fail("a tone needs a 'pitch'");
    // The index is that of the instrument pushed below, hence the size before the push. The 440
    // fills in for noise without a pitch, whose samples do not depend on the frequency.
    const Note note{static_cast<int>(sound.instruments.size()), layer.at, length, layer.pitch.value_or(440), 1};
    // With `at` 0.01, `length` 0.03 and a release of 0.05 the layer ends at 0.09 s; the latest end
    // among the layers counts.
    sound.length = std::max(sound.length, note.start + length + layer.envelope.release);
    // The note's start already carries the offset, and `Voice::AddTo` adds the two, so leaving it
    // would delay the layer twice.
    layer.at = 0;
    sound.instruments.push_back({{layer}, 1, 1, echo});
    sound.notes.push_back(note);
  }
  if (sound.instruments.empty()) layers.Fail("an effect needs a layer");
  // The instruments share one echo setting, so its tail is added once, after the latest end is
  // known.
  if (echo) sound.length += EchoTail(*echo);
}

std::optional<double> Frequency(std::string_view name) {
  if (name == "x") name = "C4";
  constexpr std::array<int, 7> kFromA{9, 11, 0, 2, 4, 5, 7};  // Semitones above C of A to G.
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kFromA[name[0] - 'A'];
  name.remove_prefix(1);
  // A capital B is the note and a small b the flat: `Bb3` is 10 semitones above its C, which makes
  // key 58.
  if (name[0] == '#' || name[0] == 'b') {
    semitone += name[0] == '#' ? 1 : -1;
    name.remove_prefix(1);
  }
  int octave = 0;
  std::istringstream stream{std::string(name)};
  if (!(stream >> octave) || !stream.eof() || octave < 0 || octave > 9) return std::nullopt;
  const int key = 12 * (octave + 1) + semitone;  // 69 is the A of 440 Hz.
  // `C4` is key 60, and 440 * 2^(-9 / 12) is about 261.63 Hz.
  return 440 * std::exp2((key - 69) / 12.0);
}

/// The notes that start at each step of a track, and whether the step holds the one before.
struct Step {
  std::vector<std::pair<double, double>> starts;  ///< Frequency and velocity.
  bool hold = false;
};

// Gives one `Step` for each word but the bar lines, so `C2 - . C2 | G1 - . G1` has 8. A rest is a
// step with no starts and no hold.
std::vector<Step> ReadTrack(const Node& node) {
  std::vector<Step> steps;
  std::istringstream words(node.Text());
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    Step& step = steps.emplace_back();
    if (word == ".") continue;
    if (word == "-") {
      // The new step is already in the list, so the one before it is at `size() - 2`. That one
      // must start a note or be a hold itself; after a rest, or at the start of a track, there is
      // nothing to prolong.
      if (steps.size() == 1 || (!steps[steps.size() - 2].hold && steps[steps.size() - 2].starts.empty())) {
        node.Fail("'-' holds no note");
      }
      step.hold = true;
      continue;
    }
    std::istringstream chord(word);
    // `C4+E4:0.5` splits into `C4` at velocity 1 and `E4` at 0.5: a velocity belongs to its own
    // part, not to the chord.
    for (std::string part; std::getline(chord, part, '+');) {
      const std::size_t colon = part.find(':');
      const std::optional<double> frequency = Frequency(std::string_view(part).substr(0, colon));
      if (!frequency) node.Fail(fmt::format("'{}' is no note", part.substr(0, colon)));
      double velocity = 1;
      if (colon != std::string::npos) {
        velocity = Node(YAML::Node(part.substr(colon + 1)), node.file, node.line).Number();
        if (velocity <= 0 || velocity > 1)
          node.Fail(fmt::format("the velocity of '{}' must be above 0, at most 1", part));
      }
      step.starts.emplace_back(*frequency, velocity);
    }
  }
  return steps;
}

void ReadTune(Fields& top, const Node& song, Sound& sound) {
  const double tempo = top.Number("tempo", 120, 40, 300);
  const double stepsPerBeat = std::round(top.Number("stepsPerBeat", 4, 1, 8));
  const double stepSeconds = 60 / tempo / stepsPerBeat;
  sound.loops = top.Choice("loop", true, std::array<std::string_view, 2>{"false", "true"});

  std::map<std::string, int> instruments;
  const auto instrumentsNode = top.Take("instruments");
  if (!instrumentsNode) top.node.Fail("a tune needs 'instruments'");
  for (const auto& [name, definition] : instrumentsNode->Entries()) {
    Fields fields(definition);
    Instrument instrument;
    instrument.gain = fields.Number("gain", 1, 0, 4);
    instrument.gate = fields.Number("gate", 1, 0.05, 1);
    if (const auto echo = fields.Take("echo")) instrument.echo = ReadEcho(*echo);
    const auto layers = fields.Take("layers");
    if (!layers) definition.Fail("an instrument needs 'layers'");
    for (const Node& item : layers->Items()) {
      Fields layerFields(item);
      instrument.layers.push_back(ReadLayer(layerFields));
      layerFields.Finish();
    }
    fields.Finish();
    instruments[name.Text()] = static_cast<int>(sound.instruments.size());
    sound.instruments.push_back(std::move(instrument));
  }

  struct Pattern {
    Node node;
    int steps;
  };
  std::map<std::string, Pattern> patterns;
  const auto patternsNode = top.Take("patterns");
  if (!patternsNode) top.node.Fail("a tune needs 'patterns'");
  for (const auto& [name, tracks] : patternsNode->Entries()) {
    int steps = -1;
    for (const auto& [track, text] : tracks.Entries()) {
      if (!instruments.contains(track.Text())) track.Fail(fmt::format("there is no instrument '{}'", track.Text()));
      // The steps are parsed here for their count and their mistakes, and again where the song
      // plays them. A faulty pattern is thus refused even if the song leaves it out.
      const int count = static_cast<int>(ReadTrack(text).size());
      // The first track sets the count that the others must match, because the song moves on by
      // one count for the whole pattern.
      if (steps < 0) steps = count;
      if (count != steps || count == 0) {
        text.Fail(fmt::format("'{}' has {} steps where the pattern has {}", track.Text(), count, steps));
      }
    }
    if (steps < 0) tracks.Fail("a pattern needs a track");
    patterns.emplace(name.Text(), Pattern{tracks, steps});
  }

  int position = 0;
  for (const Node& name : song.Items()) {
    const auto found = patterns.find(name.Text());
    if (found == patterns.end()) name.Fail(fmt::format("there is no pattern '{}'", name.Text()));
    for (const auto& [track, text] : found->second.node.Entries()) {
      const int instrument = instruments.at(track.Text());
      const std::vector<Step> steps = ReadTrack(text);
      for (std::size_t s = 0; s < steps.size(); ++s) {
        // Takes in the holds that follow the step. At tempo 128 with 4 steps a beat a step is
        // 0.1171875 s, so a note held for one step more, with a gate of 0.8, lasts 2 * 0.1171875 *
        // 0.8 = 0.1875 s. The search ends with the track, so no note is held into the next
        // pattern.
        std::size_t end = s + 1;
        while (end < steps.size() && steps[end].hold) ++end;
        const double length = static_cast<double>(end - s) * stepSeconds * sound.instruments[instrument].gate;
        for (const auto& [frequency, velocity] : steps[s].starts) {
          sound.notes.push_back(
              {instrument, (position + static_cast<double>(s)) * stepSeconds, length, frequency, velocity});
        }
      }
    }
    position += found->second.steps;
  }
  if (position == 0) song.Fail("a song needs a pattern");
  sound.length = position * stepSeconds;
  // A loop keeps exactly its steps: the renderer wraps releases and echoes past the end round to
  // the start, and a longer file would leave a gap at the seam.
  if (sound.loops) return;
  double tail = 0;  // A jingle ends when its last note and echo have died away.
  for (const Instrument& instrument : sound.instruments) {
    double rings = 0;
    for (const Layer& layer : instrument.layers) rings = std::max(rings, layer.at + layer.envelope.release);
    tail = std::max(tail, rings + (instrument.echo ? EchoTail(*instrument.echo) : 0));
  }
  // The longest tail among the instruments is added to each note, which may leave some silence but
  // cuts no release short. Starting from the song's own length keeps the rests at its end.
  for (const Note& note : sound.notes) sound.length = std::max(sound.length, note.start + note.length + tail);
}

}  // namespace

Sound ReadSound(const std::string& yaml, const std::string& fileName) {
  YAML::Node root;
  try {
    root = YAML::Load(yaml);
  } catch (const YAML::Exception& error) {
    throw DescriptionError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
  const Node top(root, fileName, 1);
  Fields fields(top);
  Sound sound;
  ReadCommon(fields, sound);
  const auto layers = fields.Take("layers");
  const auto song = fields.Take("song");
  if (layers.has_value() == song.has_value()) top.Fail("a sound has either 'layers' or a 'song'");
  if (layers) {
    ReadEffect(fields, *layers, sound);
  } else {
    ReadTune(fields, *song, sound);
  }
  // Called here because the readers above take from this same map: `tempo` in an effect is refused
  // at this point, as `ReadEffect` does not take it.
  fields.Finish();
  return sound;
}

}  // namespace orvell::synth
