// Looking names up as the loaders do: pictures and sounds by file, definitions by file and
// required tag, effects, bullets and weapons through the slot lists that load them.
#include "check/check_names.h"

#include <fstream>

#include "actors/bullets.h"
#include "actors/effects.h"
#include "actors/weapons.h"
#include "check/check_formats.h"
#include "media/graphics.h"
#include "media/name_record.h"
#include "media/sound_catalogue.h"

namespace {

// A name the loaders build no path from ("a/b", "..", too long) is a missing file.
bool Lookable(DataCheck& check, const CheckedText& text, int index, const std::string& name,
              const char* what) {
    if (name.size() > kLongestName) return false;  // reported with its line
    NameRecord record;
    // The test is made on a NameRecord filled by SetName, not on the raw string.
    SetName(record, name.c_str());
    if (IsBareName(record)) return true;
    ReportAt(check, text, index,
             std::string(what) + " " + Quoted(name) +
                 " is not a bare name (no folders, \"..\" or drive), so it names nothing");
    return false;
}

// The message for a name with no file: its kind, the quoted name and the path that was tried.
std::string NotFound(const char* what, const std::string& name, const std::string& path) {
    return std::string(what) + " " + Quoted(name) + " not found: no " + path;
}

// Per list kind: the word used in messages, the folder holding the slot list and the definitions,
// and how many list lines are read.
struct ListedKindInfo {
    const char* what;
    const char* directory;
    int capacity;
};

ListedKindInfo InfoOf(Listed kind) {
    switch (kind) {
        case Listed::Effect:
            return {"effect", kEffectDirectory, kEffectTypeCapacity};
        case Listed::Bullet:
            return {"bullet", kBulletDirectory, kBulletTypeCapacity};
        case Listed::Weapon:
        // `default` maps any other value to weapon, so every call gets a row.
        default:
            return {"weapon", kWeaponDirectory, kWeaponTypeCapacity};
    }
}

}  // namespace

// Reading the PNG header is the whole test; the size read is thrown away.
bool NamesPlainPicture(DataCheck& check, const CheckedText& text, int index, const std::string& name) {
    if (!Lookable(check, text, index, name, "picture")) return false;
    const std::string path = CheckFolder(kPlainGraphicDirectory) + name + ".png";
    int width = 0, height = 0;
    if (PictureSize(check, path, width, height)) return true;
    ReportAt(check, text, index,
             FileExists(check, path) ? "picture " + Quoted(name) + ": " + path + " is not a PNG picture"
                                     : NotFound("picture", name, path));
    return false;
}

bool NamesDivided(DataCheck& check, const CheckedText& text, int index, const std::string& name, int* cells) {
    if (!Lookable(check, text, index, name, "divided picture")) return false;
    // CheckLayout caches the layout, so a divided picture named many times is read once. Each
    // naming line below still gets its own report.
    const LayoutInfo& layout = CheckLayout(check, LayoutKind::Divided, name);
    const std::string path = CheckFolder(kDividedGraphicDirectory) + name + ".txt";
    if (!layout.found) {
        ReportAt(check, text, index, NotFound("divided picture", name, path));
        return false;
    }
    if (!layout.loads) {
        ReportAt(check, text, index, "divided picture " + Quoted(name) + " does not load (see " + path + ")");
        return false;
    }
    // `cells` may be null when the caller does not need the count.
    if (cells) *cells = layout.cells;
    return true;
}

bool NamesAnimation(DataCheck& check, const CheckedText& text, int index, const std::string& name,
                    bool directional) {
    if (!Lookable(check, text, index, name, "animation")) return false;
    const LayoutInfo& layout = CheckLayout(check, LayoutKind::Animation, name);
    const std::string path = CheckFolder(kAnimationDirectory) + name + ".txt";
    if (!layout.found) {
        ReportAt(check, text, index, NotFound("animation", name, path));
        return false;
    }
    if (!layout.loads) {
        ReportAt(check, text, index, "animation " + Quoted(name) + " does not load (see " + path + ")");
        return false;
    }
    // Only a directional use needs facings. A mode of -1 means CheckDirections found none usable,
    // or never ran because the grid failed.
    if (directional && layout.directionMode < 0) {
        ReportAt(check, text, index,
                 "animation " + Quoted(name) + " has no usable #DIR_DATA (see " + path +
                     "), so it cannot be a picture with facings");
        return false;
    }
    return true;
}

bool NamesSound(DataCheck& check, const CheckedText& text, int index, const std::string& name) {
    if (!Lookable(check, text, index, name, "sound")) return false;
    const std::string path = CheckFolder(kSoundEffectDirectory) + name + ".wav";
    const std::optional<std::string> bytes = ReadBytes(check, path);
    // A WAV is recognised by its first 12 bytes: "RIFF", a 4-byte size, then "WAVE". A shorter or
    // different file is reported as not a WAV, and an unreadable one as not found.
    if (bytes && bytes->size() >= 12 && bytes->compare(0, 4, "RIFF") == 0 &&
        bytes->compare(8, 4, "WAVE") == 0)
        return true;
    ReportAt(check, text, index,
             bytes ? "sound " + Quoted(name) + ": " + path + " is not a WAV sound"
                   : NotFound("sound", name, path));
    return false;
}

bool NamesMusic(DataCheck& check, const CheckedText& text, int index, const std::string& name) {
    if (!Lookable(check, text, index, name, "music")) return false;
    const std::string path = CheckFolder(kMusicDirectory) + name + ".ogg";
    // Unlike sounds, music only has to exist; its bytes are not read here.
    if (FileExists(check, path)) return true;
    ReportAt(check, text, index, NotFound("music", name, path));
    return false;
}

std::string ListedFolder(Listed kind) {
    return CheckFolder(InfoOf(kind).directory);
}

// Cached per folder in check.tables, so a slot list is read and reported only once, however many
// names point into it.
const ListedTable& ListedTableOf(DataCheck& check, Listed kind) {
    const ListedKindInfo info = InfoOf(kind);
    const std::string folder = CheckFolder(info.directory);
    auto& slot = check.tables[folder];
    if (slot) return *slot;
    // The table is made before the list is read, so a missing list caches an empty table with
    // listFound false.
    slot = std::make_unique<ListedTable>();
    ListedTable& table = *slot;
    const std::string listPath = folder + "_slotList.txt";
    const CheckedText& list = Text(check, listPath);
    table.listFound = list.found;
    if (!list.found) {
        Report(check, listPath, 1, std::string("missing: the game loads no ") + info.what + " types");
        return table;
    }
    std::set<std::string> listed;
    for (int i = 0; i < static_cast<int>(list.lines.size()); ++i) {
        const std::string& name = list.lines[i];
        // Index `capacity` is the first line not loaded. With capacity 3, a 5-line list is
        // reported at index 3 and its last two lines are ignored.
        if (i == info.capacity) {
            ReportAt(check, list, i,
                     "the list holds " + std::to_string(list.lines.size()) +
                         " names; the game loads the first " + std::to_string(info.capacity) + " only");
            break;
        }
        // Empty and rejected lines still use up places toward the capacity.
        if (name.empty()) {
            ReportAt(check, list, i, "empty line: it names no file");
            continue;
        }
        if (!CheckTextLength(check, list, i, name)) continue;
        // A repeat is reported and not looked up again; only its first line counts.
        if (!listed.insert(name).second) {
            ReportAt(check, list, i, Quoted(name) + " is listed twice");
            continue;
        }
        // A listed name enters `loaded` only when its file opens and holds #DATA. Failures are
        // reported on the list's line, not on the naming line.
        if (NamesDefinition(check, list, i, name, folder, info.what, "#DATA")) table.loaded.insert(name);
    }
    return table;
}

bool NamesListed(DataCheck& check, const CheckedText& text, int index, const std::string& name, Listed kind) {
    const ListedKindInfo info = InfoOf(kind);
    if (!Lookable(check, text, index, name, info.what)) return false;
    const ListedTable& table = ListedTableOf(check, kind);
    // Loaded names pass quietly. Otherwise the message says which step failed: no file, not listed
    // or not loading, or no list at all.
    if (table.loaded.count(name)) return true;
    const std::string folder = CheckFolder(info.directory);
    if (!FileExists(check, folder + name + ".txt"))
        ReportAt(check, text, index, NotFound(info.what, name, folder + name + ".txt"));
    else if (table.listFound)
        ReportAt(check, text, index,
                 std::string(info.what) + " " + Quoted(name) + " is not loaded: " + folder +
                     "_slotList.txt does not list it (or it does not load)");
    else
        ReportAt(
            check, text, index,
            std::string(info.what) + " " + Quoted(name) + " is not loaded: no " + folder + "_slotList.txt");
    return false;
}

bool NamesDefinition(DataCheck& check, const CheckedText& text, int index, const std::string& name,
                     const std::string& folder, const char* what, const char* requiredTag) {
    if (!Lookable(check, text, index, name, what)) return false;
    const std::string path = folder + name + ".txt";
    const CheckedText& definition = Text(check, path);
    if (!definition.found) {
        ReportAt(check, text, index, NotFound(what, name, path));
        return false;
    }
    // FindTag gives a negative index for an absent tag. A null requiredTag skips the test, as
    // NamesField does.
    if (requiredTag && FindTag(definition, requiredTag) < 0) {
        ReportAt(
            check, text, index,
            std::string(what) + " " + Quoted(name) + " does not load: " + path + " has no " + requiredTag);
        return false;
    }
    return true;
}

const FieldSummary* NamesField(DataCheck& check, const CheckedText& text, int index,
                               const std::string& name) {
    // Any field file that opens yields the summary from CheckFieldFile; its `loads` is left for
    // the caller to read.
    if (!NamesDefinition(check, text, index, name, kFieldFolder, "field", nullptr)) return nullptr;
    return &CheckFieldFile(check, name);
}

bool PictureSize(DataCheck& check, const std::string& path, int& width, int& height) {
    // Reads the first 24 bytes: the 8-byte PNG signature, the first chunk's length and type, which
    // must be IHDR, then width and height as big-endian 32-bit numbers at offsets 16 and 20.
    std::ifstream in(check.root / path, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature, kSignature + 8, head) || std::string(head + 12, head + 16) != "IHDR")
        return false;
    auto big = [&](int at) {
        return static_cast<int>((static_cast<unsigned>(head[at]) << 24) | (head[at + 1] << 16) |
                                (head[at + 2] << 8) | head[at + 3]);
    };
    width = big(16);
    height = big(20);
    // A zero size is refused, and so is a size whose top bit makes the int negative.
    return width > 0 && height > 0;
}
