// Fuzzes the data archive reader. The first byte chooses what the rest is: a whole deciphered
// archive, a list of byte changes to a small good archive (which reaches the tables and the token
// stream at once), or a packed member for the unpacker alone. Archives are enciphered here, so
// the fuzzer changes the fields the reader sees, and read both from memory and as data.zbk in the
// working directory through the kit's file access.
#include "kit/archive.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/archive_codec.h"
#include "kit/archive_format.h"
#include "kit/archive_reader.h"
#include "kit/archive_writer.h"
#include "kit/files.h"
#include "kit/kit.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

ArchiveWriteNode Node(const std::string& name, Bytes content) {
    ArchiveWriteNode node;
    node.name = name;
    node.content = std::move(content);
    return node;
}

ArchiveWriteNode Folder(const std::string& name, std::vector<ArchiveWriteNode> children) {
    ArchiveWriteNode node;
    node.name = name;
    node.isDirectory = true;
    node.children = std::move(children);
    return node;
}

// A deciphered archive with folders, a compressed member, a stored one and an empty one.
const Bytes& GoodArchive() {
    static const Bytes archive = [] {
        std::string stage = "#DATA\r\n";
        for (int i = 0; i < 30; ++i) stage += "GEN = " + std::to_string(i % 5) + ",100,1.5,3\r\n";
        Bytes noise;
        for (int i = 0; i < 200; ++i) noise.push_back(static_cast<std::uint8_t>(i * 97 + 13));
        ArchiveWriteNode root =
            Folder("", {Folder("gameDetail", {Folder("stage", {Node("s.txt", Text(stage))})}),
                        Node("noise.bin", noise), Node("empty.txt", {})});
        ArchiveWriteOptions options;
        options.key = ArchiveDeriveKey(nullptr);
        Bytes out;
        std::string error;
        ArchiveWrite(root, options, out, error);
        ArchiveCipher(out.data(), out.size(), 0, options.key);
        return out;
    }();
    return archive;
}

const char* const kPaths[] = {"gameDetail\\stage\\s.txt",
                              "GAMEDETAIL\\STAGE\\S.TXT",
                              "noise.bin",
                              "empty.txt",
                              "gameDetail\\..\\noise.bin",
                              "missing\\x.txt"};

void ReadEverything(const ArchiveFile& archive) {
    Bytes content;
    ArchiveFileEntry entry;
    for (const char* path : kPaths) {
        if (ArchiveFindMemberPath(archive, path, entry) && ArchiveReadMember(archive, entry, content) &&
            content.size() != entry.dataSize) {
            __builtin_trap();  // a member is exactly as long as its entry says
        }
    }
    std::vector<ArchiveListing> listing;
    if (!ArchiveListAll(archive, listing)) return;
    for (const ArchiveListing& item : listing) {
        if (!item.isDirectory) ArchiveReadMember(archive, item.entry, content);
    }
}

void ResolveThroughTheKit(const Bytes& enciphered) {
    std::FILE* fp = std::fopen("data.zbk", "wb");
    if (!fp) return;
    std::fwrite(enciphered.data(), 1, enciphered.size(), fp);
    std::fclose(fp);
    ArchiveCloseAll();
    Bytes content;
    for (const char* path : {"data\\gameDetail\\stage\\s.txt", "data\\noise.bin", "data\\a\\b\\c.txt"}) {
        KitReadWholeFile(path, content);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const bool settingsMade = [] {
        KitSetArchiveExtension("zbk");
        KitSetArchiveKey(nullptr);
        return true;
    }();
    (void)settingsMade;
    std::uint8_t mode = data[0] % 3;
    Bytes rest(data + 1, data + size);
    if (mode == 2) {
        Bytes out;
        ArchiveUnpack(rest.data(), rest.size(), out, std::size_t{16} << 20);
        return 0;
    }
    Bytes plain = rest;
    if (mode == 1) {
        plain = GoodArchive();
        for (std::size_t i = 0; i + 3 <= rest.size(); i += 3) {
            std::size_t at = (rest[i] | rest[i + 1] << 8) % plain.size();
            plain[at] = rest[i + 2];
        }
    }
    ArchiveKey key = ArchiveDeriveKey(nullptr);
    ArchiveCipher(plain.data(), plain.size(), 0, key);
    ArchiveFile archive;
    if (ArchiveOpenBytes(plain, key, archive)) ReadEverything(archive);
    ResolveThroughTheKit(plain);
    return 0;
}
