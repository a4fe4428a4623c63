// Writing and reading replay files; every number read is checked against what the game could
// have written, so a damaged or hostile file is refused before anything plays it.
#include "shared/replay_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace {

// The first line of every replay: ReplayText writes it first, and ReadHeader refuses a file whose
// first line differs.
constexpr const char* kMagic = "QUORVANE REPLAY";
constexpr int kMostMouse = 100000;  // as far as an input script may put the pointer
constexpr int kMostWheel = 1000000;
// config.ini keeps any number it is given, clamped to an int: a replay holds every one of them.
constexpr long long kLeastVolume = std::numeric_limits<int>::min();
constexpr long long kMostVolume = std::numeric_limits<int>::max();

// ---- Reading lines and numbers -------------------------------------------------------------

// Splits the text into lines (a CR before the LF is dropped), counting them for messages.
struct Lines {
    std::string_view text;
    // Byte offset of the next line. ReadReplay keeps it as the start of the input lines, and
    // ReplayInputOf resumes from it.
    std::size_t at = 0;
    int number = 0;

    // False only once the text is used up. A last line without LF is still returned, and text
    // ending in LF yields no empty line after it. A Lines is a plain copy, so callers look ahead
    // on a copy and keep it only when the line fits.
    bool Next(std::string_view& line) {
        if (at >= text.size()) return false;
        const std::size_t end = text.find('\n', at);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        line = text.substr(at, stop - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        at = end == std::string_view::npos ? text.size() : end + 1;
        ++number;
        return true;
    }
};

// Only spaces separate words, and runs of them give no empty words; a tab stays part of its word.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ') ++at;
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ') ++at;
        if (at > start) words.push_back(line.substr(start, at - start));
    }
    return words;
}

bool ToLong(std::string_view word, int base, long long low, long long high, long long& value) {
    if (word.empty() || word.size() > 20) return false;
    const std::string text(word);
    // strtoll would skip leading blanks and take a '+', so both are refused. A number too big for
    // long long is clamped by strtoll and then fails the range check, as does "12x" on its x.
    if (text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, base);
    return *end == '\0' && value >= low && value <= high;
}

template <typename T>
bool ToInt(std::string_view word, long long low, long long high, T& value) {
    long long number = 0;
    if (!ToLong(word, 10, low, high, number)) return false;
    // The cast comes after the range check, so callers give bounds that T can hold.
    value = static_cast<T>(number);
    return true;
}

bool ToFloat(std::string_view word, float low, float high, float& value) {
    if (word.empty() || word.size() > 40) return false;
    const std::string text(word);
    if (std::isspace(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    // isfinite refuses "inf" and "nan", which strtof would otherwise read.
    return *end == '\0' && std::isfinite(value) && value >= low && value <= high;
}

// "name value" with the name given; the value's words in `values`.
bool Field(Lines& lines, const char* name, std::vector<std::string_view>& values) {
    std::string_view line;
    if (!lines.Next(line)) return false;
    values = Words(line);
    // The first word must be the name, which is then dropped: "seed 42" leaves only "42" in
    // values.
    if (values.empty() || values[0] != name) return false;
    values.erase(values.begin());
    return true;
}

// Takes the next line when it is exactly `word` (an optional line); true when it was.
bool SkipLine(Lines& lines, std::string_view word) {
    Lines ahead = lines;
    std::string_view line;
    if (!ahead.Next(line) || line != word) return false;
    lines = ahead;
    return true;
}

// ---- The input lines -----------------------------------------------------------------------

bool ApplyChange(const std::vector<std::string_view>& words, std::size_t& i, RawInput& raw) {
    const std::string_view word = words[i];
    // `left` counts the words after this one, and each change checks that it has its operands
    // before reading them. i is moved onto the last operand so the caller's ++i reaches the next
    // change: in "7 m 10 20 b 1", "m" moves i to 3 and the loop goes on at "b".
    const std::size_t left = words.size() - i - 1;
    if (word == "m" && left >= 2) {
        i += 2;
        return ToInt(words[i - 1], -kMostMouse, kMostMouse, raw.mouseX) &&
               ToInt(words[i], -kMostMouse, kMostMouse, raw.mouseY);
    }
    if (word == "b" && left >= 1) return ToInt(words[++i], 0, 7, raw.buttons);
    if (word == "w" && left >= 1) return ToInt(words[++i], -kMostWheel, kMostWheel, raw.wheel);
    if (word == "a" && left >= 2) {
        int axis = 0;
        i += 2;
        if (!ToInt(words[i - 1], 0, kPadAxisCount - 1, axis)) return false;
        const bool trigger = axis == kPadLeftTrigger || axis == kPadRightTrigger;
        // Triggers may only be 0 to 32767; the other axes may also go down to -32768.
        return ToInt(words[i], trigger ? 0 : -32768, 32767, raw.padAxes[axis]);
    }
    if (word == "p" && left >= 1) return ToInt(words[++i], 0, (1 << kPadButtonCount) - 1, raw.padButtons);
    // "+1c" sets key 0x1c down and "-1c" sets it up. The code has one or two hex digits and runs 1
    // to 255, since slot 0 is never a key.
    if ((word[0] == '+' || word[0] == '-') && word.size() >= 2 && word.size() <= 3) {
        long long code = 0;
        if (!ToLong(word.substr(1), 16, 1, 255, code)) return false;
        raw.keys[code] = word[0] == '+' ? 1 : 0;
        return true;
    }
    // Any other word, or a change whose operands run out, makes the line unreadable.
    return false;
}

// One input line: its pass, and its changes applied to `raw`. False when it is no input line.
bool ReadInputLine(std::string_view line, int& pass, RawInput& raw) {
    const std::vector<std::string_view> words = Words(line);
    // The changes land on raw's earlier values, so a line lists only what changed. "end" fails the
    // pass check, which stops the loops that read input lines.
    if (words.empty() || !ToInt(words[0], 1, kReplayMostPasses, pass)) return false;
    for (std::size_t i = 1; i < words.size(); ++i)
        if (!ApplyChange(words, i, raw)) return false;
    return true;
}

// ---- Writing -------------------------------------------------------------------------------

void Append(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Append(std::string& out, const char* format, ...) {
    char buffer[160];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // vsnprintf returns the length the text would have had, so a longer text is cut to the 159
    // characters that fit. An error or an empty text appends nothing.
    if (length > 0) out.append(buffer, static_cast<std::size_t>(std::min<int>(length, sizeof buffer - 1)));
}

bool HasControlCharacters(const char* text) {
    for (; *text; ++text)
        if (static_cast<unsigned char>(*text) < 0x20 || *text == 0x7F) return true;
    return false;
}

// ---- Reading the header --------------------------------------------------------------------

// "keys" and each role's scan codes, comma-separated hex: an optional line.
bool ReadKeys(Lines& lines, KeyBindings& keys) {
    Lines ahead = lines;
    std::string_view line;
    if (!ahead.Next(line)) return true;
    std::vector<std::string_view> v = Words(line);
    // A missing "keys" line is no error: `keys` is left as it came in.
    if (v.empty() || v[0] != "keys") return true;
    lines = ahead;
    // Seven role words must follow, each a comma list of one to kMostKeysPerRole hex codes from 1
    // to ff, such as "3,4a". A ninth code, an empty piece between commas or a code of 0 fails the
    // header.
    if (v.size() != kKeyRoleCount + 1) return false;
    for (int role = 0; role < kKeyRoleCount; ++role) {
        std::string_view codes = v[role + 1];
        unsigned char* slot = keys.keys[role];
        // The slots past the last code read are zeroed, so the list ends there.
        std::memset(slot, 0, kMostKeysPerRole);
        for (int count = 0;; ++count) {
            const std::size_t comma = codes.find(',');
            long long code = 0;
            if (count == kMostKeysPerRole || !ToLong(codes.substr(0, comma), 16, 1, 255, code)) return false;
            slot[count] = static_cast<unsigned char>(code);
            if (comma == std::string_view::npos) break;
            codes.remove_prefix(comma + 1);
        }
    }
    return true;
}

std::string KeysLine(const KeyBindings& keys) {
    std::string line = "keys";
    for (const auto& role : keys.keys) {
        line += ' ';
        for (int i = 0; i < kMostKeysPerRole && role[i] != 0; ++i)
            Append(line, i == 0 ? "%x" : ",%x", role[i]);
    }
    return line + "\n";
}

bool ReadStart(Lines& lines, ReplayStart& start) {
    std::vector<std::string_view> v;
    if (!Field(lines, "start-input", v) || v.size() != 8) return false;
    HoldCounter* counters[] = {&start.left,   &start.right,   &start.middle,
                               &start.escape, &start.actionA, &start.actionB};
    // Each counter must lie in -1..kHoldCounterMax, the range a HoldCounter takes.
    for (std::size_t i = 0; i < 6; ++i)
        if (!ToInt(v[i], -1, kHoldCounterMax, *counters[i])) return false;
    // The bound 6.3 is just above the 0..6.28318 that direction keeps, which leaves room for the
    // last written digit.
    if (!ToInt(v[6], 0, 1, start.hasDirection) || !ToFloat(v[7], 0.0f, 6.3f, start.direction)) return false;
    int state = 0;
    if (!Field(lines, "start-fade", v) || v.size() != 4 || !ToInt(v[0], 0, 3, state) ||
        !ToFloat(v[1], 0.0f, 1.0f, start.fade.level) || !ToFloat(v[2], 0.0f, 1.0f, start.fade.speed) ||
        !ToInt(v[3], 0, 0xFFFFFF, start.fade.colour))
        return false;
    // The state was checked to be 0..3 before it becomes a FadeState.
    start.fade.state = static_cast<FadeState>(state);
    return true;
}

// Fills the header; false with `error` naming what is wrong.
bool ReadHeader(Lines& lines, ReplayHeader& header, std::string& error) {
    std::string_view line;
    if (!lines.Next(line) || line != kMagic) return error = "not a replay file", false;
    std::vector<std::string_view> v;
    if (!Field(lines, "version", v) || v.size() != 1 || !ToInt(v[0], 1, 1000000, header.version))
        return error = "its version line cannot be read", false;
    if (header.version != kReplayVersion)
        return error = "it was made by another version of the game (replay version " +
                       std::to_string(header.version) + ")",
               false;
    // The stage name is the rest of its line, and is used to name a file: a bare name only.
    if (!lines.Next(line) || line.substr(0, 6) != "stage " || line.size() - 6 > 95)
        return error = "its stage line cannot be read", false;
    const std::string stage(line.substr(6));
    SetName(header.stage, stage.c_str());
    // A NUL inside the name ends the C string early, so its length no longer matches the line's
    // and the name is refused.
    if (stage.size() != std::strlen(header.stage.text) || !IsBareName(header.stage) ||
        HasControlCharacters(header.stage.text))
        return error = "its stage is not a plain stage name", false;
    std::string result;
    // Each field has its own line, in the order ReplayText writes them. The first one that fails
    // stops the chain, leaving lines.number at that line for the message.
    bool ok = Field(lines, "seed", v) && v.size() == 1 && ToInt(v[0], 0, 0xFFFFFFFFLL, header.seed);
    ok = ok && Field(lines, "dust", v) && v.size() == 1 && ToInt(v[0], 0, 1, header.dust);
    ok = ok && Field(lines, "volumes", v) && v.size() == 2 &&
         ToInt(v[0], kLeastVolume, kMostVolume, header.soundEffectVolume) &&
         ToInt(v[1], kLeastVolume, kMostVolume, header.musicVolume);
    ok = ok && Field(lines, "result", v) && v.size() == 1 && (v[0] == "cleared" || v[0] == "lost");
    // "cleared" is kept as 1 and "lost" as 2, the mapping ReplayText writes back.
    if (ok) header.result = v[0] == "cleared" ? 1 : 2;
    ok = ok && Field(lines, "score", v) && v.size() == 1 && ToInt(v[0], 0, 0xFFFFFFFFLL, header.score);
    ok = ok && Field(lines, "defeats", v) && v.size() == 1 && ToInt(v[0], 0, 0xFFFFFFFFLL, header.defeats);
    ok = ok && Field(lines, "passes", v) && v.size() == 1 && ToInt(v[0], 1, kReplayMostPasses, header.passes);
    if (ok) header.closed = SkipLine(lines, "closed");
    ok = ok && ReadKeys(lines, header.keys);
    ok = ok && ReadStart(lines, header.start);
    // An "input" line with nothing after the word ends the header.
    ok = ok && Field(lines, "input", v) && v.empty();
    if (!ok) return error = "line " + std::to_string(lines.number) + " of its header cannot be read", false;
    return true;
}

}  // namespace

ReplayStart CaptureReplayStart(const InputState& input, const ScreenFade& fade) {
    // Only the hold counters, the direction and the fade are kept; the pointer, wheel and key
    // table are not part of the start.
    ReplayStart start;
    start.left = input.left;
    start.right = input.right;
    start.middle = input.middle;
    start.escape = input.escape;
    start.actionA = input.actionA;
    start.actionB = input.actionB;
    start.hasDirection = input.hasDirection;
    start.direction = input.direction;
    start.fade = fade;
    return start;
}

void RestoreReplayStart(const ReplayStart& start, InputState& input, ScreenFade& fade) {
    input = InputState{};
    input.left = start.left;
    input.right = start.right;
    input.middle = start.middle;
    input.escape = start.escape;
    input.actionA = start.actionA;
    input.actionB = start.actionB;
    // The action counters made by the mouse start from the left and right button counters, and
    // every field not set here keeps its default.
    input.actionAByMouse = start.left;
    input.actionBByMouse = start.right;
    input.hasDirection = start.hasDirection;
    input.direction = start.direction;
    fade = start.fade;
}

void RecordReplayPass(ReplayRecorder& recorder, const RawInput& raw) {
    if (recorder.tooLong) return;
    // At the limit, the lines gathered so far are dropped and their memory freed. tooLong then
    // makes each later call return at once.
    if (recorder.header.passes >= kReplayMostPasses) {
        recorder.tooLong = true;
        recorder.lines.clear();
        recorder.lines.shrink_to_fit();
        return;
    }
    // Passes are numbered from 1 and counted even when nothing changed and no line is written.
    const int pass = ++recorder.header.passes;
    RawInput& last = recorder.last;
    std::string line;
    // Each value is compared with `last`, the state as of the last line written. Pass 37 with the
    // pointer moved to (120, 88) and key 0x05 pressed gives "37 m 120 88 +05". The wheel is
    // written whenever it is nonzero, since the reader clears it each pass.
    if (raw.mouseX != last.mouseX || raw.mouseY != last.mouseY)
        Append(line, " m %d %d", raw.mouseX, raw.mouseY);
    // Buttons are masked to the bits the reader accepts: three for the mouse, kPadButtonCount for
    // the pad.
    if ((raw.buttons & 7) != last.buttons) Append(line, " b %d", raw.buttons & 7);
    if (raw.wheel != 0) Append(line, " w %d", raw.wheel);
    // Code 0 is skipped, since the reader refuses it.
    for (int code = 1; code < 256; ++code) {
        const bool down = raw.keys[code] != 0;
        if (down != (last.keys[code] != 0)) Append(line, " %c%02x", down ? '+' : '-', code);
    }
    for (int axis = 0; axis < kPadAxisCount; ++axis)
        if (raw.padAxes[axis] != last.padAxes[axis]) Append(line, " a %d %d", axis, raw.padAxes[axis]);
    const int padButtons = raw.padButtons & ((1 << kPadButtonCount) - 1);
    if (padButtons != last.padButtons) Append(line, " p %d", padButtons);
    // A pass with no change writes no line, and the reader then keeps the values it had.
    if (line.empty()) return;
    Append(recorder.lines, "%d", pass);
    recorder.lines += line;
    recorder.lines += '\n';
    last.mouseX = raw.mouseX;
    last.mouseY = raw.mouseY;
    last.buttons = raw.buttons & 7;
    for (int code = 1; code < 256; ++code) last.keys[code] = raw.keys[code] != 0 ? 1 : 0;
    std::memcpy(last.padAxes, raw.padAxes, sizeof last.padAxes);
    last.padButtons = padButtons;
}

std::string ReplayText(const ReplayRecorder& recorder) {
    const ReplayHeader& h = recorder.header;
    const ReplayStart& s = h.start;
    std::string text = std::string(kMagic) + "\n";
    Append(text, "version %d\n", kReplayVersion);
    text += std::string("stage ") + h.stage.text + "\n";
    Append(text, "seed %u\ndust %d\nvolumes %d %d\n", h.seed, h.dust ? 1 : 0, h.soundEffectVolume,
           h.musicVolume);
    Append(text, "result %s\n", h.result == 1 ? "cleared" : "lost");
    Append(text, "score %u\ndefeats %u\npasses %d\n", h.score, h.defeats, h.passes);
    if (h.closed) text += "closed\n";
    if (!SameKeyBindings(h.keys, DefaultKeyBindings())) text += KeysLine(h.keys);
    // %.9g gives enough digits for a float to read back as the same value.
    Append(text, "start-input %d %d %d %d %d %d %d %.9g\n", s.left, s.right, s.middle, s.escape, s.actionA,
           s.actionB, s.hasDirection ? 1 : 0, static_cast<double>(s.direction));
    Append(text, "start-fade %d %.9g %.9g %u\n", static_cast<int>(s.fade.state),
           static_cast<double>(s.fade.level), static_cast<double>(s.fade.speed), s.fade.colour & 0xFFFFFFu);
    text += "input\n";
    text += recorder.lines;
    text += "end\n";
    return text;
}

bool ReadReplay(const char* data, std::size_t size, Replay& replay, std::string& error) {
    // The replay is reset first, so a failure leaves nothing of an earlier one.
    replay = Replay{};
    if (size > kReplayMostBytes) return error = "the file is too big for a replay", false;
    replay.text.assign(data, size);
    Lines lines{replay.text};
    if (!ReadHeader(lines, replay.header, error)) return false;
    // The byte offset of the first input line, where ReplayInputOf starts.
    replay.inputStart = lines.at;
    // Every input line is read once now, so playing can trust them.
    std::string_view line;
    int last = 0;
    RawInput raw;
    // Changes add up in one raw across lines, as they do in playing, so every value is
    // range-checked here. Pass numbers must rise strictly and stay within header.passes.
    while (lines.Next(line) && line != "end") {
        int pass = 0;
        if (!ReadInputLine(line, pass, raw) || pass <= last || pass > replay.header.passes)
            return error = "input line " + std::to_string(lines.number) + " cannot be read", false;
        last = pass;
    }
    // When the text runs out without "end", line holds the last input line, or is empty if there
    // were none.
    if (line != "end") return error = "the file is cut short", false;
    while (lines.Next(line))
        if (!line.empty()) return error = "there is more after its end", false;
    return true;
}

void ReplayInputOf(const Replay& replay, ReplayCursor& cursor, int pass, RawInput& raw) {
    // Offset 0 marks an unused cursor; inputStart can never be 0, since the header lines come
    // before it.
    if (cursor.offset == 0) cursor.offset = replay.inputStart;
    // The wheel counts the notches of one pass, so it restarts at 0 on each call, while every
    // other field carries over.
    cursor.raw.wheel = 0;
    // Lines of passes before this one are taken too, should a pass have been skipped.
    for (;;) {
        Lines lines{replay.text, cursor.offset};
        std::string_view line;
        // Changes go into a copy, so a line for a later pass, or "end", leaves cursor.raw and the
        // offset as they were.
        RawInput next = cursor.raw;
        int linePass = 0;
        if (!lines.Next(line) || !ReadInputLine(line, linePass, next) || linePass > pass) break;
        if (linePass < pass) next.wheel = 0;
        cursor.raw = next;
        cursor.offset = lines.at;
    }
    raw = cursor.raw;
}
