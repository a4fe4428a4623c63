// Data archives: packing and reading back, how a path finds its archive, and archives that lie.
#include "kit/archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "kit/archive_codec.h"
#include "kit/archive_format.h"
#include "kit/archive_reader.h"
#include "kit/archive_writer.h"
#include "kit/files.h"
#include "kit/kit.h"
#include "support/test_support.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr const char* kKey = "tavinViruz";

Bytes ToBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}
std::string ToText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

Bytes RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 generator(seed);
    Bytes bytes(count);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(generator());
    return bytes;
}

ArchiveWriteNode FileNode(const std::string& name, const Bytes& content) {
    ArchiveWriteNode node;
    node.name = name;
    node.content = content;
    return node;
}

ArchiveWriteNode DirNode(const std::string& name, std::vector<ArchiveWriteNode> children) {
    ArchiveWriteNode node;
    node.name = name;
    node.isDirectory = true;
    node.children = std::move(children);
    return node;
}

Bytes Pack(const ArchiveWriteNode& root, std::uint16_t version = 3,
           const ArchiveKey& key = ArchiveDeriveKey(kKey), bool compress = true,
           ArchiveWriteStats* stats = nullptr) {
    ArchiveWriteOptions options;
    options.version = version;
    options.key = key;
    options.compress = compress;
    Bytes out;
    std::string error;
    EXPECT_TRUE(ArchiveWrite(root, options, out, error, stats)) << error;
    return out;
}

void Save(const std::string& path, const Bytes& bytes) {
    WriteFile(path, ToText(bytes));
}

// What the kit reads at a game path, or "<none>" when it cannot be opened.
std::string Read(const std::string& gamePath) {
    Bytes out;
    return KitReadWholeFile(gamePath.c_str(), out) ? ToText(out) : "<none>";
}

// A scratch working directory with the game's archive settings, and no archive remembered from
// an earlier test.
class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        KitSetArchiveExtension("zbk");
        KitSetArchiveKey(kKey);
    }
    void TearDown() override { ArchiveCloseAll(); }
    ScratchDir dir;
};

// A stage file with CR LF lines, long enough to be worth compressing.
std::string StageText() {
    std::string text = "#DATA\r\n";
    for (int i = 0; i < 40; ++i) text += "GENERATOR " + std::to_string(i % 7) + " = 512,100,1.5708,3.5\r\n";
    return text;
}

// Members a data tree has: text, an empty file, noise that does not compress, Shift-JIS names
// (one whose second byte is a backslash), and repeats farther back than two distance bytes reach.
struct Member {
    std::string path;  // below data\, as the game names it
    Bytes content;
};

std::vector<Member> SampleMembers() {
    Bytes far = RandomBytes(70000, 1);
    far.insert(far.end(), far.begin(), far.end());
    far.insert(far.end(), 5000, 0x41);
    return {
        {"gameDetail\\stage\\stage1_normal.txt", ToBytes(StageText())},
        {"graphic\\plain\\empty.png", {}},
        {"audio\\se\\noise.wav", RandomBytes(5000, 2)},
        {"storyShow\\\x83\x65\x83\x58\x83\x67.txt", ToBytes("\x82\xa0\r\n#END\r\n")},
        {"\x95\x5C\\page.txt", ToBytes("table\r\n")},
        {"far.bin", far},
    };
}

ArchiveWriteNode SampleTree() {
    return DirNode(
        "",
        {
            DirNode("\x95\x5C", {FileNode("page.txt", ToBytes("table\r\n"))}),
            DirNode("audio", {DirNode("se", {FileNode("noise.wav", RandomBytes(5000, 2))})}),
            FileNode("far.bin", SampleMembers()[5].content),
            DirNode("gameDetail", {DirNode("stage", {FileNode("stage1_normal.txt", ToBytes(StageText()))})}),
            DirNode("graphic", {DirNode("plain", {FileNode("empty.png", {})})}),
            DirNode("storyShow", {FileNode("\x83\x65\x83\x58\x83\x67.txt", ToBytes("\x82\xa0\r\n#END\r\n"))}),
        });
}

// Upper-cases a-z outside Shift-JIS pairs (or lower-cases A-Z), as a player's file manager might.
std::string ChangeCase(const std::string& text, bool upper) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(out[i]);
        if (IsShiftJisLead(b)) {
            ++i;
        } else if (upper && b >= 'a' && b <= 'z') {
            out[i] = static_cast<char>(b - 32);
        } else if (!upper && b >= 'A' && b <= 'Z') {
            out[i] = static_cast<char>(b + 32);
        }
    }
    return out;
}

}  // namespace

// ---- the format's pieces ------------------------------------------------------------

TEST(ArchiveFormat, SearchNames) {
    auto name = [](const std::string& text) { return ArchiveMakeSearchName(text.data(), text.size()); };
    EXPECT_EQ(name("stage1_normal.txt").words, name("STAGE1_NORMAL.TXT").words);
    EXPECT_EQ(name("stage1_normal.txt").parity, name("STAGE1_NORMAL.TXT").parity);
    EXPECT_EQ(name("abcdefghijkl").wordCount, 4);  // twelve bytes and a whole word of zeros
    EXPECT_EQ(name("abcdefghijk").wordCount, 3);
    EXPECT_EQ(name("").wordCount, 1);
    EXPECT_EQ(name("abc").parity, 'A' + 'B' + 'C');
    EXPECT_EQ(name("abc").words, std::string("ABC\0", 4));
    // The second byte of a double-byte character is never upper-cased.
    EXPECT_EQ(name("\x82\x61").words, std::string("\x82\x61\0\0", 4));
    EXPECT_NE(name("\x82\x61").words, name("\x82\x41").words);
    // A backslash that is the second byte of a pair does not end the component.
    EXPECT_EQ(ArchiveComponentLength("\x95\\x\\y", 5), 3u);
    EXPECT_EQ(ArchiveComponentLength("ab/cd", 5), 2u);
}

TEST(ArchiveFormat, KeysAndCipher) {
    // A short key repeats, a long one is cut: the first two positions of a 10-letter key come back.
    ArchiveKey ten = ArchiveDeriveKey("0123456789");
    ArchiveKey twelve = ArchiveDeriveKey("012345678901");
    EXPECT_EQ(ten, twelve);
    EXPECT_EQ(ArchiveDeriveKey("0123456789012345"), twelve);
    EXPECT_NE(ArchiveDeriveKey(nullptr), ten);
    EXPECT_EQ(ArchiveDeriveKey(nullptr), ArchiveDeriveKey(""));
    EXPECT_NE(ArchiveDeriveKey(nullptr), ArchiveFallbackKey());
    // Every position changes its byte: a key of one repeated letter gives twelve different bytes.
    ArchiveKey same = ArchiveDeriveKey("aaaaaaaaaaaa");
    for (std::size_t i = 0; i < kArchiveKeySize; ++i) {
        for (std::size_t j = i + 1; j < kArchiveKeySize; ++j) EXPECT_NE(same[i], same[j]) << i << " " << j;
    }
    // Deciphering by absolute offset: a piece taken from the middle deciphers on its own.
    Bytes plain = RandomBytes(100, 3);
    Bytes whole = plain;
    ArchiveCipher(whole.data(), whole.size(), 0, ten);
    Bytes piece(whole.begin() + 37, whole.begin() + 61);
    ArchiveCipher(piece.data(), piece.size(), 37, ten);
    EXPECT_EQ(piece, Bytes(plain.begin() + 37, plain.begin() + 61));
}

// ---- the token stream -----------------------------------------------------------------

TEST(ArchiveCodec, PackThenUnpack) {
    Bytes everyValue;
    for (int round = 0; round < 3; ++round) {
        for (int v = 0; v < 256; ++v) everyValue.push_back(static_cast<std::uint8_t>(v));
    }
    Bytes farRepeat = RandomBytes(70000, 4);  // only a 3-byte distance reaches back this far
    farRepeat.insert(farRepeat.end(), farRepeat.begin(), farRepeat.end());
    Bytes midRepeat = RandomBytes(300, 5);  // needs 2 distance bytes
    for (int i = 0; i < 6; ++i) midRepeat.insert(midRepeat.end(), midRepeat.begin(), midRepeat.begin() + 300);
    struct Case {
        const char* what;
        Bytes data;
        std::size_t mostPacked;  // what it must pack into, head included
    } cases[] = {
        {"empty", {}, 9},
        {"one byte", {7}, 11},
        {"text", ToBytes(StageText()), StageText().size() / 4},
        {"every byte value, the marker included", everyValue, 256 + 300},
        {"a long run (length extension bytes)", Bytes(1 << 20, 0), 1000},
        {"a repeat 70000 bytes back", farRepeat, 70000 + 70000 / 256 + 200},  // escaped markers
        {"a repeat 300 bytes back", midRepeat, 300 + 200},
        {"noise", RandomBytes(4096, 6), 4096 + 64},
    };
    for (const Case& c : cases) {
        Bytes packed = ArchivePack(c.data.data(), c.data.size());
        EXPECT_LE(packed.size(), c.mostPacked) << c.what;
        Bytes back;
        ASSERT_TRUE(ArchiveUnpack(packed.data(), packed.size(), back, kArchiveMemberLimit)) << c.what;
        EXPECT_EQ(back, c.data) << c.what;
    }
}

// Hand-made streams with marker 0xFE: a copy token is the marker, c (= v, since v < 0xFE here),
// then an extension byte when bit 2 of v is set, then 1-3 distance bytes.
TEST(ArchiveCodec, Tokens) {
    auto unpack = [](std::uint32_t unpackedSize, const Bytes& stream, std::string* out) {
        Bytes packed(9);
        ArchiveWrite32(packed.data(), unpackedSize);
        ArchiveWrite32(packed.data() + 4, static_cast<std::uint32_t>(9 + stream.size()));
        packed[8] = 0xFE;
        packed.insert(packed.end(), stream.begin(), stream.end());
        Bytes back;
        bool ok = ArchiveUnpack(packed.data(), packed.size(), back, kArchiveMemberLimit);
        if (out) *out = ToText(back);
        return ok;
    };
    const std::uint8_t m = 0xFE;
    std::string out;
    // Distance 1, length 10: the last byte ten times more.
    ASSERT_TRUE(unpack(11, {'a', m, (10 - 4) << 3, 0}, &out));
    EXPECT_EQ(out, std::string(11, 'a'));
    // The marker twice is the marker byte itself; a c above the marker counts one lower.
    ASSERT_TRUE(unpack(3, {'x', m, m, 0xFF}, &out));
    EXPECT_EQ(out, "x\xFE\xFF");
    ASSERT_TRUE(unpack(5, {'a', 'b', 'c', 'd', 0xFD}, nullptr));
    Bytes upper = {'a', 'b', 'c', 'd', m, 0xFF, 3};  // v = 0xFE: length 31+4+32e, code 2 -> 3 bytes
    EXPECT_FALSE(unpack(4 + 35 + 32, upper, nullptr)) << "the extension byte and the distance are cut off";
    // Extension byte: length 4 + 1 + 2 * 32 = 69, distance 2 (one byte), repeating "ab".
    ASSERT_TRUE(unpack(71, {'a', 'b', m, (1 << 3) | 4, 2, 1}, &out));
    EXPECT_EQ(out.size(), 71u);
    EXPECT_EQ(out.substr(60), "abababababa");
    // Two and three distance bytes.
    ASSERT_TRUE(unpack(8, {'w', 'x', 'y', 'z', m, 1, 3, 0}, &out));
    EXPECT_EQ(out, "wxyzwxyz");
    ASSERT_TRUE(unpack(8, {'w', 'x', 'y', 'z', m, 2, 3, 0, 0}, &out));
    EXPECT_EQ(out, "wxyzwxyz");

    struct Lie {
        const char* what;
        std::uint32_t unpackedSize;
        Bytes stream;
    } lies[] = {
        {"a copy from before the start", 5, {'a', m, 0, 1}},
        {"a copy at the very start", 4, {m, 0, 0}},
        {"distance code 3", 8, {'w', 'x', 'y', 'z', m, 3, 3, 0, 0, 0}},
        {"a marker at the end", 2, {'a', m}},
        {"a copy without its distance", 5, {'a', m, 0}},
        {"a copy without its extension byte", 5, {'a', m, 4}},
        {"fewer bytes than announced", 3, {'a', 'b'}},
        {"more bytes than announced", 1, {'a', 'b'}},
        {"a copy past the announced size", 5, {'a', m, 8, 0}},
        {"gigabytes from a few bytes", 0xF0000000u, {'a', m, 0xF4, 0xFF, 0}},
    };
    for (const Lie& lie : lies) EXPECT_FALSE(unpack(lie.unpackedSize, lie.stream, &out)) << lie.what;

    // The head's own packed size must cover the head and stay inside what was read.
    Bytes head = {1, 0, 0, 0, 8, 0, 0, 0, 0xFE, 'a'};
    Bytes back;
    EXPECT_FALSE(ArchiveUnpack(head.data(), head.size(), back, kArchiveMemberLimit));
    ArchiveWrite32(head.data() + 4, 11);
    EXPECT_FALSE(ArchiveUnpack(head.data(), head.size(), back, kArchiveMemberLimit));
    EXPECT_FALSE(ArchiveUnpack(head.data(), 5, back, kArchiveMemberLimit));
}

// ---- round trips through the kit's file access --------------------------------------

TEST_F(ArchiveTest, EveryMemberReadsBackInEveryVersion) {
    for (std::uint16_t version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        ArchiveWriteStats stats;
        Save("data.zbk", Pack(SampleTree(), version, ArchiveDeriveKey(kKey), true, &stats));
        ArchiveCloseAll();
        EXPECT_EQ(stats.files, SampleMembers().size());
        EXPECT_EQ(stats.packedFiles > 0, version >= 2);
        for (const Member& member : SampleMembers()) {
            for (const std::string& path :
                 {member.path, ChangeCase(member.path, true), ChangeCase(member.path, false)}) {
                EXPECT_EQ(Read("data\\" + path), ToText(member.content)) << path;
            }
            EXPECT_EQ(Read("data/./graphic/../" + member.path), ToText(member.content)) << member.path;
        }
        EXPECT_EQ(Read("data\\gameDetail\\stage\\missing.txt"), "<none>");
        EXPECT_EQ(Read("data\\gameDetail\\stage1_normal.txt"), "<none>");
        EXPECT_EQ(Read("data\\gameDetail"), "<none>") << "a directory is not a member";
    }
}

TEST_F(ArchiveTest, MembersReadLineByLineLikePlainFiles) {
    Save("data.zbk", Pack(SampleTree()));
    int file = KitOpenFile("data\\gameDetail\\stage\\STAGE1_NORMAL.TXT", 0);
    ASSERT_NE(file, 0);
    char line[512];
    EXPECT_EQ(KitReadLine(line, sizeof line, file), 5);
    EXPECT_STREQ(line, "#DATA");
    int lines = 1;
    while (KitReadLine(line, sizeof line, file) >= 0) ++lines;
    EXPECT_EQ(lines, 41);
    EXPECT_EQ(KitAtEndOfFile(file), 1);
    EXPECT_EQ(KitSeekFile(file, 0, 0), 0);
    EXPECT_EQ(KitReadLine(line, sizeof line, file), 5);
    KitCloseFile(file);

    int empty = KitOpenFile("data\\graphic\\plain\\empty.png", 0);
    ASSERT_NE(empty, 0);
    EXPECT_EQ(KitAtEndOfFile(empty), 1);
    EXPECT_EQ(KitReadLine(line, sizeof line, empty), -1);
    KitCloseFile(empty);
}

TEST_F(ArchiveTest, StoredMemberOfVersion2IsReadDirectly) {
    Bytes archiveBytes = Pack(SampleTree(), 2, ArchiveDeriveKey(kKey), false);
    ArchiveFile archive;
    ASSERT_TRUE(ArchiveOpenBytes(archiveBytes, ArchiveDeriveKey(kKey), archive));
    ArchiveFileEntry entry;
    ASSERT_TRUE(ArchiveFindMemberPath(archive, "gameDetail\\stage\\stage1_normal.txt", entry));
    EXPECT_EQ(entry.packedSize, kArchiveNotPacked);
    Bytes content;
    ASSERT_TRUE(ArchiveReadMember(archive, entry, content));
    EXPECT_EQ(ToText(content), StageText());
}

TEST_F(ArchiveTest, LookupClimbsAndReturnsToTheRoot) {
    ArchiveFile archive;
    ASSERT_TRUE(ArchiveOpenBytes(Pack(SampleTree()), ArchiveDeriveKey(kKey), archive));
    ArchiveFileEntry entry;
    EXPECT_TRUE(
        ArchiveFindMemberPath(archive, "audio\\se\\..\\..\\gameDetail\\.\\stage\\stage1_normal.txt", entry));
    EXPECT_TRUE(
        ArchiveFindMemberPath(archive, "audio\\se\\\\far.bin", entry));  // an empty component: the root
    EXPECT_FALSE(ArchiveFindMemberPath(archive, "..\\far.bin", entry));
    EXPECT_FALSE(ArchiveFindMemberPath(archive, "far.bin\\x", entry));
    std::vector<ArchiveListing> listing;
    ASSERT_TRUE(ArchiveListAll(archive, listing));
    EXPECT_EQ(listing.size(), SampleMembers().size() + 8);  // and eight folders
}

// ---- which archive a path finds --------------------------------------------------------

TEST_F(ArchiveTest, AnArchiveHidesTheFolderBesideIt) {
    Save("data.zbk", Pack(SampleTree()));
    WriteFile("data/only_in_folder.txt", "plain\r\n");
    WriteFile("data/gameDetail/stage/stage1_normal.txt", "the folder's copy\r\n");
    WriteFile("other/file.txt", "plain\r\n");
    EXPECT_EQ(Read("data\\only_in_folder.txt"), "<none>");
    EXPECT_EQ(Read("data\\gameDetail\\stage\\stage1_normal.txt"), StageText());
    EXPECT_EQ(KitOpenFile("data\\only_in_folder.txt", 0), 0);
    EXPECT_EQ(Read("other\\file.txt"), "plain\r\n");
}

TEST_F(ArchiveTest, ShortestDirectoryFirstAndUnusableArchivesSkipped) {
    ArchiveWriteNode inner = DirNode("", {FileNode("a.txt", ToBytes("inner"))});
    ArchiveWriteNode outer = DirNode("", {DirNode("gameDetail", {FileNode("a.txt", ToBytes("outer"))})});
    Save("data/gameDetail.zbk", Pack(inner));
    WriteFile("data/plain.txt", "plain");
    EXPECT_EQ(Read("data\\gameDetail\\a.txt"), "inner");
    EXPECT_EQ(Read("data\\plain.txt"), "plain");

    struct Case {
        const char* what;
        Bytes outerArchive;
        std::string expected;
    } cases[] = {
        {"a usable shorter archive wins", Pack(outer), "outer"},
        {"not an archive", ToBytes("just some text that is not an archive at all"), "inner"},
        {"another key", Pack(outer, 3, ArchiveDeriveKey("other")), "inner"},
        {"the fallback key opens under any key", Pack(outer, 3, ArchiveFallbackKey()), "outer"},
        {"too short", Bytes(10, 0), "inner"},
    };
    for (const Case& c : cases) {
        ArchiveCloseAll();
        Save("data.zbk", c.outerArchive);
        EXPECT_EQ(Read("data\\gameDetail\\a.txt"), c.expected) << c.what;
    }
    // Version 4 is not read: patch the deciphered header of a good archive.
    Bytes newer = Pack(outer);
    ArchiveKey key = ArchiveDeriveKey(kKey);
    ArchiveCipher(newer.data(), kArchiveHeaderSize, 0, key);
    ArchiveWrite16(newer.data() + 2, 4);
    ArchiveCipher(newer.data(), kArchiveHeaderSize, 0, key);
    ArchiveCloseAll();
    Save("data.zbk", newer);
    EXPECT_EQ(Read("data\\gameDetail\\a.txt"), "inner");
}

TEST_F(ArchiveTest, TheArchiveFoundLastIsTriedFirst) {
    Save("data/gameDetail.zbk", Pack(DirNode("", {FileNode("a.txt", ToBytes("inner"))})));
    EXPECT_EQ(Read("data\\gameDetail\\a.txt"), "inner");
    // A shorter archive appearing now is only found for paths outside the one used last.
    Save("data.zbk", Pack(DirNode("", {FileNode("b.txt", ToBytes("outer")),
                                       DirNode("gameDetail", {FileNode("a.txt", ToBytes("outer"))})})));
    EXPECT_EQ(Read("DATA\\GAMEDETAIL\\a.txt"), "inner");
    EXPECT_EQ(Read("data\\b.txt"), "outer");
    EXPECT_EQ(Read("data\\gameDetail\\a.txt"), "outer");
}

TEST_F(ArchiveTest, ExtensionDefaultsWhenNoneIsSet) {
    Save("data.DXA", Pack(DirNode("", {FileNode("a.txt", ToBytes("dxa"))})));
    EXPECT_EQ(Read("data\\a.txt"), "<none>");
    KitSetArchiveExtension(nullptr);
    EXPECT_EQ(Read("data\\a.txt"), "dxa");
    KitSetArchiveExtension("zbk");
}

TEST_F(ArchiveTest, AtMost512ArchivesOpen) {
    Bytes archive = Pack(DirNode("", {FileNode("a.txt", ToBytes("member"))}));
    for (int i = 0; i <= 512; ++i) Save("d" + std::to_string(i) + ".zbk", archive);
    for (int i = 0; i < 512; ++i) ASSERT_EQ(Read("d" + std::to_string(i) + "\\a.txt"), "member") << i;
    EXPECT_EQ(Read("d512\\a.txt"), "<none>");
    EXPECT_EQ(Read("d3\\a.txt"), "member") << "those already open stay usable";
    ArchiveCloseAll();
    EXPECT_EQ(Read("d512\\a.txt"), "member");
}

// ---- archives that lie ------------------------------------------------------------------

namespace {

// A small archive, deciphered, with the places of its fields at hand: the root holds directory
// "d" (holding y.bin, stored) and x.txt (compressed).
struct PlainArchive {
    Bytes bytes;
    ArchiveHeader header;
    std::size_t fileTable = 0;
    std::size_t directoryTable = 0;
    std::size_t entrySize = 44;

    PlainArchive() {
        ArchiveWriteNode root = DirNode("", {DirNode("d", {FileNode("y.bin", RandomBytes(300, 7))}),
                                             FileNode("x.txt", ToBytes(StageText()))});
        bytes = Pack(root);
        ArchiveCipher(bytes.data(), bytes.size(), 0, ArchiveDeriveKey(kKey));
        header = ArchiveParseHeader(bytes.data());
        fileTable = header.tableBlockOffset + header.fileTableOffset;
        directoryTable = header.tableBlockOffset + header.directoryTableOffset;
    }
    // Fields by place: the root directory is directory 0, "d" directory 1; the root's own file
    // entry is entry 0, then "d", "x.txt", "y.bin".
    std::uint8_t* Directory(int i) { return bytes.data() + directoryTable + 16 * i; }
    std::uint8_t* Entry(int i) { return bytes.data() + fileTable + entrySize * i; }
    std::uint8_t* Content(int i) {
        return bytes.data() + header.dataAreaOffset + ArchiveRead32(Entry(i) + 32);
    }
};

struct Outcome {
    bool opened = false;
    bool readX = false;
    bool readY = false;
    bool listed = false;
};

Outcome TryArchive(PlainArchive plain) {
    Outcome outcome;
    ArchiveCipher(plain.bytes.data(), plain.bytes.size(), 0, ArchiveDeriveKey(kKey));
    ArchiveFile archive;
    outcome.opened = ArchiveOpenBytes(plain.bytes, ArchiveDeriveKey(kKey), archive);
    if (!outcome.opened) return outcome;
    ArchiveFileEntry entry;
    Bytes content;
    outcome.readX = ArchiveFindMemberPath(archive, "x.txt", entry) &&
                    ArchiveReadMember(archive, entry, content) && ToText(content) == StageText();
    outcome.readY = ArchiveFindMemberPath(archive, "d\\y.bin", entry) &&
                    ArchiveReadMember(archive, entry, content) && content == RandomBytes(300, 7);
    std::vector<ArchiveListing> listing;
    outcome.listed = ArchiveListAll(archive, listing);
    // Lookups through a looping tree still end.
    ArchiveFindMemberPath(archive, "d\\d\\d\\d\\d\\..\\..\\..\\d\\d\\x.txt", entry);
    return outcome;
}

}  // namespace

TEST(ArchiveLies, EachGivesAFailureNeverACrash) {
    Outcome good = TryArchive(PlainArchive());
    ASSERT_TRUE(good.opened && good.readX && good.readY && good.listed);

    using Patch = std::function<void(PlainArchive&)>;
    struct Case {
        const char* what;
        Patch patch;
        Outcome expected;
    } cases[] = {
        {"wrong magic", [](PlainArchive& a) { a.bytes[0] = 'Q'; }, {}},
        {"version 0", [](PlainArchive& a) { ArchiveWrite16(a.bytes.data() + 2, 0); }, {}},
        {"table block beyond the file",
         [](PlainArchive& a) {
             ArchiveWrite32(a.bytes.data() + 12, static_cast<std::uint32_t>(a.bytes.size()));
         },
         {}},
        {"table block of 4 GB", [](PlainArchive& a) { ArchiveWrite32(a.bytes.data() + 4, 0xFFFFFFF0u); }, {}},
        {"directory table past the block",
         [](PlainArchive& a) { ArchiveWrite32(a.bytes.data() + 20, 0x7FFFFFFFu); },
         {}},
        {"data area beyond the file",
         [](PlainArchive& a) { ArchiveWrite32(a.bytes.data() + 8, 0xFFFFFF00u); },
         {}},
        {"root with four billion entries",
         [](PlainArchive& a) { ArchiveWrite32(a.Directory(0) + 8, 0xFFFFFFFFu); },
         {true, false, false, false}},
        {"root entries beyond the table",
         [](PlainArchive& a) { ArchiveWrite32(a.Directory(0) + 12, 0x7FFFFFF0u); },
         {true, false, false, false}},
        {"a directory that holds itself",
         [](PlainArchive& a) { std::memcpy(a.Directory(1) + 8, a.Directory(0) + 8, 8); },
         {true, true, false, false}},
        {"a directory entry pointing at the root",
         [](PlainArchive& a) { ArchiveWrite32(a.Entry(1) + 32, 0); },
         {true, true, false, false}},
        {"a directory entry pointing outside the table",
         [](PlainArchive& a) { ArchiveWrite32(a.Entry(1) + 32, 0xFFFFFFF0u); },
         {true, true, false, false}},
        {"a name beyond the table",
         [](PlainArchive& a) { ArchiveWrite32(a.Entry(2), 0xFFFFFFF0u); },
         {true, false, true, false}},
        {"a name of 65535 words",
         [](PlainArchive& a) {
             ArchiveWrite16(a.bytes.data() + a.header.tableBlockOffset + ArchiveRead32(a.Entry(2)), 0xFFFF);
         },
         {true, false, true, false}},
        {"data beyond the file",
         [](PlainArchive& a) { ArchiveWrite32(a.Entry(3) + 32, 0xFFFFFF00u); },
         {true, true, false, true}},
        {"a stored size of 3 GB",
         [](PlainArchive& a) { ArchiveWrite32(a.Entry(3) + 36, 0xC0000000u); },
         {true, true, false, true}},
        {"a packed size larger than the file",
         [](PlainArchive& a) { ArchiveWrite32(a.Entry(2) + 40, static_cast<std::uint32_t>(a.bytes.size())); },
         {true, false, true, true}},
        {"a packed size shorter than its head",
         [](PlainArchive& a) { ArchiveWrite32(a.Entry(2) + 40, 5); },
         {true, false, true, true}},
        {"a packed size the content disagrees with",
         [](PlainArchive& a) { ArchiveWrite32(a.Entry(2) + 40, ArchiveRead32(a.Entry(2) + 40) - 1); },
         {true, false, true, true}},
        {"an unpacked size in the gigabytes",
         [](PlainArchive& a) {
             ArchiveWrite32(a.Entry(2) + 36, 0xF0000000u);
             ArchiveWrite32(a.Content(2), 0xF0000000u);
         },
         {true, false, true, true}},
        {"a copy reaching before the start",
         [](PlainArchive& a) {
             std::uint8_t* content = a.Content(2);
             content[9] = content[8];                // the marker first
             content[10] = content[8] == 0 ? 1 : 0;  // v = 0: length 4, one distance byte
             content[11] = 0x20;
         },
         {true, false, true, true}},
    };
    for (const Case& c : cases) {
        PlainArchive plain;
        c.patch(plain);
        Outcome got = TryArchive(plain);
        EXPECT_EQ(got.opened, c.expected.opened) << c.what;
        EXPECT_EQ(got.readX, c.expected.readX) << c.what;
        EXPECT_EQ(got.readY, c.expected.readY) << c.what;
        EXPECT_EQ(got.listed, c.expected.listed) << c.what;
    }
}

TEST_F(ArchiveTest, BrokenArchiveFilesFailToOpenMembers) {
    Bytes good = Pack(SampleTree());
    // Cut inside the data area: the tables are gone too, so the archive is not usable and the
    // plain folder is read instead.
    Save("data.zbk", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2)));
    WriteFile("data/far.bin", "plain");
    EXPECT_EQ(Read("data\\far.bin"), "plain");
    // An archive that shrinks after it was opened fails its reads instead of reading past the end.
    ArchiveCloseAll();
    Save("data.zbk", good);
    EXPECT_EQ(Read("data\\graphic\\plain\\empty.png"), "");
    Save("data.zbk", Bytes(good.begin(), good.begin() + 100));
    EXPECT_EQ(Read("data\\far.bin"), "<none>");
}
