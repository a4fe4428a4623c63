// The start-up sweep of the temporaries a killed save left among the player's files.
#include "shared/stale_temporaries.h"

#include "shared/config.h"
#include "shared/replay_folder.h"
#include "shared/safe_write.h"
#include "shared/score_note.h"

namespace {
bool IsConfigFile(const std::string& name) {
    return name == kConfigFile;
}
bool IsScoreNote(const std::string& name) {
    return name == kScoreNoteFile;
}
}  // namespace

void RemoveStaleTemporaries(const std::string& configFolder, const std::string& noteFolder,
                            const std::string& replayFolder) {
    if (!configFolder.empty()) RemoveTemporaries(configFolder, IsConfigFile);
    if (!noteFolder.empty()) RemoveTemporaries(noteFolder, IsScoreNote);
    if (!replayFolder.empty()) RemoveTemporaries(replayFolder, IsGameNamedReplay);
}
